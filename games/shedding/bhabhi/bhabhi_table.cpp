/*
 * Lays out the table's objects and wires its components to one another; the game's flow runs
 * elsewhere. BuildBhabhiTable adds the first managers, makes the layers from back to front, since
 * a later sibling is drawn over an earlier one, and ends with the seats, which need the widgets,
 * card kit and hand layer made before them. Each panel helper fills in one manager's references
 * and the matching buttons in BhabhiTable. Lists of the seats' parts are filled in seat order, so
 * index s is seat s, except in aiScripts, which leaves the human out.
 */
#include "games/shedding/bhabhi/bhabhi_table.h"

#include <string>
#include <vector>

#include "card_kit/card_art.h"
#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/ui/canvas.h"
#include "games/shedding/bhabhi/ai.h"
#include "games/shedding/bhabhi/bhabhi_art.h"
#include "games/shedding/bhabhi/card_stack_manager.h"
#include "games/shedding/bhabhi/game_animations.h"
#include "games/shedding/bhabhi/game_logic.h"
#include "games/shedding/bhabhi/game_manager.h"
#include "games/shedding/bhabhi/last_hand_manager.h"
#include "games/shedding/bhabhi/player.h"
#include "games/shedding/bhabhi/remaining_cards_panel_manager.h"
#include "games/shedding/bhabhi/scoreboard_manager.h"
#include "shell/art/ui_art.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/table/card_game_profile_setter.h"
#include "shell/table/profile_widgets.h"
#include "shell/table/table_card_layer.h"
#include "shell/table/table_kit.h"
#include "shell/table/table_seating.h"
#include "shell/table/table_widgets.h"

