/*
 * Builds the whole Hearts table in code: it creates the scene objects, hands pointers to them to
 * the game manager, UI manager, scoreboard and seats, and returns the main ones in a HeartsTable.
 * The managers come first because the panel builders write into them; the seats come last because
 * they need the kit, the counters, the hand layer and the scoreboard. Layers made later lie over
 * earlier ones, from the bots' fans up to the scoreboard. The per-seat lists are filled in seat
 * order, so index s means seat s in each.
 */
#include "games/trick/hearts/hearts_table.h"

#include <string>

#include "card_kit/card_art.h"
#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/ui/canvas.h"
#include "games/trick/hearts/ai.h"
#include "games/trick/hearts/game_manager.h"
#include "games/trick/hearts/hearts_art.h"
#include "games/trick/hearts/player.h"
#include "games/trick/hearts/scoreboard_manager.h"
#include "games/trick/hearts/ui_manager.h"
#include "shell/art/ui_art.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/table/card_game_profile_setter.h"
#include "shell/table/profile_widgets.h"
#include "shell/table/table_card_layer.h"
#include "shell/table/table_kit.h"
#include "shell/table/table_seating.h"
#include "shell/table/table_widgets.h"

namespace Hearts {
namespace {

using namespace Commons::TableKit;

const LabelMaker Label;
const Color kHeartRed{0.86f, 0.12f, 0.2f, 1};
const Color kBrown{0.5f, 0.36f, 0.2f, 1};

// Places on the 1080 x 1920 portrait table, from its centre. Seat 0 is the human at the bottom;
// play goes 0, 1, 2, 3: right, top, left.
const Vec2 kSeatPos[4] = {{-400, -330}, {420, 250}, {0, 600}, {-420, 250}};
// Each seat's counters: the heart counter drops below the spade counter when that shows.
const Vec2 kCounterPos[4] = {{-205, -290}, {420, 25}, {205, 560}, {-420, 25}};
// Cards are 150 x 210, so the four places keep clear of each other: seat 0's spans x -75 to 75,
// and seat 1's, before its tilt, starts at x 100.
const Vec2 kPlayedPos[4] = {{0, -110}, {175, 70}, {0, 250}, {-175, 70}};
const float kPlayedTilt[4] = {0, -6, 3, 6};
// The bots' face-down fans behind their seats: pivot place and turn (the fan runs along the
// pivot's vertical axis and bends away from the table).
const Vec2 kFanPivotPos[4] = {{0, 0}, {440, 250}, {0, 705}, {-440, 250}};
// The right and left fans both run vertically and differ by a half turn, so each bends outwards;
// the top one's quarter turn lays it flat. Entry 0 only keeps the index equal to the seat, as the
// human has no pivot.
const float kFanPivotTurn[4] = {0, 180, -90, 0};
const Vec2 kHandCentre{0, -680};
const Vec2 kDeckPos{0, 80};
// A hand card at scale 1.3 is 273 high, so one centred at y -680 has its top edge near -544; the
// pointer sits about 74 above that.
const Vec2 kTurnPointerPos{0, -470};
constexpr float kSeatScale = 0.8f;
constexpr float kHandCardScale = 1.3f;
constexpr float kBotCardScale = 0.6f;
// Sets both the pass slots' size and the human's tradedCardScale. With two separate values a
// passed card would no longer fit its slot.
constexpr float kPassCardScale = 1.05f;
// The pass panel and the scoreboard.
const Vec2 kPassPanelPos{0, 80};
const Vec2 kPassPanelSize{600, 650};
// A slot is 173.5 wide (150 x 1.05 + 16), so at 190 apart the slots leave 16.5 between them, and
// the outer edges at 276.75 stay inside the panel's half width of 300.
const float kSlotX[3] = {-190, 0, 190};
constexpr float kSlotY = -10;
const Vec2 kScoreboardSize{900, 1180};
constexpr float kRowHeight = 170;
constexpr float kFirstRowY = 290;
// Measured from row centre to row centre, so rows 170 high leave 15 between them. The centres fall
// at 290, 105, -80 and -265; the last row ends at -350, above the button strip that starts at
// -400.
constexpr float kRowGap = 185;

// A counter plate: the suit's icon (the part that pops) and its number.
struct Counter {
    // The parent of the other two: switching it off hides the plate, icon and number together.
    SceneObject* holder = nullptr;
    engine::RectTransform* icon = nullptr;
    Text* number = nullptr;
};

// The heart counter is dark with a red heart; the queen of spades' counter cream with a black
// spade, so the two read apart at a glance.
Counter MakeCounter(SceneObject* parent, const std::string& name, int suit) {
    // Suit 0 is the spade and 1 the heart, and the same number indexes the card kit's suitSymbols,
    // so the two must keep the same order.
    const bool spade = suit == 0;
    Counter c;
    c.holder = Child(name, parent, {0, 0}, {136, 72});
    AddImage(c.holder, spade ? HeartsArt::Get().lightCounter : HeartsArt::Get().counter, true);
    SceneObject* icon = Child("Icon", c.holder, {-32, 0}, {50, 50});
    Image* image =
        AddImage(icon, Commons::CardArt::Get().suitSymbols[static_cast<std::size_t>(suit)]);
    image->preserveAspect = true;
    c.icon = &icon->transform();
    c.number = Label(c.holder, "Count", "0", {28, 0}, {64, 54}, 44, spade ? kInk : kCream);
    return c;
}

// The pass panel: the round and where the cards go over three slots, or the no-passing view,
// and the button under them. It fades in and out as a group.
void BuildPassPanel(HeartsTable& v, SceneObject* table, UIManager* ui) {
    const Commons::UiArt& art = Commons::UiArt::Get();
    SceneObject* panel = Child("PassPanel", table, kPassPanelPos, kPassPanelSize);
    ui->tradeCardsPanelTrans = panel->AddComponent<CanvasGroup>();
    SceneObject* passShade = Stretched("PassCardsShade", panel);
    AddImage(passShade, art.panel, true, true);
    SceneObject* noPassShade = Stretched("NoPassingShade", panel);
    AddImage(noPassShade, art.panel, true, true)->color = Color{0.86f, 0.9f, 1.0f, 1};
    ui->mPassCardsShadeGo = passShade;
    ui->mNoPassingThisRoundShadeGo = noPassShade;
    ui->roundCountText = Label(panel, "RoundCount", "Round - 1", {0, 270}, {520, 56}, 40, kBrown);

    // Each view has a holder as large as the panel and centred on it, so its children use the
    // panel's coordinates and the view can be switched as one object. This one starts active, the
    // no-passing one hidden.
    SceneObject* slots = Child("PassSlots", panel, {0, 0}, kPassPanelSize);
    ui->tradeCardsHolderTrans = &slots->transform();
    ui->passToWhoText = Label(slots, "PassToWho", "Pass to left", {0, 200}, {540, 72}, 58, kInk);
    const HeartsArt& hearts = HeartsArt::Get();
    const Commons::CardArt& cards = Commons::CardArt::Get();
    // The extra 16 is the room the slot art leaves around a card, 8 on each side, so the drawn
    // outline falls at the card's edge.
    const Vec2 slotSize{cards.cardWidth * kPassCardScale + 16,
                        cards.cardHeight * kPassCardScale + 16};
    for (int k = 0; k < 3; ++k) {
        SceneObject* slot = Child(engine::Cat("PassSlot", k), slots, {kSlotX[k], kSlotY}, slotSize);
        // The first child is the slot's mark, shown while it holds a card.
        SceneObject* mark = Child("SlotMark", slot, {0, 0}, {slotSize.x + 20, slotSize.y + 20});
        // The mark is 20 larger than the slot each way, 10 per side, so its gold rim shows around
        // the outside.
        AddImage(mark, hearts.slotMark, true);
        mark->SetActive(false);
        AddImage(slot, hearts.slot, true);
        // Added from left to right, so entry k is the slot at kSlotX[k].
        ui->tradingCardIHolderTrans.emplace_back(&slot->transform());
    }

    SceneObject* noPass = Child("NoPassing", panel, {0, 0}, kPassPanelSize);
    ui->noPassHolderTrans = &noPass->transform();
    Label(noPass, "NoPassTitle", "No passing", {0, 150}, {540, 80}, 64, kInk);
    Text* line =
        Label(noPass, "NoPassLine", "Keep your cards this round", {0, 60}, {520, 60}, 40, kBrown);
    line->bold = false;
    SceneObject* heart = Child("NoPassHeart", noPass, {0, -70}, {130, 130});
    Image* symbol = AddImage(heart, cards.suitSymbols[1]);
    symbol->preserveAspect = true;
    symbol->color = kHeartRed;
    noPass->SetActive(false);

    // The button hangs from the panel and not from either view's holder, so switching views leaves
    // it in place.
    engine::Button* button =
        AddPillButton(panel, "PassButton", art.greenButton, "Pass Cards", {0, -250}, {360, 120});
    ui->passButton = button;
    // The caption is handed over as well as the button, so the UI manager can reach its words
    // directly.
    ui->passCardsText = button->gameObject().GetComponentInChildren<Text>(true);
    engine::Handle<UIManager> uh(ui);
    OnPress(*button, uh, &UIManager::OnPassButtonClick);
    v.passButton = button;
    panel->SetActive(false);
}

// The ScoreboardManager sits on a full-size layer and the panel is its child, so moving or hiding
// the panel leaves the manager's own object alone. ui must exist already, since its
// panelOffscreenYPos gives the panel's starting height.
void BuildScoreboard(HeartsTable& v, SceneObject* table, GameManager* game, UIManager* ui) {
    const Commons::UiArt& art = Commons::UiArt::Get();
    SceneObject* layer = Stretched("Scoreboard", table);
    auto* board = layer->AddComponent<ScoreboardManager>();
    board->mGameManager = game;
    board->mUIManager = ui;
    Text* titleText = nullptr;
    SceneObject* panel = Commons::PopupCard(layer, "ScoreboardPanel", {0, ui->panelOffscreenYPos},
                                            kScoreboardSize, "SCOREBOARD", &titleText);
    board->mPanelHolderTrans = &panel->transform();
    Label(panel, "TotalCaption", "POINTS", {300, 420}, {200, 44}, 32, kBrown);
    board->mWinnerText =
        Label(panel, "Winner", "", {-110, 420}, {560, 50}, 40, Color{0.62f, 0.1f, 0.15f, 1});
    // A row's holder, rank, profile and score are appended in the same pass, so entry s of each
    // list belongs to one row. Rows start in seat order, with row 0 reading "01." and row 3 "04.".
    for (int s = 0; s < kSeatCount; ++s) {
        SceneObject* row =
            Child(engine::Cat("Row", s), panel, {0, kFirstRowY - kRowGap * static_cast<float>(s)},
                  {820, kRowHeight});
        // The human's row is gold and stronger, the bots' a faint brown.
        AddImage(row, art.whitePixel)->color =
            s == 0 ? Color{0.98f, 0.82f, 0.45f, 0.55f} : Color{0.55f, 0.42f, 0.25f, 0.14f};
        board->mPlayerIInfoHolderTrans.emplace_back(&row->transform());
        board->mPlayerIRankText.emplace_back(
            Label(row, "Rank", "0" + std::to_string(s + 1) + ".", {-340, 0}, {110, 70}, 52, kInk));
        SceneObject* head = Child("Seat", row, {-170, 6}, {240, 270});
        // These widgets are separate from the ones around the table, which have another parent and
        // scale; those reach the board through mPlayerProfiles in the seat loop.
        Commons::PlayerProfile* p = Commons::BuildSeatWidget(
            head, s, s == 0 ? Commons::ProfileType::Client : Commons::ProfileType::Bot);
        p->mIsSettingOwnProfile = false;
        p->transform().localScale = {0.58f, 0.58f, 1};
        board->mScoreboardPlayerProfiles.emplace_back(p);
        board->mPlayerScore.emplace_back(
            Label(row, "Score", "0", {300, 0}, {200, 90}, 72, Color{0.62f, 0.1f, 0.15f, 1}));
    }
    // NEXT ROUND and CONTINUE share the centre, from -210 to 210, while PLAY AGAIN spans -405 to
    // -15 and LOBBY 15 to 405. A centre button would cover part of the pair, so the two groups
    // must not show together; the board gets each button's object to switch it.
    SceneObject* buttons = Child("Buttons", panel, {0, -470}, {820, 140});
    engine::Button* next = AddPillButton(buttons, "NextRoundButton", art.greenButton, "NEXT ROUND",
                                         {0, 0}, {420, 130});
    engine::Button* again = AddPillButton(buttons, "PlayAgainButton", art.greenButton, "PLAY AGAIN",
                                          {-210, 0}, {390, 130});
    engine::Button* home =
        AddPillButton(buttons, "HomeButton", art.blueButton, "LOBBY", {210, 0}, {390, 130});
    // Closes the panel in a round; nothing opens it mid-round.
    engine::Button* resume =
        AddPillButton(buttons, "ContinueButton", art.blueButton, "CONTINUE", {0, 0}, {420, 130});
    // Hidden from the start because it lies exactly over NEXT ROUND.
    resume->gameObject().SetActive(false);
    engine::Handle<ScoreboardManager> bh(board);
    OnPress(*next, bh, &ScoreboardManager::OnNextRoundClick);
    // CONTINUE runs the same handler as NEXT ROUND, so a change to that handler affects both
    // buttons.
    OnPress(*resume, bh, &ScoreboardManager::OnNextRoundClick);
    OnPress(*again, bh, &ScoreboardManager::PlayAgainClick);
    OnPress(*home, bh, &ScoreboardManager::HomeClick);
    board->mNextRoundButtonGo = &next->gameObject();
    board->mPlayAgainButtonGo = &again->gameObject();
    board->mHomeButtonGo = &home->gameObject();
    board->mContinueGo = &resume->gameObject();
    v.nextRoundButton = next;
    v.playAgainButton = again;
    v.homeButton = home;
    v.scoreboard = board;
}

}  // namespace

// The result is filled in step by step, partly by the helpers through their reference:
// BuildPassPanel sets passButton, BuildScoreboard sets the scoreboard and three of its buttons.
// Code here that reads a field of v must come after the step that fills it.
HeartsTable BuildHeartsTable(SceneObject* root) {
    HeartsTable v;
    v.root = root;
    const Commons::UiArt& art = Commons::UiArt::Get();
    const Commons::CardArt& cards = Commons::CardArt::Get();

    const auto [table, managers] = BuildTableFrame(root, engine::kPortraitCanvas);
    auto* game = managers->AddComponent<GameManager>();
    auto* ui = managers->AddComponent<UIManager>();
    v.game = game;
    v.ui = ui;
    game->uiManager = ui;
    ui->gameManager = game;
    // Full size, like the Played places below, which are one unscaled card wide and high; the
    // human's hand cards are at 1.3 and the bots' at 0.6.
    ui->playedCardScale = {1, 1, 1};

    // The bots' fans lie under their seats' widgets.
    SceneObject* botHands = Stretched("BotHands", table);
    // Entry 0 stays null because the loop starts at seat 1; only the bots' branch of the seat loop
    // may read this array.
    std::array<SceneObject*, 4> pivots{};
    for (int s = 1; s < kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        pivots[at] = Child(engine::Cat("HandPivot", s), botHands, kFanPivotPos[at], {0, 0});
        pivots[at]->transform().localEulerAngles = {0, 0, kFanPivotTurn[at]};
    }

    // Seats: the widget, the emoji place, where won tricks go.
    const Commons::TableSeating seating = Commons::AddTableSeating(table, managers);
    // Filled by seating.Add through its last argument and kept for the seat loop, which puts each
    // bot's component on its seat's root.
    std::array<SceneObject*, 4> seatRoots{};
    for (int s = 0; s < kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        v.profiles[at] = seating.Add(s, kSeatPos[at], kSeatScale, &seatRoots[at]);
    }

    // The counters, over the seats.
    SceneObject* counters = Stretched("Counters", table);
    std::array<Counter, 4> heartCounters{}, spadeCounters{};
    for (int s = 0; s < kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        // Both counters start on the same point, which works only because the spade counter is
        // hidden at first.
        SceneObject* place = Child(engine::Cat("Counters", s), counters, kCounterPos[at], {0, 0});
        spadeCounters[at] = MakeCounter(place, "SpadeCounter", 0);
        spadeCounters[at].holder->SetActive(false);
        heartCounters[at] = MakeCounter(place, "HeartCounter", 1);
    }

    // The card layer with the kit: the deck lies in the middle.
    SceneObject* cardLayer = Stretched("Cards", table);
    // One kit serves the whole table: the game, the UI manager's animation and every seat get this
    // same one.
    v.kit = AddDeckCardKit(table, cardLayer, kDeckPos, cards);
    v.kit.animation->leftRightPosXGap = 170;
    game->UseCardKit(v.kit);
    ui->cardsAnimation = v.kit.animation;

    // The played cards, the places won tricks fly to, and the point icons over both.
    SceneObject* board = Stretched("Board", table);
    SceneObject* targets = Stretched("TrickTargets", table);
    SceneObject* icons = Stretched("PointIcons", table);
    ui->cardTypeIconsParentTrans = &icons->transform();
    for (int s = 0; s < kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        SceneObject* played = Child(engine::Cat("Played", s), board, kPlayedPos[at],
                                    {cards.cardWidth, cards.cardHeight});
        played->transform().localEulerAngles = {0, 0, kPlayedTilt[at]};
        ui->playerIPlayedCardPositionTransforms.emplace_back(&played->transform());
        // This empty marker is a child of the played place and so follows its tilt. The visible
        // icon is made in the icon layer instead, where a played card can't cover it.
        SceneObject* iconPlace = Child("PointIconPlace", played, {0, 10}, {0, 0});
        ui->fakeCardIPointTypeTransforms.emplace_back(&iconPlace->transform());
        // A target is a bare point at the seat's position, in a layer of its own, so it takes
        // neither the scale nor the layout of the seat widget.
        ui->playerITransforms.emplace_back(
            &Child(engine::Cat("TrickTarget", s), targets, kSeatPos[at], {0, 0})->transform());
        SceneObject* icon = Child(engine::Cat("HeartIcon", s), icons, kPlayedPos[at], {64, 64});
        Image* image = AddImage(icon, cards.suitSymbols[1]);
        image->preserveAspect = true;
        Text* points = Label(icon, "Points", "1", {0, -2}, {40, 40}, 30, Color::White());
        points->outlineColor = Color{0.35f, 0.02f, 0.06f, 0.9f};
        points->outlineWidth = 3;
        icon->SetActive(false);
        ui->cardIPointTypeTransforms.emplace_back(&icon->transform());
        ui->cardIPointTypeImages.emplace_back(image);
        ui->cardIPointTypeTexts.emplace_back(points);
    }
    ui->heartIconSprite = cards.suitSymbols[1];
    // One spade is enough where hearts get an icon per seat: four hearts can fall in one trick,
    // but there is a single queen of spades.
    SceneObject* spadeTemplate = Child("SpadeIcon", icons, {0, 0}, {44, 44});
    Image* spade = AddImage(spadeTemplate, cards.suitSymbols[0]);
    spade->preserveAspect = true;
    spadeTemplate->SetActive(false);
    ui->spadeIconPrTrans = &spadeTemplate->transform();
    ui->spadeIconParentTrans = &Child("SpadeBurst", icons, {0, 0}, {0, 0})->transform();

    // The dark overlay behind a sliding panel; the human's hand stays bright above it.
    SceneObject* overlay = Stretched("PanelDarkOverlay", table);
    Image* dark = AddImage(overlay, art.whitePixel, false, true);
    // Starts both fully transparent and inactive, so showing it takes two changes: switching the
    // object on and raising the alpha.
    dark->color = Color{0, 0, 0, 0};
    overlay->SetActive(false);
    ui->panelDarkOverlayImage = dark;

    BuildPassPanel(v, table, ui);

    // The human's hand, over the pass panel so its cards fly into the slots on top.
    SceneObject* hand = Stretched("Hand", table);
    // One point serves as the hand's centre and as the human's distributeCardsPosition, so moving
    // kHandCentre shifts both.
    SceneObject* centre = Child("HandCentre", hand, kHandCentre, {0, 0});
    Commons::BuildClientTurnPointer(table, kTurnPointerPos);

    // Made after the other layers so that it covers them, hand and turn pointer included, and
    // before the seat loop, which appends to its profile list.
    BuildScoreboard(v, table, game, ui);
    game->scoreboardManager = v.scoreboard;

    // The seats' components.
    for (int s = 0; s < kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        PlayerAndAi* seat = nullptr;
        if (s == 0) {
            // The human's component lives on the hand layer, above the pass panel, while a bot's
            // lives on its seat root.
            auto* human = hand->AddComponent<Player>();
            human->cardBuilder = v.kit.builder;
            human->uiManager = ui;
            human->centerPositionTrans = &centre->transform();
            human->cardScale = {kHandCardScale, kHandCardScale, 1};
            human->cardSpacing = 250;
            human->curveRadiusMultiplier = 10;
            human->curveAngleOffset = 9;
            human->tradedCardScale = {kPassCardScale, kPassCardScale, 1};
            human->distributeCardsPosition = &centre->transform();
            v.human = human;
            ui->clientScript = human;
            seat = human;
        } else {
            auto* bot = seatRoots[at]->AddComponent<Ai>();
            bot->pivotTrans = &pivots[at]->transform();
            // Taken from the same table as the pivot object's own position, so an edit to
            // kFanPivotPos keeps the two equal.
            bot->pivotPos = kFanPivotPos[at];
            bot->zRot = 90;
            bot->cardScale = {kBotCardScale, kBotCardScale, 1};
            bot->cardSpacing = 100;
            bot->curveRadiusMultiplier = 10;
            bot->curveAngleOffset = 6;
            bot->distributeCardsPosition = &pivots[at]->transform();
            seat = bot;
        }
        // From here the wiring is the same for human and bot and goes through their common base.
        seat->TakeSeat(s, v.kit, v.profiles[at]);
        seat->gameManager = game;
        seat->heartHolderTrans = &heartCounters[at].holder->transform();
        seat->heartTrans = heartCounters[at].icon;
        seat->heartCounterText = heartCounters[at].number;
        seat->spadeHolderTrans = &spadeCounters[at].holder->transform();
        seat->spadeTrans = spadeCounters[at].icon;
        seat->spadeCounterText = spadeCounters[at].number;
        v.seats[at] = seat;
        // Appended, not written by index, so the loop must run from seat 0 upwards without
        // skipping: the game looks seats up by their place in this list.
        game->players.push_back(seat);
        v.scoreboard->mPlayerProfiles.emplace_back(v.profiles[at]);
    }
    return v;
}

}  // namespace Hearts
