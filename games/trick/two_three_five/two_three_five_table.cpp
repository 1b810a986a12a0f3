/*
 * Builds the whole table in code: seats, cards, trump and trading panels, hand and score card,
 * then links the components through their public fields. BuildTwoThreeFiveTable runs the steps and
 * calls a helper for each panel, which fills both the returned struct and the component that will
 * drive the panel. The order of the steps matters: a layer made later lies over the earlier ones,
 * and the human's Player must exist before the panels store their parts in it. Lists kept per seat
 * are filled in seat order, so one index means the same seat in all of them.
 */
#include "games/trick/two_three_five/two_three_five_table.h"

#include <string>

#include "card_kit/card_art.h"
#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "games/trick/two_three_five/ai.h"
#include "games/trick/two_three_five/card_trading_manager.h"
#include "games/trick/two_three_five/deck_manager.h"
#include "games/trick/two_three_five/game_manager.h"
#include "games/trick/two_three_five/hand_manager.h"
#include "games/trick/two_three_five/player.h"
#include "games/trick/two_three_five/score_card_manager.h"
#include "games/trick/two_three_five/two_three_five_art.h"
#include "games/trick/two_three_five/ui_manager.h"
#include "shell/art/table_art.h"
#include "shell/art/ui_art.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/table/card_game_profile_setter.h"
#include "shell/table/profile_widgets.h"
#include "shell/table/table_kit.h"
#include "shell/table/table_seating.h"
#include "shell/table/table_widgets.h"