namespace Bhabhi {
namespace {

using namespace Commons::TableKit;

// Places on the 1080 x 1920 portrait table, from its centre. Seat 0 is the human at the bottom;
// play goes 0, 1, 2, 3: left, top, right, clockwise round the table.
const Vec2 kSeatPos[4] = {{-400, -440}, {-405, 150}, {0, 610}, {405, 150}};
// The pills of seats 0 and 2 stand to the right of their widgets, at 185 and 195 units; those of
// seats 1 and 3 hang 180 below, as the side seats have no room beside them.
const Vec2 kCountPos[4] = {{-215, -470}, {-405, -30}, {195, 630}, {405, -30}};
// A cross round the deck's place at (0, 40): 240 above and below it, 195 to either side, each card
// on its own seat's side.
const Vec2 kPlayedPos[4] = {{0, -200}, {-195, 40}, {0, 280}, {195, 40}};
const Vec2 kDeckPos{0, 40};
const Vec2 kPilePos{-350, 590};
const Vec2 kHandCentre{0, -712};
constexpr float kSeatScale = 0.8f;
constexpr float kHandCardScale = 1.15f;
constexpr float kPileCardScale = 0.55f;
constexpr float kPictureCardScale = 0.72f;
constexpr float kRemainingCardScale = 0.62f;
const Color kCaption{0.5f, 0.36f, 0.2f, 1};
const Color kBadgeInk{1.0f, 0.97f, 0.85f, 1};

const LabelMaker kLabel{14};
const LabelMaker kFeltLabel{14, 3};

// A dark pill with a small caption over the seat's number of cards.
Text* CountLabel(SceneObject* parent, int seat, Vec2 pos) {
    SceneObject* o = Child(engine::Cat("CardCount", seat), parent, pos, {150, 92});
    AddImage(o, BhabhiArt::Get().pill, true)->color = Color{0.07f, 0.09f, 0.13f, 0.85f};
    kLabel(o, "Caption", "CARDS", {0, 22}, {130, 28}, 22, Color{1, 1, 1, 0.75f});
    // The caller gets the number alone, to be rewritten as the hand changes; the pill and caption
    // stay as built.
    return kLabel(o, "Count", "0", {0, -14}, {130, 46}, 40, kGold);
}

// The red stamp that swings over a seat that must pick a hand up; hidden.
CanvasGroup* PickUpBadge(SceneObject* parent, int seat, Vec2 pos) {
    SceneObject* o = Child(engine::Cat("PickUpBadge", seat), parent, pos, {250, 120});
    AddImage(o, BhabhiArt::Get().badge, true);
    Text* t = kLabel(o, "Text", "THULLA!", {0, 2}, {210, 80}, 54, kBadgeInk);
    Outline(t, 3, Color{0.35f, 0.02f, 0.0f, 0.9f});
    // The group goes to the game manager, which can then show the badge without knowing its parts.
    CanvasGroup* cg = HiddenGroup(o, false);
    return cg;
}

// A dark cover over a button, shown while the step it offers is not available.
CanvasGroup* ButtonCover(engine::Button* button) {
    // Stretched as a child of the button, the cover takes the button's size whatever that is and
    // moves along with it.
    SceneObject* o = Stretched("DarkCover", &button->gameObject());
    AddImage(o, Commons::UiArt::Get().greyButton, true)->color = Color{0.2f, 0.2f, 0.22f, 0.9f};
    return ClearGroup(o);
}

// Makes one row per suit and hands the manager a holder and a start mark for each. Both lists grow
// in the same pass as the icons, so index s stands for the suit of suitSymbols[s] in all three;
// adding rows in another order would put cards beside the wrong symbol.
void BuildRemainingPanel(BhabhiTable& v, SceneObject* panels, RemainingCardsPanelManager* m) {
    const Commons::CardArt& cards = Commons::CardArt::Get();
    SceneObject* panel = BuildTablePanel(panels, "REMAINING CARDS", {1000, 920}, {0, 40});
    panel->name = "RemainingCardsPanel";
    m->panelHolderCg = panel->GetComponent<CanvasGroup>();
    for (int s = 0; s < 4; ++s) {
        // Rows sit at 240, 85, -70 and -225. The step of 155 against a height of 148 leaves 7
        // units between them.
        const float y = 240.0f - 155.0f * static_cast<float>(s);
        SceneObject* row = Child(engine::Cat("SuitRow", s), panel, {0, y}, {920, 148});
        AddImage(row, BhabhiArt::Get().pill, true)->color = Color{0.29f, 0.2f, 0.13f, 0.08f};
        SceneObject* icon = Child("Suit", row, {-425, 0}, {52, 52});
        Image* symbol = AddImage(icon, cards.suitSymbols[static_cast<std::size_t>(s)]);
        symbol->preserveAspect = true;
        SceneObject* start = Child("Start", row, {0, 0}, {0, 0});
        // Anchored to the row's lower left corner, the mark lies 50 in from the edge and 74 up,
        // half the row's 148, so cards run along the middle of the row.
        start->transform().anchorMin = {0, 0};
        start->transform().anchorMax = {0, 0};
        start->transform().anchoredPosition = {50, 74};
        m->suitCardHolderTrans.emplace_back(&row->transform());
        m->suitIRemainingCardInitPos.emplace_back(&start->transform());
    }
    v.closeRemainingButton =
        AddPillButton(panel, "CloseRemainingCardsButton", Commons::UiArt::Get().redButton, "CLOSE",
                      {0, -378}, {320, 100});
    // The manager lives on another object than the button, so the listener keeps a handle and
    // tests it on each press instead of holding a raw pointer.
    engine::Handle<RemainingCardsPanelManager> h(m);
    v.closeRemainingButton->onClick.AddListener([h] {
        if (h) h->TogglePanel(false);
    });
    m->cardScale = {kRemainingCardScale, kRemainingCardScale, 1};
    // At 60 apart a full suit of 13 spans 12 x 60 = 720, so the last card lies 50 + 720 = 770 into
    // the 920-wide row.
    m->xGapPerRemainingCard = 60;
}

// Gives the manager a picture area, the marks between which hand pictures can slide, a template
// and a card pool, then the three buttons. The manager must already exist; the covers come last
// because they are children of the buttons.
void BuildLastHandsPanel(BhabhiTable& v, SceneObject* panels, LastHandManager* m) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    SceneObject* panel = BuildTablePanel(panels, "LAST HANDS", {900, 1000}, {0, 40});
    panel->name = "LastHandsPanel";
    m->panelHolderCg = panel->GetComponent<CanvasGroup>();
    kLabel(panel, "Caption", "Hands everyone followed", {0, 330}, {800, 44}, 34, kCaption);
    SceneObject* pictures = Child("Pictures", panel, {0, 0}, {860, 560});
    AddImage(pictures, BhabhiArt::Get().pill, true)->color = Color{0.12f, 0.35f, 0.2f, 0.9f};
    // Bottom, left, top, right: the same order as the seats, so a card in a picture lies on the
    // side of the seat that played it.
    const Vec2 places[4] = {{0, -145}, {-240, 0}, {0, 145}, {240, 0}};
    for (int s = 0; s < 4; ++s) {
        SceneObject* place = Child(engine::Cat("Place", s), pictures, places[s], {0, 0});
        m->playerIPlayedCardPosTrans.emplace_back(&place->transform());
    }
    SceneObject* rest = Child("Rest", pictures, {0, 0}, {0, 0});
    // The marks are 1100 from the centre. A picture 860 wide resting there has its near edge at
    // 1100 - 430 = 670, past the table's half width of 540, so it is wholly out of view.
    SceneObject* left = Child("OffscreenLeft", pictures, {-1100, 0}, {0, 0});
    SceneObject* right = Child("OffscreenRight", pictures, {1100, 0}, {0, 0});
    m->handCardsHolderPosTrans = &rest->transform();
    m->handCardsHolderOffscreenLeftPosTrans = &left->transform();
    m->handCardsHolderOffscreenRightPosTrans = &right->transform();
    // The template is kept inactive so it never shows itself, and has the size of the Pictures
    // area so that a picture at the Rest mark fills it. Its group lets presses through.
    SceneObject* templ = Child("HandPicture", pictures, {0, 0}, {860, 560});
    templ->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    templ->SetActive(false);
    m->handPlayedCardsHolderTransParent = &pictures->transform();
    m->handPlayedCardsHolderTransPr = &templ->transform();
    SceneObject* pool = Child("CardPool", panel, {0, 0}, {0, 0});
    // An inactive parent keeps the cards stored under it from being drawn.
    pool->SetActive(false);
    m->initCardsHolder = &pool->transform();
    m->playedCardScale = {kPictureCardScale, kPictureCardScale, 1};

