/*
 * Builds the table's object tree in one pass, then links flow, seats, piles and controls to each
 * other. Children are made back to front, since a later sibling is drawn over an earlier one:
 * arrows, seats, piles, hands, buttons, then the picker, the toasts and the scoreboard. All four
 * seats are made whatever the number at play; the positions for a smaller table come later through
 * mArrangeSeats.
 */
#include "games/shedding/crazy_eights/crazy_eights_table.h"

#include <string>

#include "card_kit/card_art.h"
#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "games/shedding/crazy_eights/ai.h"
#include "games/shedding/crazy_eights/cards_manager.h"
#include "games/shedding/crazy_eights/crazy_eights_art.h"
#include "games/shedding/crazy_eights/game_loop.h"
#include "games/shedding/crazy_eights/game_manager.h"
#include "games/shedding/crazy_eights/player.h"
#include "games/shedding/crazy_eights/player_ui_manager.h"
#include "games/shedding/crazy_eights/scoreboard_manager.h"
#include "games/shedding/crazy_eights/ui_manager.h"
#include "shell/art/ui_art.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/overlay/game_over_panels.h"
#include "shell/table/card_game_profile_setter.h"
#include "shell/table/profile_widgets.h"
#include "shell/table/table_card_layer.h"
#include "shell/table/table_kit.h"
#include "shell/table/table_seating.h"
#include "shell/table/table_widgets.h"