namespace TwoThreeFive {
namespace {

using namespace Commons::TableKit;

const LabelMaker Label;
const Color kBadge{0.07f, 0.09f, 0.13f, 0.85f};
// These names only label objects in the scene. The index is what picks the symbol and goes to
// OnTrumpCardClick, so the order has to follow suitSymbols.
const char* const kSuitNames[4] = {"Spade", "Heart", "Club", "Diamond"};

// Places on the 1080 x 1920 portrait table, from its centre. Play goes 0, 1, 2: the human at the
// bottom, then the left bot, then the right one.
const Vec2 kSeatPos[kSeatCount] = {{-400, -390}, {-390, 520}, {390, 520}};
// Each seat's label of tricks and target, and its dealer mark, from the seat.
const Vec2 kStatPos[kSeatCount] = {{190, -40}, {0, -165}, {0, -165}};
// Mirrored for the right bot, so that its mark, like the left bot's, sits on the side facing the
// middle of the table.
const Vec2 kDealerPos[kSeatCount] = {{85, 95}, {85, 95}, {-85, 95}};
// The bots' fans, from the seat: along the table's sides under the seats.
const Vec2 kFanPos[kSeatCount] = {{0, 0}, {-70, -420}, {70, -420}};
// Measured from the centre of the board layer, not from the seat as the offsets above are. The
// human's card lies lowest, and the bots' cards lean 6 degrees in opposite directions.
const Vec2 kPlayedPos[kSeatCount] = {{0, -175}, {-185, 55}, {185, 55}};
const float kPlayedTilt[kSeatCount] = {0, 6, -6};
// The table reaches from -960 to 960 in height, so the hand's centre is 270 above the bottom edge.
const Vec2 kHandCentre{0, -690};
const Vec2 kDeckPos{0, 40};
constexpr float kSeatScale = 0.8f;
constexpr float kHandCardScale = 1.1f;
constexpr float kHandSpacing = 90;
constexpr float kBotCardScale = 0.55f;
constexpr float kSlotScale = 0.85f;

// A dark pill with a caption over its text.
Text* Badge(SceneObject* parent, const std::string& name, const std::string& caption, Vec2 pos,
            Vec2 size, SceneObject** holder = nullptr) {
    // Everything inside is a share of the given size, so the badge can be resized in one place. At
    // 170 x 86 the caption sits about 19 above the centre with a font of about 21, and the value
    // about 13 below it with a font of about 36.
    SceneObject* o = Child(name, parent, pos, size);
    AddImage(o, TwoThreeFiveArt::Get().pill, true)->color = kBadge;
    Label(o, "Caption", caption, {0, size.y * 0.22f}, {size.x - 24, size.y * 0.34f}, size.y * 0.24f,
          Color{1, 1, 1, 0.75f});
    Text* t = Label(o, "Value", "", {0, -size.y * 0.15f}, {size.x - 24, size.y * 0.5f},
                    size.y * 0.42f, kGold);
    // The holder is an optional extra result: a caller that wants to show or hide the whole pill
    // passes a pointer, and with null only the text comes back.
    if (holder) *holder = o;
    return t;
}

// A full-screen dim layer that takes the taps meant for what lies under it, hidden.
CanvasGroup* Backdrop(SceneObject* parent, const std::string& name, float opacity) {
    SceneObject* o = Stretched(name, parent);
    // This opacity is the darkest the layer gets, since the group's alpha multiplies it: 0.7 with
    // the group halfway at 0.5 dims by 0.35.
    AddImage(o, Commons::UiArt::Get().whitePixel, false, true)->color = Color{0, 0, 0, opacity};
    return HiddenGroup(o);
}

// Fills the human's overlay and tick lists and v.trumpButtons side by side, so entry s in each
// belongs to suit s. Run it once per Player: a second run would append four more entries and break
// that match.
void BuildTrumpPanel(TwoThreeFiveTable& v, SceneObject* table, Player* human,
                     std::vector<SceneObject*>& panels) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const Commons::CardArt& cards = Commons::CardArt::Get();
    SceneObject* panel = BuildTablePanel(table, "CHOOSE TRUMP", {960, 620}, {0, 170});
    panel->name = "TrumpPanel";
    Label(panel, "Question", "Which suit is trump?", {0, 140}, {840, 56}, 40, kInk);
    // The listeners keep a handle and test it before use, so a tap that comes when the player is
    // gone does nothing.
    engine::Handle<Player> hp(human);
    for (int s = 0; s < 4; ++s) {
        // Centres the four tiles around zero: suits 0 to 3 land at -322.5, -107.5, 107.5 and
        // 322.5. Tiles 180 wide leave gaps of 35, and the outer edges at 412.5 stay inside the
        // panel's half width of 480.
        const float x = (static_cast<float>(s) - 1.5f) * 215.0f;
        SceneObject* tile =
            Child(std::string("TrumpCard_") + kSuitNames[s], panel, {x, -25}, {180, 240});
        AddImage(tile, TwoThreeFiveArt::Get().tile, true, true);
        auto* button = tile->AddComponent<engine::Button>();
        SceneObject* symbol = Child("Suit", tile, {0, 0}, {120, 120});
        AddImage(symbol, cards.suitSymbols[static_cast<std::size_t>(s)])->preserveAspect = true;
        SceneObject* dark = Stretched("DarkOverlay", tile);
        // The image is solid black, so the group's alpha alone decides how dark the tile looks; it
        // starts at 0, with the suit fully visible.
        AddImage(dark, TwoThreeFiveArt::Get().tile, true)->color = Color{0, 0, 0, 1};
        auto* darkCg = dark->AddComponent<CanvasGroup>();
        darkCg->alpha = 0;
        // The overlay covers the whole tile and lies over the symbol, so it must let taps through
        // to the button or the suit could not be chosen.
        darkCg->blocksRaycasts = false;
        SceneObject* tick = Child("Tick", tile, {60, 90}, {70, 70});
        AddImage(tick, ui.checkIcon)->color = Color::Bytes(60, 170, 80);
        tick->SetActive(false);
        human->mTrumpPanelCardIDarkOverlayCg.emplace_back(darkCg);
        human->mTrumpPanelTickGo.emplace_back(tick);
        // The suit is captured by value, so each button keeps its own number after the loop has
        // moved on.
        button->onClick.AddListener([hp, s] {
            if (hp) hp->OnTrumpCardClick(s);
        });
        v.trumpButtons[static_cast<std::size_t>(s)] = button;
    }
    v.readyButton =
        AddPillButton(panel, "ReadyButton", ui.greenButton, "READY", {0, -220}, {320, 110});
    OnPress(*v.readyButton, hp, &Player::OnTrumpCardReadyClick);
    // The player gets the panel's group rather than the panel itself, and can fade or block the
    // whole panel through it.
    human->mTrumpPanelCg = panel->GetComponent<CanvasGroup>();
    panels.push_back(panel);
}

// Lays out one place per card of a seat and hands the places to the human's Player, along with the
// count text and the panel's group. The places are only marks to lay cards on and have no buttons
// of their own.
void BuildTradingPanel(SceneObject* table, Player* human, std::vector<SceneObject*>& panels) {
    const Commons::CardArt& cards = Commons::CardArt::Get();
    SceneObject* panel = BuildTablePanel(table, "TRADE CARDS", {900, 740}, {0, 0});
    panel->name = "TradingPanel";
    human->mTradeCountLeftText =
        Label(panel, "TradeCountLeft", "Trade 1 Cards", {0, 215}, {800, 56}, 44, kInk);
    Label(panel, "Hint", "Take a card blind, then give one of yours", {0, -300}, {820, 44}, 32,
          Color{0.45f, 0.32f, 0.2f, 1});
    for (int i = 0; i < kCardsPerSeat; ++i) {
        // Rows of five, filled from the left with the top row first. Place 0 is at (-336, 50);
        // place 7 gives row 1 and column 2, which is (0, -190).
        const int row = i / 5, col = i % 5;
        SceneObject* slot = Child(
            engine::Cat("TradeSlot", i), panel,
            {(static_cast<float>(col) - 2) * 168.0f, 50.0f - 240.0f * static_cast<float>(row)},
            {cards.cardWidth, cards.cardHeight});
        // The place has the full size of a card and is shrunk by its scale, so it keeps a card's
        // proportions whatever the size of the card art.
        slot->transform().localScale = {kSlotScale, kSlotScale, 1};
        AddImage(slot, TwoThreeFiveArt::Get().tile, true)->color = Color{0.45f, 0.32f, 0.2f, 0.25f};
        human->mOtherPlayerTradingCardHolders.emplace_back(&slot->transform());
    }
    human->mTradingCardHolderCg = panel->GetComponent<CanvasGroup>();
    panels.push_back(panel);
}

// Builds the card and hands its parts to the score card manager, and its four buttons to v as
// well. The manager's lists are appended to in seat order, so this too runs once per manager.
void BuildScoreCard(TwoThreeFiveTable& v, SceneObject* table, ScoreCardManager* board,
                    std::vector<SceneObject*>& panels) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    // Made before the card so that it lies under it; made after, it would dim the card and take
    // the taps meant for its buttons.
    board->mScoreCardDarkOverlayCg = Backdrop(table, "ScoreCardBackdrop", 0.7f);
    Text* title = nullptr;
    SceneObject* panel =
        Commons::PopupCard(table, "ScoreCard", {0, 40}, {980, 1360}, "SCORE CARD", &title);
    panel->AddComponent<CanvasGroup>();
    panel->SetActive(false);
    board->mScoreCardTopText = title;
    board->mScoreCardCg = panel->GetComponent<CanvasGroup>();
    // Columns: the round, then the three seats.
    const float colX[4] = {-360, -140, 110, 360};
    Label(panel, "RoundHead", "ROUND", {colX[0], 440}, {170, 44}, 32, Color{0.45f, 0.32f, 0.2f, 1});
    for (int s = 0; s < kSeatCount; ++s) {
        // Seat s uses column s + 1, because column 0 holds the round: -140, 110 and 360, in steps
        // of 250. The rows and the totals read the same array, which keeps the figures under their
        // heads.
        SceneObject* head = Child(engine::Cat("Head", s), panel, {colX[s + 1], 440}, {240, 270});
        Commons::PlayerProfile* p = Commons::BuildSeatWidget(
            head, s, s == 0 ? Commons::ProfileType::Client : Commons::ProfileType::Bot);
        p->mIsSettingOwnProfile = false;
        p->transform().localScale = {0.62f, 0.62f, 1};
        board->mScoreCardPlayerProfiles.emplace_back(p);
    }
    // The rows grow down from under the heads.
    SceneObject* rows = Child("Rows", panel, {0, 290}, {900, 0});
    rows->transform().pivot = {0.5f, 1};
    auto* layout = rows->AddComponent<engine::VerticalLayoutGroup>();
    // Rows are 84 high, so six of them with five gaps of 8 take 544 and reach from 290 down to
    // -254. The totals bar begins at -282, so a taller row or more rounds would need a new layout.
    layout->spacing = 8;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    layout->childForceExpandHeight = false;
    layout->childForceExpandWidth = false;
    board->mLayoutGroup = layout;
    // The rows' parent and the content are the same rect here, so moving or resizing one through
    // its field affects the other.
    board->mScoreRoundDataHolder = &rows->transform();
    board->mContentTrans = &rows->transform();
    // The pattern for the rows. It hangs on the panel and not under Rows, so the layout group does
    // not count it as a row, and it is switched off below so that it never shows as an empty line.
    SceneObject* templ = Child("RoundRow", panel, {0, 0}, {900, 84});
    AddImage(templ, TwoThreeFiveArt::Get().pill, true)->color = Color{0.55f, 0.42f, 0.25f, 0.16f};
    auto* holder = templ->AddComponent<ScoreCardRoundDataHolder>();
    holder->mRoundDataHolderTrans = &templ->transform();
    holder->mRoundCountText =
        Label(templ, "Round", "", {colX[0], 0}, {150, 64}, 40, Color{0.45f, 0.32f, 0.2f, 1});
    for (int s = 0; s < kSeatCount; ++s) {
        holder->mPlayerIScoreCountText.emplace_back(
            Label(templ, engine::Cat("Score", s), "", {colX[s + 1], 0}, {170, 64}, 44, kInk));
    }
    templ->SetActive(false);
    board->mScoreCardRoundDataHolderPr = holder;

