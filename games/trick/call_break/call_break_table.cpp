/*
 * Builds the whole Call Break table in code and wires its components to each other. Layers are
 * created from back to front, since a later sibling is drawn over an earlier one: seats, cards,
 * hand, played cards, controls, bid panel, scoreboard. The game manager is made first with empty
 * references, and the steps after it fill them in as the pieces come to exist; the seats'
 * components come last because they need nearly everything else. Lists that hold one entry per
 * seat are filled in seat order, so a seat's number is its index in them.
 */
#include "games/trick/call_break/call_break_table.h"

#include <string>

#include "card_kit/card_art.h"
#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "games/trick/call_break/ai.h"
#include "games/trick/call_break/call_break_art.h"
#include "games/trick/call_break/game_animations.h"
#include "games/trick/call_break/game_manager.h"
#include "games/trick/call_break/player.h"
#include "games/trick/call_break/player_bid_manager.h"
#include "games/trick/call_break/scoreboard_manager.h"
#include "shell/art/ui_art.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/table/card_game_profile_setter.h"
#include "shell/table/profile_widgets.h"
#include "shell/table/table_kit.h"
#include "shell/table/table_seating.h"
#include "shell/table/table_widgets.h"

namespace CallBreak {
namespace {

using namespace Commons::TableKit;

const Color kBadge{0.07f, 0.09f, 0.13f, 0.85f};
const LabelMaker Label{14};

// Places on the 1080 x 1920 portrait table, from its centre. Seat 0 is the human at the bottom;
// play goes 0, 3, 2, 1: left, top, right, clockwise round the table.
const Vec2 kSeatPos[4] = {{-405, -355}, {405, 150}, {0, 585}, {-405, 150}};
// Side seats have their label 160 below the seat's centre (150 to -10); the bottom and top seats
// have it to the right, by 190 and 185, where it stays clear of the hand and the played cards.
const Vec2 kTrickLabelPos[4] = {{-215, -380}, {405, -10}, {185, 600}, {-405, -10}};
// A cross around the point (0, 10), with each card on the side of the seat that played it: 195
// away up and down, 185 to the left and right.
const Vec2 kPlayedPos[4] = {{0, -185}, {185, 10}, {0, 205}, {-185, 10}};
const float kPlayedTilt[4] = {0, -7, 4, 7};
const Vec2 kFanCentre{0, -665};
const Vec2 kTitlePos{0, 855};
const Vec2 kScoreboardButtonPos{400, 715};
constexpr float kSeatScale = 0.8f;
constexpr float kHandCardScale = 1.25f;

// A dark pill with a small caption over its number: a seat's tricks won and bid.
Text* TrickLabel(SceneObject* parent, int seat, Vec2 pos) {
    const Plate plate =
        TextPlate(parent, engine::Cat("TrickLabel", seat), "0", pos, {170, 92}, 40, kGold,
                  PlateStyle({24, 12}, Label, CallBreakArt::Get().pill, kBadge));
    // Number and caption share a plate 92 high, which reaches 46 either way from its centre. The
    // number's box is moved down to span -37 to 9, and the caption above it spans 7 to 37.
    plate.text->transform().anchoredPosition = {0, -14};
    plate.text->transform().sizeDelta = {150, 46};
    Label(plate.root, "Caption", "TRICKS", {0, 22}, {140, 30}, 24, Color{1, 1, 1, 0.75f});
    return plate.text;
}

// A full-screen dim layer that takes the taps meant for the table under it, hidden.
CanvasGroup* Backdrop(SceneObject* parent, const std::string& name, float opacity) {
    SceneObject* o = Stretched(name, parent);
    // The darkness lies in the image's colour, which leaves the group's alpha free to show and
    // hide the layer.
    AddImage(o, Commons::UiArt::Get().whitePixel, false, true)->color = Color{0, 0, 0, opacity};
    return HiddenGroup(o);
}

// Lays out the panel and stores its parts in PlayerBidManager. The backdrop is made before the
// card, so it lies behind the card and dims only what is under both. The panel's player is not set
// here, since that component does not exist yet.
void BuildBidPanel(CallBreakTable& v, SceneObject* table) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    SceneObject* layer = Stretched("BidPanel", table);
    auto* panel = layer->AddComponent<PlayerBidManager>();
    panel->background = Backdrop(layer, "BidBackdrop", 0.45f);
    Text* titleText = nullptr;
    // Over the human's hand, below the side seats and their trick labels, so the bots' bids
    // stay in sight while the human bids.
    panel->shownY = -430;
    // Starts at the hidden height. When shown at -430, its 640 units reach from -750 to -110,
    // while the side seats' trick labels end at -10 - 46 = -56.
    SceneObject* card = Commons::PopupCard(layer, "BidContent", {0, panel->hiddenY}, {940, 640},
                                           "YOUR BID", &titleText);
    panel->contentHolder = &card->transform();
    panel->contentGroup = card->AddComponent<CanvasGroup>();
    Label(card, "Question", "How many tricks will you take?", {0, 140}, {840, 60}, 44, kInk);
    panel->greenSprite = ui.greenButton;
    panel->redSprite = ui.redButton;
    for (int bid = 1; bid <= kMaxBid; ++bid) {
        // Seven in the upper row, six in the lower.
        const bool upper = bid <= 7;
        const int col = upper ? bid - 1 : bid - 8;
        // Centres each row on the card, with buttons 108 wide at steps of 118, so 10 is left
        // between them. In the upper row bid 1 lands at -354, bid 4 at 0 and bid 7 at 354; in the
        // lower row bid 8 lands at -295 and bid 13 at 295.
        const float x = upper ? (static_cast<float>(col) - 3.0f) * 118.0f
                              : (static_cast<float>(col) - 2.5f) * 118.0f;
        engine::Button* b =
            AddPillButton(card, engine::Cat("BidButton", bid), ui.redButton, std::to_string(bid),
                          {x, upper ? 40.0f : -80.0f}, {108, 108});
        // Added in bid order from 1, so the image of a bid is at index bid - 1.
        panel->bidImages.emplace_back(b->gameObject().GetComponent<Image>());
    }
    panel->hintButton =
        AddPillButton(card, "HintButton", ui.blueButton, "HINT", {-200, -225}, {320, 120});
    panel->confirmButton =
        AddPillButton(card, "BidConfirmButton", ui.greenButton, "BID", {200, -225}, {320, 120});
    // Switched off only after its parts are in place, so the table opens without the panel in
    // sight.
    card->SetActive(false);
    v.bidPanel = panel;
}

// Builds the board from four parts stacked in one panel: heads, round rows, totals and buttons.
// The board keeps the parts' transforms, while the row template and the total texts go to the game
// manager, so both components work on the same objects.
void BuildScoreboard(CallBreakTable& v, SceneObject* table, GameManager* game) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    SceneObject* layer = Stretched("Scoreboard", table);
    auto* board = layer->AddComponent<ScoreboardManager>();
    board->mGameManager = game;
    CanvasGroup* backdrop = Backdrop(layer, "ScoreboardBackdrop", 1.0f);
    backdrop->gameObject().GetComponent<Image>()->color = Color{0, 0, 0, 0.9f};
    engine::Handle<ScoreboardManager> bh(board);
    // The backdrop is itself a button, so a tap outside the panel reaches the board and not the
    // table below.
    backdrop->gameObject().AddComponent<engine::Button>()->onClick.AddListener([bh] {
        if (bh) bh->OnBackgroundClick();
    });
    board->mBackgroundDarkOverlayCg = backdrop;