    v.prevHandButton =
        AddPillButton(panel, "PrevHandButton", ui.blueButton, "PREV", {-290, -385}, {250, 110});
    v.closeLastHandsButton =
        AddPillButton(panel, "CloseLastHandsButton", ui.redButton, "CLOSE", {0, -385}, {250, 110});
    v.nextHandButton =
        AddPillButton(panel, "NextHandButton", ui.blueButton, "NEXT", {290, -385}, {250, 110});
    m->prevButtonDarkOverlayCg = ButtonCover(v.prevHandButton);
    m->nextButtonDarkOverlayCg = ButtonCover(v.nextHandButton);
    engine::Handle<LastHandManager> h(m);
    OnPress(*v.prevHandButton, h, &LastHandManager::OnPrevHandButtonClick);
    OnPress(*v.nextHandButton, h, &LastHandManager::OnNextHandButtonClick);
    OnPress(*v.closeLastHandsButton, h, &LastHandManager::HidePanel);
}

// Builds the dark background, three finishing places and the two closing buttons. Returns the
// panel so that the caller can add it to the panel animations together with the other two.
SceneObject* BuildScoreboard(BhabhiTable& v, SceneObject* panels, ScoreboardManager* board) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    // Made before the panel, so it is drawn behind it yet over the rest of the table.
    SceneObject* dark = Stretched("ScoreboardBackground", panels);
    AddImage(dark, ui.whitePixel, false, true)->color = Color{0.02f, 0.03f, 0.06f, 0.7f};
    board->scoreboardBackgroundDarkOverlayCg = HiddenGroup(dark);

    SceneObject* panel = BuildTablePanel(panels, "ROUND OVER", {960, 1000}, {0, 40});
    panel->name = "ScoreboardPanel";
    board->scoreboardHolderCg = panel->GetComponent<CanvasGroup>();
    const char* captions[3] = {"FIRST OUT", "SECOND OUT", "BHABHI"};
    const Color captionColors[3] = {Color{0.2f, 0.5f, 0.25f, 1}, Color{0.2f, 0.38f, 0.6f, 1},
                                    Color{0.75f, 0.16f, 0.1f, 1}};
    for (int p = 0; p < 3; ++p) {
        // Centres at -300, 0 and 300; with spots 280 wide, 20 units stay free between neighbours.
        const float x = -300.0f + 300.0f * static_cast<float>(p);
        SceneObject* spot = Child(engine::Cat("Place", p), panel, {x, 60}, {280, 460});
        // The Bhabhi's spot gets a stronger tint than the two winners', 0.16 against 0.1.
        AddImage(spot, BhabhiArt::Get().pill, true)->color =
            captionColors[p].WithAlpha(p == 2 ? 0.16f : 0.1f);
        kLabel(spot, "Caption", captions[p], {0, 175}, {260, 54}, 40, captionColors[p]);
        SceneObject* seat = Child("Seat", spot, {0, -30}, {240, 270});
        Commons::PlayerProfile* widget = Commons::BuildSeatWidget(
            seat, p, p == 0 ? Commons::ProfileType::Client : Commons::ProfileType::Bot);
        // A spot stands for a finishing place, not a fixed seat, so the widget must not fill in
        // its own profile.
        widget->mIsSettingOwnProfile = false;
        // Indexed by finishing place, unlike playerProfiles on the same manager, which is indexed
        // by seat.
        board->scoreboardPlayerProfiles.emplace_back(widget);
    }
    kLabel(panel, "Rule", "The last one holding cards is the Bhabhi", {0, -255}, {860, 44}, 34,
           kCaption);
    v.playAgainButton = AddPillButton(panel, "PlayAgainButton", ui.greenButton, "PLAY AGAIN",
                                      {-215, -385}, {390, 124});
    v.homeButton =
        AddPillButton(panel, "HomeButton", ui.blueButton, "HOME", {215, -385}, {390, 124});
    engine::Handle<ScoreboardManager> h(board);
    OnPress(*v.playAgainButton, h, &ScoreboardManager::OnPlayAgainButtonCLick);
    OnPress(*v.homeButton, h, &ScoreboardManager::OnHomeButtonClick);
    return panel;
}

}  // namespace