namespace CrazyEights {
namespace {

using namespace Commons::TableKit;

const Color kPlate{0.07f, 0.09f, 0.13f, 0.85f};
const LabelMaker Label{14};

// Places on the 1080 x 1920 portrait table, from its centre, by the number of seats at play.
// Seat 0 is the human at the bottom; clockwise play goes 0, n-1, ..., 1, so the seats sit round
// the table the other way: with four, seat 3 on the left, 2 at the top and 1 on the right.
struct SeatPlace {
    Vec2 widget;
    Vec2 hand;
    float turn;  // the hand holder's turn, so that its fan points at the middle
};
const SeatPlace kHuman{{-420, -430}, {0, -710}, 0};
// The fan is laid out the same way for every seat and only its holder turns: a quarter turn for
// the side seats, -90 on the left and 90 on the right, and a half turn for the places at the top.
const SeatPlace kLeft{{-425, 520}, {-445, 120}, -90};
const SeatPlace kTop{{0, 755}, {0, 545}, 180};
const SeatPlace kRight{{425, 520}, {445, 120}, 90};
// Three seats: the two bots face the human from above, clear of the bar of buttons at the top.
const SeatPlace kUpperLeft{{-400, 610}, {-230, 420}, 180};
const SeatPlace kUpperRight{{400, 610}, {230, 420}, 180};

// Gives a place for any seat number, at play or not. With three seats, seat 1 goes to the upper
// right and seat 2 to the upper left, which seat 3 would share. With two, every bot number maps to
// the top. Any count other than 2 or 3 gets the layout for four.
SeatPlace PlaceOf(int seat, int seatCount) {
    if (seat == 0) return kHuman;
    if (seatCount == 2) return kTop;
    if (seatCount == 3) return seat == 1 ? kUpperRight : kUpperLeft;
    return seat == 1 ? kRight : seat == 2 ? kTop : kLeft;
}

constexpr float kSeatScale = 0.75f;
constexpr float kHumanCardScale = 1.2f;
constexpr float kBotCardScale = 0.55f;
// The builder, the shuffle and the deck all take this one scale, so that they agree on the size of
// a card in the middle.
constexpr float kPileCardScale = 1.0f;
// The two piles lie 120 either side of the middle at y 60, which is also the centre of the turn
// arrows' holder; moving the piles means moving the holder, the badge and the draw arrow with
// them.
const Vec2 kDrawPilePos{-120, 60};
const Vec2 kDiscardPos{120, 60};
// Right of the discard pile, in the gap between the turn arrows' heads.
const Vec2 kBadgePos{300, 60};
// Straight above the draw pile: the same x, and 250 - 60 = 190 over its centre.
const Vec2 kDrawArrowPos{-120, 250};
const Vec2 kScoreboardButtonPos{-230, 860};

// A small dark pill with a number: a seat's card count.
Text* CountPlate(SceneObject* parent, int seat, Vec2 pos) {
    const Plate plate =
        TextPlate(parent, engine::Cat("CardCount", seat), "0", pos, {110, 64}, 40, kGold,
                  PlateStyle({20, 8}, Label, CrazyEightsArt::Get().pill, kPlate));
    return plate.text;
}

// Fills the picker's fields in ui and the suit buttons in v. The loop number s is the suit in
// three places at once, the CardType of the name, the index of the picture and the argument of
// OnCardTypeSelect, so the order of suitSymbols must follow that of CardType.
void BuildSuitPicker(CrazyEightsTable& v, SceneObject* table, PlayerUIManager* ui) {
    const Commons::UiArt& uiArt = Commons::UiArt::Get();
    const Commons::CardArt& cards = Commons::CardArt::Get();
    SceneObject* layer = Stretched("SuitPicker", table);
    ui->mTrumpSelectionBackgroundCg = Commons::AddDimBackground(layer, 0.45f);
    Text* titleText = nullptr;
    SceneObject* card =
        Commons::PopupCard(layer, "SuitPanel", {0, 0}, {700, 380}, "NAME A SUIT", &titleText);
    auto* cg = card->AddComponent<CanvasGroup>();
    ui->mTrumpSelectionPanelCg = cg;
    engine::Handle<PlayerUIManager> uh(ui);
    for (int s = 0; s < 4; ++s) {
        const std::string name =
            engine::Cat("SuitButton_", Commons::CardTypeName(static_cast<Commons::CardType>(s)));
        // The offset of 1.5 centres four buttons with a step of 150: their x values are -225, -75,
        // 75 and 225, leaving gaps of 20 between buttons 130 wide.
        SceneObject* b =
            Child(name, card, {(static_cast<float>(s) - 1.5f) * 150.0f, -55}, {130, 150});
        AddImage(b, uiArt.panel, true, true)->color = Color{1, 1, 1, 1};
        auto* button = b->AddComponent<engine::Button>();
        SceneObject* symbol = Child("Symbol", b, {0, 0}, {90, 90});
        AddImage(symbol, cards.suitSymbols[static_cast<std::size_t>(s)])->preserveAspect = true;
        // The handle is tested on each press, so a press that comes after the controls are gone
        // does nothing; s is copied, giving each button its own suit.
        button->onClick.AddListener([uh, s] {
            if (uh) uh->OnCardTypeSelect(s);
        });
        v.suitButtons[static_cast<std::size_t>(s)] = button;
    }
    card->SetActive(false);
}

// The toast that names the wanted suit, with the suit's picture beside the words.
Commons::ToastPanelManager* BuildSuitToast(SceneObject* table, engine::Image** image) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    SceneObject* root = Stretched("SuitToast", table);
    SceneObject* holder = Child("Toast", root, {0, 330}, {620, 130});
    AddImage(holder, ui.toast, true);
    auto* cg = holder->AddComponent<CanvasGroup>();
    // The toast only informs, so taps go through it to whatever lies below.
    cg->blocksRaycasts = false;
    SceneObject* pic = Child("Suit", holder, {-220, 0}, {84, 84});
    *image = AddImage(pic, nullptr);
    (*image)->preserveAspect = true;
    Text* text = Label(holder, "Text", "", {60, 0}, {440, 96}, 50, kCream);
    holder->SetActive(false);
    // The component sits on the root, not on the holder it shows and hides, so it stays on an
    // active object while the toast is hidden.
    auto* toast = root->AddComponent<Commons::ToastPanelManager>();
    toast->mToastHolderCg = cg;
    toast->mText = text;
    return toast;
}

// Makes the shared ranked board, adds this game's four result buttons to its row and gives the
// bridge what it needs to drive them: the board, the press handlers and the button objects.
void BuildScoreboard(CrazyEightsTable& v, SceneObject* table, ScoreboardManager* bridge) {
    Commons::HelperScene::ScoreboardManager* board = Commons::BuildScoreboard(*table, 1);
    v.rankedBoard = board;
    bridge->mScoreboardManager = board;
    engine::CanvasGroup& row = *board->mButtonsHolderCg;
    v.nextRoundButton = Commons::AddResultButton(row, "Next Round", true);
    v.continueButton = Commons::AddResultButton(row, "Continue", true);
    v.lobbyButton = Commons::AddResultButton(row, "Lobby", false);
    v.playAgainButton = Commons::AddResultButton(row, "Play Again", true);
    v.nextRoundButton->gameObject().name = "NextRoundButton";
    v.playAgainButton->gameObject().name = "PlayAgainButton";
    if (engine::Text* column = board->mThirdColumnTopText.get()) column->text = "Points";
    // Next round and continue each show alone; play again and lobby together.
    const float step = v.playAgainButton->transform().anchoredPosition.x -
                       v.lobbyButton->transform().anchoredPosition.x;
    v.nextRoundButton->transform().anchoredPosition = {0, 0};
    v.continueButton->transform().anchoredPosition = {0, 0};
    v.lobbyButton->transform().anchoredPosition = {-step / 2, 0};
    v.playAgainButton->transform().anchoredPosition = {step / 2, 0};
    engine::Handle<ScoreboardManager> bh(bridge);
    OnPress(*v.nextRoundButton, bh, &ScoreboardManager::OnNextRoundButtonClick);
    OnPress(*v.continueButton, bh, &ScoreboardManager::OnContinueButtonClick);
    OnPress(*v.playAgainButton, bh, &ScoreboardManager::OnPlayAgainButtonClick);
    OnPress(*v.lobbyButton, bh, &ScoreboardManager::OnLobbyButtonClick);
    bridge->mNextRoundButtonGo = &v.nextRoundButton->gameObject();
    bridge->mContinueButtonGo = &v.continueButton->gameObject();
    bridge->mPlayAgainButtonGo = &v.playAgainButton->gameObject();
    bridge->mLobbyButtonGo = &v.lobbyButton->gameObject();
}

}  // namespace