    Text* titleText = nullptr;
    SceneObject* panel = Commons::PopupCard(layer, "ScoreboardPanel", {0, board->mHiddenY},
                                            {1010, 1490}, "SCOREBOARD", &titleText);
    board->mPanelHolderTrans = &panel->transform();
    // Columns: the four seats, then the round's name on the left.
    const float colX[5] = {-225, -15, 195, 395, -412};
    SceneObject* heads = Child("Heads", panel, {0, 0}, {960, 210});
    board->mHeadsTrans = &heads->transform();
    for (int s = 0; s < kSeatCount; ++s) {
        // Heads, row labels and totals take their x from the same colX entries, which keeps a
        // seat's scores under its head. A change to one column must go through that array.
        SceneObject* head = Child(engine::Cat("Head", s), heads, {colX[s], 0}, {240, 270});
        Commons::PlayerProfile* p = Commons::BuildSeatWidget(
            head, s, s == 0 ? Commons::ProfileType::Client : Commons::ProfileType::Bot);
        p->mIsSettingOwnProfile = false;
        p->transform().localScale = {0.7f, 0.7f, 1};
        board->mScoreboardPlayerProfiles.emplace_back(p);
    }
    // The rows' holder and its round-row template: one score per seat, then the round's name.
    SceneObject* rows = Child("Rounds", panel, {0, 0}, {960, 10});
    board->mRoundsTrans = &rows->transform();
    game->matchResultContentTransform = &rows->transform();
    const float rowHeight = board->mRowHeight;
    SceneObject* row = Child("RoundRow", rows, {0, 0}, {960, rowHeight});
    AddImage(row, ui.whitePixel)->color = Color{0.55f, 0.42f, 0.25f, 0.12f};
    // Columns 0 to 3 become Score0 to Score3, and column 4 becomes the Round label at the left
    // edge. The texts start empty, since this row is only a pattern.
    for (int c = 0; c < 5; ++c) {
        const bool seatColumn = c < kSeatCount;
        Label(row, seatColumn ? engine::Cat("Score", c) : std::string("Round"), "", {colX[c], 0},
              {180, rowHeight - 8}, 38, seatColumn ? kInk : Color{0.5f, 0.36f, 0.2f, 1});
    }
    // The template stays hidden under the rows' holder, so anything that walks the holder's
    // children meets it too.
    row->SetActive(false);
    game->roundListPr = &row->transform();