    SceneObject* totals = Child("Totals", panel, {0, -330}, {900, 96});
    AddImage(totals, TwoThreeFiveArt::Get().pill, true)->color = Color{0.18f, 0.12f, 0.07f, 0.92f};
    Label(totals, "Caption", "TOTAL", {colX[0], 0}, {170, 56}, 36, Color{1, 1, 1, 0.85f});
    for (int s = 0; s < kSeatCount; ++s) {
        // The text starts at 0 to agree with the manager's totals, which also start at zero.
        board->mPlayerITotalScoreCountTexts.emplace_back(
            Label(totals, engine::Cat("Total", s), "0", {colX[s + 1], 0}, {170, 72}, 56, kGold));
    }

    SceneObject* buttons = Child("Buttons", panel, {0, -520}, {900, 150});
    // The shine turning behind Play Again once the match is over.
    SceneObject* shineHolder = Child("Shine", buttons, {-220, 0}, {300, 300});
    // The glow is a child of its own so that it can turn while the holder stays still and carries
    // the fade. Both come before the buttons, which puts them behind Play Again at the same x of
    // -220.
    SceneObject* shine = Child("Glow", shineHolder, {0, 0}, {300, 300});
    AddImage(shine, Commons::TableArt::Get().turnGlow)->color = Color{1, 0.86f, 0.4f, 0.8f};
    auto* shineCg = HiddenGroup(shineHolder, false);
    auto* shineManager = panel->AddComponent<PlayerTurnIndicationManager>();
    shineManager->mShineAndPlayAgainHolderCg = shineCg;
    shineManager->mShineTrans = &shine->transform();
    board->mShine = shineManager;
    v.nextRoundButton =
        AddPillButton(buttons, "NextRoundButton", ui.greenButton, "NEXT ROUND", {0, 0}, {440, 130});
    // Continue has the very place and size of Next Round, so only one of the two can be active at
    // a time. Play Again and Lobby stand side by side, from -420 to -20 and from 20 to 420.
    v.continueButton =
        AddPillButton(buttons, "ContinueButton", ui.greenButton, "CONTINUE", {0, 0}, {440, 130});
    v.playAgainButton = AddPillButton(buttons, "PlayAgainButton", ui.greenButton, "PLAY AGAIN",
                                      {-220, 0}, {400, 130});
    v.lobbyButton =
        AddPillButton(buttons, "LobbyButton", ui.blueButton, "LOBBY", {220, 0}, {400, 130});
    board->mNextRoundButtonGo = &v.nextRoundButton->gameObject();
    board->mContinueButtonGo = &v.continueButton->gameObject();
    board->mPlayAgainButtonGo = &v.playAgainButton->gameObject();
    board->mLobbyButtonGo = &v.lobbyButton->gameObject();
    // Next Round is left on; the others wait until the card is shown in a state that calls for
    // them.
    for (engine::Button* b : {v.continueButton, v.playAgainButton, v.lobbyButton})
        b->gameObject().SetActive(false);
    engine::Handle<ScoreCardManager> bh(board);
    OnPress(*v.nextRoundButton, bh, &ScoreCardManager::OnNextRoundButtonClick);
    OnPress(*v.continueButton, bh, &ScoreCardManager::OnContinueButtonClick);
    OnPress(*v.playAgainButton, bh, &ScoreCardManager::OnPlayAgainButtonClick);
    OnPress(*v.lobbyButton, bh, &ScoreCardManager::OnLobbyButtonClick);
    panels.push_back(panel);
}

}  // namespace