// Returns raw pointers to objects and components that belong to the scene, so the struct is good
// for wiring while the scene lives; code that keeps them longer should take handles.
BhabhiTable BuildBhabhiTable(SceneObject* root) {
    BhabhiTable v;
    v.root = root;
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const Commons::CardArt& cards = Commons::CardArt::Get();
    const auto [table, managers] = BuildTableFrame(root, engine::kPortraitCanvas);
    // These come first because the steps below store references in them as the matching objects
    // are made.
    auto* game = managers->AddComponent<GameManager>();
    auto* logic = managers->AddComponent<GameLogic>();
    auto* animations = managers->AddComponent<GameAnimations>();
    v.game = game;
    v.logic = logic;
    v.animations = animations;

    // The seats: the widget, the card count and the emoji place.
    const Commons::TableSeating seating = Commons::AddTableSeating(table, managers);
    SceneObject* seats = seating.layer;
    for (int s = 0; s < kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        v.profiles[at] = seating.Add(s, kSeatPos[at], kSeatScale);
        v.cardCounts[at] = CountLabel(seats, s, kCountPos[at]);
    }

    // The card layer with the kit; the deck lies in the middle for the shuffle.
    SceneObject* botCards = Stretched("BotCards", table);
    // The bots' cards and the pile are layered under the cards, the hand in play and the human's
    // hand, so cards in motion above them are not hidden.
    SceneObject* pileLayer = Stretched("Pile", table);
    // A faint slot marks the pile's place before the first hand is thrown on it.
    SceneObject* slot =
        Child("PileSlot", pileLayer, kPilePos,
              {cards.cardWidth * kPileCardScale + 8, cards.cardHeight * kPileCardScale + 8});
    AddImage(slot, BhabhiArt::Get().pill, true)->color = Color{0, 0, 0, 0.22f};
    // The holder has no size and shares the slot's centre, so cards parented to it stack over the
    // slot, whose outline shows 4 units round a card on each side.
    SceneObject* pileHolder = Child("PileHolder", pileLayer, kPilePos, {0, 0});
    kFeltLabel(pileLayer, "PileCaption", "THROWN", {kPilePos.x, kPilePos.y - 105}, {200, 40}, 30,
               kCream);
    SceneObject* cardLayer = Stretched("Cards", table);
    // The kit supplies the helper, builder and animation that the logic, pile, viewers and seats
    // are given below, so it has to be made before any of them is wired.
    v.kit = AddDeckCardKit(table, cardLayer, kDeckPos, cards);
    logic->cardsHelper = v.kit.helper;
    logic->gameManager = game;
    animations->cardBuilder = v.kit.builder;
    animations->cardsAnimation = v.kit.animation;

    // The hand in play, each seat's card at its place.
    SceneObject* board = Stretched("Board", table);
    for (int s = 0; s < kSeatCount; ++s) {
        SceneObject* place = Child(engine::Cat("Played", s), board, kPlayedPos[s],
                                   {cards.cardWidth, cards.cardHeight});
        // GameAnimations looks a place up by player index, so the places must be added in seat
        // order.
        animations->playerPlayedCardsPositionTransforms.emplace_back(&place->transform());
    }
    SceneObject* hand = Stretched("Hand", table);
    SceneObject* handCentre = Child("HandCentre", hand, kHandCentre, {0, 0});
    Commons::BuildClientTurnPointer(table, {0, -505});

    // The viewer buttons and the pick-up badges.
    SceneObject* controls = Stretched("Controls", table);
    v.lastHandsButton = AddPillButton(controls, "LastHandsButton", ui.blueButton, "LAST HANDS",
                                      {335, -370}, {330, 100});
    v.remainingButton = AddPillButton(controls, "RemainingCardsButton", ui.blueButton, "CARDS LEFT",
                                      {335, -482}, {330, 100});
    // The labels are longer than the button's usual word: a smaller size keeps them off the rim.
    for (engine::Button* b : {v.lastHandsButton, v.remainingButton}) {
        // A button without a child named Label, or a label without text, simply keeps its size.
        if (SceneObject* label = b->gameObject().Find("Label")) {
            if (auto* text = label->GetComponent<engine::Text>()) text->fontSize = 38;
        }
    }
    SceneObject* badges = Stretched("Badges", table);
    for (int s = 0; s < kSeatCount; ++s)
        game->playerIThollaCg.emplace_back(PickUpBadge(badges, s, kSeatPos[s]));

    // The pile.
    auto* pile = managers->AddComponent<CardStackManager>();
    pile->cardHelper = v.kit.helper;
    pile->cardStackHolderTrans = &pileHolder->transform();
    // Replaces the component's default of 2.5; SetCardsInStack shrinks each thrown card to this
    // size.
    pile->cardScale = {kPileCardScale, kPileCardScale, 1};
    v.pile = pile;

    // Panels over a dark overlay.
    SceneObject* panels = Stretched("Panels", table);
    auto* remaining = managers->AddComponent<RemainingCardsPanelManager>();
    remaining->cardsHelper = v.kit.helper;
    v.remaining = remaining;
    auto* lastHands = managers->AddComponent<LastHandManager>();
    lastHands->cardsHelper = v.kit.helper;
    v.lastHands = lastHands;
    auto* scoreboard = managers->AddComponent<ScoreboardManager>();
    v.scoreboard = scoreboard;
    // Each helper writes into its manager, so the three components are added first. The animation
    // call below reads the panelHolderCg that the first two helpers set and the panel returned by
    // the third, so it has to follow them.
    BuildRemainingPanel(v, panels, remaining);
    BuildLastHandsPanel(v, panels, lastHands);
    SceneObject* scoreboardPanel = BuildScoreboard(v, panels, scoreboard);
    Commons::BuildPanelAnimations(
        panels, {&remaining->panelHolderCg->gameObject(), &lastHands->panelHolderCg->gameObject(),
                 scoreboardPanel});
    engine::Handle<RemainingCardsPanelManager> rh(remaining);
    v.remainingButton->onClick.AddListener([rh] {
        if (rh) rh->TogglePanel(true);
    });
    engine::Handle<LastHandManager> lh(lastHands);
    OnPress(*v.lastHandsButton, lh, &LastHandManager::ShowPanel);

    // The seats' components.
    for (int s = 0; s < kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        PlayerAndAI* seat = nullptr;
        if (s == 0) {
            // The human's component sits on the hand layer itself, while each bot gets an object
            // of its own at its seat.
            auto* human = hand->AddComponent<Player>();
            human->cardBuilder = v.kit.builder;
            human->centerTrans = &handCentre->transform();
            human->cardSize = {kHandCardScale, kHandCardScale, 1};
            human->xGapPerCard = 80;
            // Centred at x = 0, a row of 1050 leaves 15 units free at either edge of the 1080-wide
            // table.
            human->maxRowWidth = 1050;
            human->cardYPos = 0;
            v.human = human;
            seat = human;
        } else {
            SceneObject* spot = Child(engine::Cat("BotHand", s), botCards, kSeatPos[at], {0, 0});
            auto* bot = spot->AddComponent<AI>();
            bot->gameLogic = logic;
            bot->playerCardsHolderTrans = &spot->transform();
            // Bots alone are listed here, so aiScripts[0] is seat 1 while playerScripts[0] is the
            // human. Convert the index when going from one list to the other.
            game->aiScripts.emplace_back(bot);
            seat = bot;
        }
        // From here the human and the bots are wired alike through their common base, each with
        // the widget and count made earlier for the same seat.
        seat->mPlayerProfile = v.profiles[at];
        seat->cardCountText = v.cardCounts[at];
        seat->cardsHelper = v.kit.helper;
        seat->cardsAnimation = v.kit.animation;
        v.seats[at] = seat;
        game->playerScripts.emplace_back(seat);
        scoreboard->playerProfiles.emplace_back(v.profiles[at]);
    }
    game->gameLogic = logic;
    game->gameAnimations = animations;
    game->cardStackManager = pile;
    game->lastHandManager = lastHands;
    game->remainingCardsPanelManager = remaining;
    game->mThollaAudioClip = {ThollaSound(), 1, false};
    return v;
}

}  // namespace Bhabhi