    SceneObject* totals = Child("Totals", panel, {0, 0}, {960, 76});
    board->mTotalsTrans = &totals->transform();
    AddImage(totals, CallBreakArt::Get().pill, true)->color = Color{0.18f, 0.12f, 0.07f, 0.9f};
    Label(totals, "Caption", "TOTAL", {colX[4], 0}, {150, 50}, 32, Color{1, 1, 1, 0.8f});
    for (int s = 0; s < kSeatCount; ++s) {
        // The totals start at 0 and are added in seat order, so index 2 is the top seat's sum.
        game->matchPointsSumTexts.emplace_back(
            Label(totals, engine::Cat("Total", s), "0", {colX[s], 0}, {180, 60}, 48, kGold));
    }
    SceneObject* buttons = Child("Buttons", panel, {0, 0}, {960, 140});
    board->mButtonsTrans = &buttons->transform();
    // The four parts were all made at the panel's centre and would lie on top of each other, so
    // this must come after the board has been given their transforms.
    board->FitRounds(kCallBreakRoundCount);

    // The buttons: next round alone, or play again and home together.
    engine::Button* next =
        AddPillButton(buttons, "NextRoundButton", ui.greenButton, "NEXT ROUND", {0, 0}, {420, 130});
    engine::Button* again = AddPillButton(buttons, "PlayAgainButton", ui.greenButton, "PLAY AGAIN",
                                          {-220, 0}, {400, 130});
    engine::Button* home =
        AddPillButton(buttons, "HomeButton", ui.blueButton, "LOBBY", {220, 0}, {400, 130});
    // The board starts with the next round button alone. That button spans -210 to 210 and would
    // overlap the other two, which span -420 to -20 and 20 to 420, so the pair must not be shown
    // together with it.
    again->gameObject().SetActive(false);
    home->gameObject().SetActive(false);
    OnPress(*next, bh, &ScoreboardManager::OnContinueButtonClick);
    OnPress(*again, bh, &ScoreboardManager::OnPlayAgainButtonCLick);
    OnPress(*home, bh, &ScoreboardManager::OnHomeButtonClick);
    board->mNextHandButton = next;
    board->mNextHandButtonGo = &next->gameObject();
    board->mPlayAgainButtonGo = &again->gameObject();
    board->mHomeButtonGo = &home->gameObject();
    v.nextRoundButton = next;
    v.playAgainButton = again;
    v.homeButton = home;
    v.scoreboard = board;
}

}  // namespace