// Expects a root with its canvas already set. The result points at objects that live under that
// root, so it is of use only as long as the scene is.
TwoThreeFiveTable BuildTwoThreeFiveTable(SceneObject* root) {
    TwoThreeFiveTable v;
    v.root = root;
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const Commons::CardArt& cards = Commons::CardArt::Get();
    const auto [table, managers] = BuildTableFrame(root, engine::kPortraitCanvas);
    // The managers are added first because the steps below write into them. Their links are not
    // complete until this function returns, so none of them may rely on another before then.
    auto* game = managers->AddComponent<GameManager>();
    auto* deck = managers->AddComponent<DeckManager>();
    auto* hands = managers->AddComponent<HandManager>();
    auto* trading = managers->AddComponent<CardTradingManager>();
    auto* uim = managers->AddComponent<UIManager>();
    auto* board = managers->AddComponent<ScoreCardManager>();
    v.game = game;
    v.deck = deck;
    v.hands = hands;
    v.trading = trading;
    v.ui = uim;
    v.scoreCard = board;

    // The round and the trump at the top.
    Plate round = TextPlate(table, "RoundCount", "ROUND - 1", {-300, 780}, {330, 84}, 42, kGold);
    game->mRoundCountText = round.text;
    // A light plate, so a black suit reads as well as a red one.
    SceneObject* trumpHolder = Child("Trump", table, {360, 735}, {190, 140});
    AddImage(trumpHolder, TwoThreeFiveArt::Get().tile, true);
    Label(trumpHolder, "Caption", "TRUMP", {0, 40}, {160, 36}, 30, kInk);
    SceneObject* trumpIcon = Child("TrumpIcon", trumpHolder, {0, -18}, {76, 76});
    // The first suit only fills the image; its holder starts hidden, and the UI manager gets both
    // the group and the icon.
    Image* trumpImage = AddImage(trumpIcon, cards.suitSymbols[0]);
    trumpImage->preserveAspect = true;
    uim->mTrumpHolderCg = HiddenGroup(trumpHolder);
    uim->mTrumpCardIcon = trumpImage;

    // Seats: the widget, its label of tricks and target, the dealer mark and the emoji place.
    const Commons::TableSeating seating = Commons::AddTableSeating(table, managers);
    // These arrays carry each seat's parts from this loop to the last one. The seats are wired in
    // two passes because their components need the card kit, which is built in between.
    std::array<SceneObject*, kSeatCount> seatRoots{};
    std::array<Text*, kSeatCount> stats{};
    std::array<SceneObject*, kSeatCount> statHolders{};
    std::array<CanvasGroup*, kSeatCount> dealerIcons{};
    for (int s = 0; s < kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        const auto [seat, widget, p] = seating.Place(s, kSeatPos[at], kSeatScale);
        seatRoots[at] = seat;
        v.profiles[at] = p;
        uim->mPlayerIAvatarTrans.emplace_back(&widget->transform());
        stats[at] = Badge(seat, "Stats", "TRICKS", kStatPos[at], {170, 86}, &statHolders[at]);
        SceneObject* dealer = Child("DealerIcon", seat, kDealerPos[at], {64, 64});
        AddImage(dealer, ui.softCircle)->color = kGold;
        Label(dealer, "D", "D", {0, 0}, {50, 50}, 40, kInk);
        dealerIcons[at] = HiddenGroup(dealer, false);
    }

    // The card layer with the kit: the deck lies in the middle, the bots' fans at the sides.
    SceneObject* cardLayer = Stretched("Cards", table);
    SceneObject* deckAnchor = Child("DeckAnchor", cardLayer, kDeckPos, {0, 0});
    v.kit = AddTableCardKit(table, cardLayer->transform(), deckAnchor->transform(), cards);
    v.kit.animation->leftRightPosXGap = 170;
    v.kit.animation->shuffleCardsScale = {0.8f, 0.8f, 1};
    deck->mCardsHelper = v.kit.helper;
    deck->mCardsAnimation = v.kit.animation;
    uim->mCardBuilder = v.kit.builder;
    uim->mCardsAnimation = v.kit.animation;
    uim->mGameManager = game;
    uim->mPlayedCardScale = {1.0f, 1.0f, 1};

    // The played cards over the fans.
    SceneObject* boardLayer = Stretched("Board", table);
    for (int s = 0; s < kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        SceneObject* place = Child(engine::Cat("Played", s), boardLayer, kPlayedPos[at],
                                   {cards.cardWidth, cards.cardHeight});
        place->transform().localEulerAngles = {0, 0, kPlayedTilt[at]};
        uim->mPlayerIPlayedCardPosition.emplace_back(&place->transform());
    }

    // The panels, then the human's hand over them: the five cards show while trump is chosen,
    // and the giving seat's cards lie in the trading panel's places.
    std::vector<SceneObject*> panels;
    // Added ahead of the bots' components because the two panel builders put their groups, texts
    // and places straight into it. The rest of its fields are set in the seat loop.
    auto* human = seatRoots[0]->AddComponent<Player>();
    BuildTrumpPanel(v, table, human, panels);
    BuildTradingPanel(table, human, panels);
    SceneObject* handLayer = Stretched("Hand", table);
    SceneObject* handCentre = Child("HandCentre", handLayer, kHandCentre, {0, 0});
    SceneObject* dummy = Child("SeatPlaceholder", handLayer, {0, 0}, {0, 0});
    Commons::BuildClientTurnPointer(table, {0, -520});
    SceneObject* controls = Stretched("Controls", table);
    v.scoreCardButton =
        AddPillButton(controls, "ScoreCardButton", ui.blueButton, "SCORES", {0, 780}, {220, 90});
    // Built after the hand and the controls, so the card and its backdrop cover both while it is
    // open.
    BuildScoreCard(v, table, board, panels);
    // Has to follow the three builders, since each of them adds its panel to the list passed here.
    Commons::BuildPanelAnimations(table, panels);
    engine::Handle<ScoreCardManager> bh(board);
    v.scoreCardButton->onClick.AddListener([bh] {
        // A tap while the card is open is ignored, so a card shown at a round's end is not opened
        // again as if from the table.
        if (bh && !bh->isOpen()) bh->ShowScoreCard();
    });

    // The seats' components.
    for (int s = 0; s < kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        // The branches set what only the human or only a bot has; the fields common to both are
        // then set once through this base pointer.
        PlayerAndAI* seat = nullptr;
        if (s == 0) {
            human->mCardsAnimation = v.kit.animation;
            human->mCardBuilder = v.kit.builder;
            human->mCenterTrans = &handCentre->transform();
            human->mOtherPlayerDummyTrans = &dummy->transform();
            human->mCardScale = {kHandCardScale, kHandCardScale, 1};
            human->mCardXSpacing = kHandSpacing;
            human->mCardYPos = 0;
            v.human = human;
            seat = human;
        } else {
            auto* bot = seatRoots[at]->AddComponent<AI>();
            SceneObject* fan = Child("Fan", seatRoots[at], kFanPos[at], {0, 0});
            bot->mHandManager = hands;
            bot->mCenterTrans = &fan->transform();
            // The fan's offset is kept here as well as in its transform, so the two have to change
            // together.
            bot->mCenterTransPosition = kFanPos[at];
            // The left fan turns to bow towards the middle; its cards lie across the column.
            bot->mCenterTransRotation = s == 1 ? engine::Vec3{0, 0, 180} : engine::Vec3{0, 0, 0};
            bot->mZRot = 90;
            bot->mCardScale = {kBotCardScale, kBotCardScale, 1};
            seat = bot;
        }
        // The index must equal the seat's position in the managers' lists, which holds because the
        // loop runs from 0 and each pass appends one entry to each list.
        seat->mPlayerIndex = s;
        seat->mGameManager = game;
        seat->mCardsHelper = v.kit.helper;
        seat->mPlayerProfile = v.profiles[at];
        seat->mScoreCountText = stats[at];
        seat->mStatHolderGo = statHolders[at];
        seat->mDealerIconCg = dealerIcons[at];
        v.seats[at] = seat;
        game->mPlayerAndAis.push_back(seat);
        hands->mPlayerAndAis.push_back(seat);
        trading->mPlayerAndAis.push_back(seat);
        // Runs parallel to the score card's own widgets, made in BuildScoreCard in the same seat
        // order, so entry s of one can be copied to entry s of the other.
        board->mGamePlayerProfiles.emplace_back(v.profiles[at]);
    }
    // The links run both ways: the game manager reaches the others, and the hand, trading and UI
    // managers point back to it. All of them must be set before play starts.
    game->mCardTradingManager = trading;
    game->mScoreCardManager = board;
    game->mDeckManager = deck;
    game->mHandManager = hands;
    game->mUIManager = uim;
    hands->mGameManager = game;
    hands->mUIManager = uim;
    trading->mGameManager = game;
    return v;
}

}  // namespace TwoThreeFive