CrazyEightsTable BuildCrazyEightsTable(SceneObject* root) {
    CrazyEightsTable v;
    v.root = root;
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const Commons::CardArt& cards = Commons::CardArt::Get();
    const CrazyEightsArt& art = CrazyEightsArt::Get();

    // The managers object carries the components that run the game, while the visible objects go
    // under table. The links between the managers are made at the end, since several point at each
    // other, as the game at the loop and the loop at the game.
    const auto [table, managers] = BuildTableFrame(root, engine::kPortraitCanvas);
    auto* game = managers->AddComponent<GameManager>();
    auto* loop = managers->AddComponent<GameLoop>();
    auto* deck = managers->AddComponent<CardsManager>();
    auto* penalty = managers->AddComponent<PenaltyManager>();
    auto* bridge = managers->AddComponent<ScoreboardManager>();
    auto* arrows = managers->AddComponent<UIManager>();
    auto* controls = managers->AddComponent<PlayerUIManager>();
    auto* pvp = managers->AddComponent<Commons::GameOverPvpDataHolder>();
    v.game = game;
    v.loop = loop;
    v.cards = deck;
    v.penalty = penalty;
    v.scoreboard = bridge;
    v.arrows = arrows;
    v.controls = controls;

    // The turn arrows round the piles, under everything else of the middle.
    SceneObject* arrowsHolder = Child("TurnArrows", table, {0, 60}, {560, 560});
    arrows->mTurnArrowsHolderTrans = &arrowsHolder->transform();
    for (int i = 0; i < 2; ++i) {
        SceneObject* a = Child(engine::Cat("TurnArrow", i + 1), arrowsHolder, {0, 0}, {560, 560});
        // The same picture serves twice: the second is turned by 180 degrees, so that the two arcs
        // face each other over and under the piles.
        a->transform().localEulerAngles = {0, 0, i == 0 ? 0.0f : 180.0f};
        engine::Image* image = AddImage(a, art.turnArrow);
        image->color = Color{1, 0.92f, 0.6f, 0.5f};
        (i == 0 ? arrows->mTurnArrow1Trans : arrows->mTurnArrow2Trans) = &a->transform();
        (i == 0 ? arrows->mTurnArrow1Image : arrows->mTurnArrow2Image) = image;
    }

    // Seats: the widget, the card count, the block mark and the emoji place.
    const Commons::TableSeating seating = Commons::AddTableSeating(table, managers);
    // Collected by seat number, because the seats' components are added only after the hands and
    // controls exist, and mArrangeSeats needs the same objects later.
    std::array<SceneObject*, 4> seatRoots{};
    std::array<Text*, 4> counts{};
    std::array<CanvasGroup*, 4> blocks{};
    for (int s = 0; s < 4; ++s) {
        const auto at = static_cast<std::size_t>(s);
        SceneObject* seat = nullptr;
        // The four-seat layout is a starting point here; mArrangeSeats moves the widgets once the
        // number at play is known.
        v.profiles[at] = seating.Add(s, PlaceOf(s, 4).widget, kSeatScale, &seat);
        seatRoots[at] = seat;
        counts[at] = CountPlate(seat, s, {88, 70});
        SceneObject* block = Child("BlockMark", seat, {0, 20}, {150, 150});
        AddImage(block, art.block);
        blocks[at] = HiddenGroup(block, false);
    }

    // The piles: the draw pile holds the kit's new views, the discard pile what is played.
    SceneObject* piles = Child("Piles", table, {0, 0}, {0, 0});
    SceneObject* pilesBack = Child("PilesBack", piles, {0, 0}, {0, 0});
    SceneObject* drawPile =
        Child("FaceDownCards", piles, kDrawPilePos, {cards.cardWidth, cards.cardHeight});
    SceneObject* discard =
        Child("FaceUpCards", piles, kDiscardPos, {cards.cardWidth, cards.cardHeight});
    (void)pilesBack;
    // Needs drawPile to exist, and must come before the deck and the seats are linked, which take
    // the helper, the animation and the builder from it.
    v.kit = AddDeckCardKit(table, drawPile, {0, 0}, cards);
    v.kit.builder->cardScale = {kPileCardScale, kPileCardScale, 1};
    v.kit.animation->shuffleCardsScale = {kPileCardScale, kPileCardScale, 1};
    v.kit.animation->leftRightPosXGap = 110;
    v.kit.animation->cardYGap = 1;
    deck->mCardsHelper = v.kit.helper;
    deck->mCardsAnimation = v.kit.animation;
    deck->mCardBuilder = v.kit.builder;
    deck->mGameManager = game;
    deck->mFaceDownCardsHolderTrans = &drawPile->transform();
    deck->mFaceUpCardsHolderTrans = &discard->transform();
    deck->mCardScale = kPileCardScale;

    // The draw pile as a button over its cards, tappable during the human's turns.
    SceneObject* deckButton =
        Child("DrawPileButton", table, kDrawPilePos, {cards.cardWidth + 20, cards.cardHeight + 20});
    // Alpha 0 keeps the cards visible through the button while its image still gives it an area to
    // press, 20 wider and higher than a card.
    AddImage(deckButton, ui.whitePixel, false, true)->color = Color{1, 1, 1, 0};
    v.deckButton = deckButton->AddComponent<engine::Button>();
    v.deckButton->transition = engine::ButtonTransition::None;
    controls->mFaceDownDeckButton = v.deckButton;

    // The badge beside the discard pile: the pending draw or the named suit.
    SceneObject* badge = Child("CardsBadge", table, kBadgePos, {130, 130});
    AddImage(badge, art.badge);
    SceneObject* badgeSuit = Child("Suit", badge, {0, 0}, {74, 74});
    engine::Image* badgeImage = AddImage(badgeSuit, nullptr);
    badgeImage->preserveAspect = true;
    Text* badgeText = Label(badge, "Text", "", {0, 0}, {110, 80}, 52, Color{0.8f, 0.1f, 0.12f, 1});
    loop->mCardsBadgeCg = HiddenGroup(badge, false);
    // Starts at scale 0, the state HideCardsBadge leaves, so that the first ShowCardsBadge grows
    // it from nothing to 1.
    badge->transform().localScale = {0, 0, 1};
    loop->mCardBadgeSprite = badgeImage;
    loop->mCardBadgeText = badgeText;
    // The game loop looks these up by suit number, so they are added in the order of suitSymbols.
    for (const auto& sym : cards.suitSymbols) loop->mCardTypeISprite.push_back(sym);

    // The arrow that points at the draw pile when nothing can be played.
    SceneObject* drawArrow = Child("DrawArrow", table, kDrawArrowPos, {96, 96});
    AddImage(drawArrow, art.downArrow)->color = kGold;
    controls->mCardDrawArrowTrans = &drawArrow->transform();
    controls->mCardDrawArrowCg = ClearGroup(drawArrow);

    // The hands, over the piles.
    SceneObject* hands = Stretched("Hands", table);
    std::array<SceneObject*, 4> handHolders{};
    for (int s = 0; s < 4; ++s) {
        const auto at = static_cast<std::size_t>(s);
        // The hand holders are kept out of the seat widgets, which were made before the piles: as
        // children of a widget, the cards would be drawn under the piles.
        handHolders[at] = Child(engine::Cat("Hand", s), hands, PlaceOf(s, 4).hand, {0, 0});
        handHolders[at]->transform().localEulerAngles = {0, 0, PlaceOf(s, 4).turn};
    }

    // The human's controls above the hand, and the score of the hand.
    SceneObject* buttons = Stretched("Controls", table);
    v.drawButton =
        AddFadingPillButton(buttons, "DrawButton", ui.blueButton, "DRAW", {-120, -420}, {250, 100});
    // Shares the exact place of the draw button, so the two must not show at the same time.
    v.pickupButton = AddFadingPillButton(buttons, "PickupButton", ui.redButton, "Pickup 2",
                                         {-120, -420}, {250, 100});
    // Room between it and the score plate on its right.
    v.lastCardButton = AddFadingPillButton(buttons, "LastCardButton", ui.greenButton, "ONE CARD",
                                           {155, -420}, {270, 100});
    controls->mCardDrawButtonCg = v.drawButton->gameObject().GetComponent<CanvasGroup>();
    controls->mPickupCardsButtonCg = v.pickupButton->gameObject().GetComponent<CanvasGroup>();
    controls->mLastCardButtonCg = v.lastCardButton->gameObject().GetComponent<CanvasGroup>();
    for (engine::Text* t : v.pickupButton->gameObject().GetComponentsInChildren<engine::Text>()) {
        controls->mPickupCardsText = t;
    }
    const Plate score = TextPlate(buttons, "ScoreLabel", ScoreText(0), {425, -430}, {210, 72}, 36,
                                  kCream, PlateStyle({20, 10}, Label, art.pill, kPlate));
    v.scoreboardButton = AddPillButton(buttons, "ScoreboardButton", ui.blueButton, "SCORES",
                                       kScoreboardButtonPos, {220, 90});

    BuildSuitPicker(v, table, controls);
    engine::Image* toastImage = nullptr;
    controls->mCardTypeSelectedToast = BuildSuitToast(table, &toastImage);
    controls->mSelectedCardTypeImage = toastImage;
    Commons::ToastPanelManager* penaltyToast = Commons::BuildToast(table);
    // Raised to y 760 to keep clear of the suit toast at 330, and left alone if the toast has no
    // holder group.
    if (engine::CanvasGroup* cg = penaltyToast->mToastHolderCg.get())
        cg->transform().anchoredPosition = {0, 760};
    penalty->mPenaltyCardPickUpToast = penaltyToast;
    BuildScoreboard(v, table, bridge);
    engine::Handle<ScoreboardManager> bh(bridge);
    OnPress(*v.scoreboardButton, bh, &ScoreboardManager::OnScoreboardButtonClick);

    // The seats' components.
    for (int s = 0; s < 4; ++s) {
        const auto at = static_cast<std::size_t>(s);
        PlayerAndAI* seat = nullptr;
        if (s == 0) {
            auto* human = seatRoots[at]->AddComponent<Player>();
            human->mPlayerUIManager = controls;
            human->mScoreCountText = score.text;
            human->mCardScale = kHumanCardScale;
            human->mCardSpacing = 220;
            human->mMaxCurveAngle = 11;
            v.human = human;
            seat = human;
        } else {
            auto* bot = seatRoots[at]->AddComponent<AI>();
            bot->mCardScale = kBotCardScale;
            bot->mCardSpacing = 110;
            bot->mMaxCurveAngle = 20;
            seat = bot;
        }
        seat->mPlayerIndex = s;
        seat->mGameManager = game;
        seat->mPlayerProfile = v.profiles[at];
        seat->mCardsAnimation = v.kit.animation;
        seat->mCardBuilder = v.kit.builder;
        seat->mCardsManager = deck;
        seat->mGameLoop = loop;
        seat->mCardsHolderTrans = &handHolders[at]->transform();
        seat->mBlockIndicationHolderCg = blocks[at];
        seat->mCardCountText = counts[at];
        v.seats[at] = seat;
        // Pushed in seat order, so that the place in mAllPlayers equals mPlayerIndex.
        game->mAllPlayers.push_back(seat);
    }
    engine::Handle<Player> hh(v.human);
    OnPress(*v.drawButton, hh, &Player::OnDrawButtonClick);
    // The pile and the draw button run the same handler, so a tap on either is the same request to
    // draw.
    OnPress(*v.deckButton, hh, &Player::OnDrawButtonClick);
    engine::Handle<PlayerUIManager> ch(controls);
    OnPress(*v.pickupButton, ch, &PlayerUIManager::OnCardPickupButtonClick);
    OnPress(*v.lastCardButton, ch, &PlayerUIManager::OnLastCardButtonClick);

    // The arrays are captured by value, as they are locals and the function outlives this build.
    // It only moves things and hides none: with a count of 2, seats 1, 2 and 3 all get the top
    // place.
    game->mArrangeSeats = [seatRoots, handHolders, counts](int count) {
        for (int s = 0; s < 4; ++s) {
            const auto at = static_cast<std::size_t>(s);
            // The widget's x also decides the side of the count plate: 425 and 400 are above 200
            // and put it at -88, while 0, -400, -420 and -425 put it at 88.
            const SeatPlace place = PlaceOf(s, count);
            seatRoots[at]->transform().anchoredPosition = place.widget;
            // The count sits on the avatar's side towards the middle of the table.
            if (engine::SceneObject* plate = counts[at]->gameObject().parent())
                plate->transform().anchoredPosition = {place.widget.x > 200 ? -88.0f : 88.0f, 70};
            handHolders[at]->transform().anchoredPosition = place.hand;
            handHolders[at]->transform().localEulerAngles = {0, 0, place.turn};
        }
    };
    game->mCardsManager = deck;
    game->mGameLoop = loop;
    game->mScoreboardManager = bridge;
    game->mGameOverPvpDataHolder = pvp;
    loop->mGameManager = game;
    loop->mUIManager = arrows;
    loop->mCardsManager = deck;
    loop->mPenaltyManager = penalty;
    loop->mPlayerUIManager = controls;
    penalty->mGameManager = game;
    penalty->mCardsManager = deck;
    bridge->mGameManager = game;
    bridge->mGameOverPvpDataHolder = pvp;
    controls->mGameLoop = loop;
    controls->mPlayer = v.human;
    // Matches the heading that BuildScoreboard puts over the third column, so both name the score
    // alike.
    pvp->mScoreboardLastColumnName = "Points";
    pvp->mIsScoreboardGameEnd = true;
    return v;
}

}  // namespace CrazyEights