// Returns the pieces in a CallBreakTable for the scene to use; the objects themselves belong to
// the tree under root.
CallBreakTable BuildCallBreakTable(SceneObject* root) {
    CallBreakTable v;
    v.root = root;
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const Commons::CardArt& cards = Commons::CardArt::Get();
    const CallBreakArt& art = CallBreakArt::Get();

    const auto [table, managers] = BuildTableFrame(root, engine::kPortraitCanvas);
    auto* game = managers->AddComponent<GameManager>();
    auto* anim = managers->AddComponent<GameAnimations>();
    v.game = game;
    v.animations = anim;
    game->gameAnimations = anim;
    game->callbreakNameSprite = art.callBreakTitle;
    game->callbridgeNameSprite = art.callBridgeTitle;
    game->minPlayerCardDur = 0.05f;
    game->maxPlayerCardDur = 0.3f;

    SceneObject* title = Child("Title", table, kTitlePos, {440, 95});
    v.title = AddImage(title, art.callBreakTitle);
    v.title->preserveAspect = true;
    game->mBoardGameNameImage = v.title;

    // Seats: the widget, the point its cards fly to and from, the trick label, the emoji place.
    const Commons::TableSeating seating = Commons::AddTableSeating(table, managers);
    SceneObject* seats = seating.layer;
    std::array<SceneObject*, 4> seatRoots{};
    std::array<SceneObject*, 4> cardPoints{};
    for (int s = 0; s < kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        SceneObject* seat = nullptr;
        // Add returns the profile widget and also gives back the seat's own object, which later
        // receives the Player or AI component.
        v.profiles[at] = seating.Add(s, kSeatPos[at], kSeatScale, &seat);
        seatRoots[at] = seat;
        // A child of the seat, so the point where cards fly to moves along with the seat.
        cardPoints[at] = Child("CardPoint", seat, {0, 24}, {0, 0});
        v.trickLabels[at] = TrickLabel(seats, s, kTrickLabelPos[at]);
    }

    // The card layer with the kit: the deck lies at its centre, bots' cards pass through it.
    SceneObject* cardLayer = Stretched("Cards", table);
    SceneObject* deckAnchor = Child("DeckAnchor", cardLayer, {0, 0}, {0, 0});
    v.kit = AddTableCardKit(table, cardLayer->transform(), deckAnchor->transform(), cards);
    v.kit.animation->leftRightPosXGap = 170;
    game->cardBuilder = v.kit.builder;
    game->cardsHelper = v.kit.helper;
    game->cardsAnimation = v.kit.animation;
    game->deckParentTransform = &cardLayer->transform();

    // The human's hand over the card layer, and the played cards over both.
    SceneObject* hand = Stretched("Hand", table);
    SceneObject* centre = Child("HandCentre", hand, kFanCentre, {0, 0});
    SceneObject* boardLayer = Stretched("Board", table);
    std::array<SceneObject*, 4> played{};
    for (int s = 0; s < kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        // An empty place as large as a card and turned by the seat's tilt in degrees: -7 for the
        // right seat, 7 for the left, none for the human.
        played[at] = Child(engine::Cat("Played", s), boardLayer, kPlayedPos[at],
                           {cards.cardWidth, cards.cardHeight});
        played[at]->transform().localEulerAngles = {0, 0, kPlayedTilt[at]};
    }

    Commons::BuildClientTurnPointer(table, {0, -440});

    // The table's scoreboard button.
    SceneObject* controls = Stretched("Controls", table);
    v.scoreboardButton = AddPillButton(controls, "ScoreboardButton", ui.blueButton, "SCORES",
                                       kScoreboardButtonPos, {230, 96});

    // Both come after the controls, so an open panel also covers the scores button.
    BuildBidPanel(v, table);
    BuildScoreboard(v, table, game);
    game->mScoreboardManager = v.scoreboard;
    engine::Handle<ScoreboardManager> bh(v.scoreboard);
    OnPress(*v.scoreboardButton, bh, &ScoreboardManager::OnScoreboardButtonClick);

    // The seats' components.
    for (int s = 0; s < kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        PlayerAndAI* seat = nullptr;
        // Seat 0 becomes the human and the rest become bots. The human's cards belong to the hand
        // layer and are held at 1.25 scale around the fan's centre, while the bots' cards belong
        // to the card layer. From here on both kinds are handled through their common base.
        if (s == 0) {
            auto* human = seatRoots[at]->AddComponent<Player>();
            human->cardBuilder = v.kit.builder;
            human->centerTrans = &centre->transform();
            human->playerCardLocalScale = {kHandCardScale, kHandCardScale, 1};
            human->playerCardTransform = &hand->transform();
            v.human = human;
            seat = human;
        } else {
            auto* bot = seatRoots[at]->AddComponent<AI>();
            bot->playerCardTransform = &cardLayer->transform();
            seat = bot;
        }
        seat->seatIndex = s;
        seat->gameManager = game;
        seat->mPlayerProfile = v.profiles[at];
        seat->playerWinCountText = v.trickLabels[at];
        seat->cardsAnimation = v.kit.animation;
        v.seats[at] = seat;
        // This and the lists below are only appended to, so the loop must run from seat 0 upwards
        // and add one entry to each list per seat.
        game->playerScripts.push_back(seat);
        game->playerGoList.emplace_back(seatRoots[at]);
        // Must name the same layer as the seat's playerCardTransform above, because the animations
        // and the seat handle the same cards.
        anim->playerPositionTransforms.emplace_back(s == 0 ? &hand->transform()
                                                           : &cardLayer->transform());
        anim->playersInitCardPositionTransforms.emplace_back(&cardPoints[at]->transform());
        anim->playerPlayedCardsPositionTransforms.emplace_back(&played[at]->transform());
        v.scoreboard->mPlayerProfiles.emplace_back(v.profiles[at]);
    }
    // Possible only now, since the Player was added in the loop above, after the panel had been
    // built.
    v.bidPanel->player = v.human;

    anim->cardBuilder = v.kit.builder;
    anim->cardsAnimation = v.kit.animation;
    anim->gameManager = game;
    anim->deckParentTransform = &cardLayer->transform();
    anim->cardToAiDur = 0.3f;
    anim->cardsToWinningCardMoveDur = 0.5f;
    anim->winningCardSizeChangeDur = 0.15f;
    anim->winningCardToAvatarDur = 0.35f;
    anim->winningCardSizeDecreaseDur = 0.2f;
    return v;
}

}  // namespace CallBreak
