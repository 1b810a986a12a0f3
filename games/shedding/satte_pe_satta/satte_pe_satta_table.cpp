/*
 * Builds the table as one tree of objects and wires the components together by setting their
 * fields. The layers are made from back to front, so the order of the calls decides what covers
 * what: rows, bot hands, cards, the human's hand, controls, panels. The flow components sit
 * together on the managers object. The seats' components come last, because they take the loop,
 * the rows, the card builder and the profiles made before them. Lists are filled in index order,
 * so a place in a list is also the seat, suit or rank number.
 */
#include "games/shedding/satte_pe_satta/satte_pe_satta_table.h"

#include <string>

#include "card_kit/card_art.h"
#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/ui/canvas.h"
#include "games/shedding/satte_pe_satta/ai.h"
#include "games/shedding/satte_pe_satta/deck_manager.h"
#include "games/shedding/satte_pe_satta/game_loop.h"
#include "games/shedding/satte_pe_satta/game_manager.h"
#include "games/shedding/satte_pe_satta/player.h"
#include "games/shedding/satte_pe_satta/satte_pe_satta_art.h"
#include "games/shedding/satte_pe_satta/scoreboard_manager.h"
#include "games/shedding/satte_pe_satta/suit_stack_manager.h"
#include "shell/art/ui_art.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/table/card_game_profile_setter.h"
#include "shell/table/profile_widgets.h"
#include "shell/table/table_card_layer.h"
#include "shell/table/table_kit.h"
#include "shell/table/table_seating.h"
#include "shell/table/table_widgets.h"

namespace SattePeSatta {
namespace {

using namespace Commons::TableKit;

// Places on the 1080 x 1920 portrait table, from its centre. Seat 0 is the human at the bottom;
// turns go 0, 1, 2, 3: left, top, right, clockwise round the table.
const Vec2 kSeatPos[4] = {{-420, -420}, {-405, 340}, {0, 705}, {405, 340}};
// Seats 0, 1 and 3 have the plate about 150 below their widget. Seat 2 sits near the top edge, so
// its plate goes 265 to the right and its fan 265 to the left.
const Vec2 kInfoPos[4] = {{-420, -565}, {-405, 190}, {265, 705}, {405, 190}};
// For seats 1 and 3 the fan is centred 135 below the plate; entry 0 is the human's fan, near the
// bottom edge at -960.
const Vec2 kFanPos[4] = {{0, -690}, {-405, 55}, {-265, 700}, {405, 55}};
// Indexed by suit number and 185 apart, so spades (0) are at the top and diamonds (3) at the
// bottom.
constexpr float kRowY[4] = {400, 215, 30, -155};
// Close to the middle of the four rows, which is (400 - 155) / 2 = 122.5.
const Vec2 kDeckPos{0, 120};
constexpr float kSeatScale = 0.75f;
// The human's cards are nearly three times the size of a bot's: 1.15 / 0.4 is about 2.9.
constexpr float kHandCardScale = 1.15f;
constexpr float kBotCardScale = 0.4f;
// Shrinks the whole row with its places, so the gap of 160 comes out as 128 on the table.
constexpr float kRowScale = 0.8f;
// A row's places in its own (unscaled) units: lower cards left, higher right.
constexpr float kRowPlaceGap = 160;
const Color kPlateInk{1, 1, 1, 0.72f};

const LabelMaker kLabel{14};
const LabelMaker kFeltLabel{14, 3};

// A dark pill with the seat's cards in hand and its running total.
void InfoPlate(SceneObject* parent, int seat, Vec2 pos, PlayerAndAI& s) {
    SceneObject* o = Child(engine::Cat("SeatInfo", seat), parent, pos, {236, 74});
    AddImage(o, SattePeSattaArt::Get().pill, true)->color = Color{0.07f, 0.09f, 0.13f, 0.85f};
    kLabel(o, "CardsCaption", "CARDS", {-56, 17}, {110, 26}, 20, kPlateInk);
    // This text and the total's go into the seat's own fields; the captions are fixed and not
    // kept.
    s.mCardCountText = kLabel(o, "CardCount", "0", {-56, -12}, {110, 40}, 34, kCream);
    kLabel(o, "TotalCaption", "TOTAL", {56, 17}, {110, 26}, 20, kPlateInk);
    s.mTotalScoreCountText = kLabel(o, "TotalCount", "0", {56, -12}, {110, 40}, 34, kGold);
}

// One suit's row: a faint panel with the suit's symbol where its seven goes, and the three
// places; hidden until a round is dealt.
SuitStackManager* BuildRow(SceneObject* parent, SceneObject* managers, int suit) {
    const Commons::CardArt& cards = Commons::CardArt::Get();
    static const char* const kNames[4] = {"Spades", "Hearts", "Clubs", "Diamonds"};
    // The outer cards span 2 * 160 plus one card width, and the panel is 3 * 160 + 60 plus one
    // card width, which leaves 110 free at each side.
    SceneObject* row = Child(engine::Cat("Row", kNames[suit]), parent, {0, kRowY[suit]},
                             {3 * kRowPlaceGap + cards.cardWidth + 60, cards.cardHeight + 20});
    row->transform().localScale = {kRowScale, kRowScale, 1};
    AddImage(row, SattePeSattaArt::Get().pill, true)->color = Color{0, 0, 0, 0.2f};
    // The component goes on the managers object, not on the row, so all four share one object and
    // are told apart by mCardType.
    auto* m = managers->AddComponent<SuitStackManager>();
    // The cast holds because suit counts in CardType's order, Spade 0 to Diamond 3. kNames, kRowY
    // and suitSymbols are read with the same number and must keep that order.
    m->mCardType = static_cast<Commons::CardType>(suit);
    m->mSuitHolderCg = row->AddComponent<CanvasGroup>();
    // Lets taps pass through the row's pictures.
    m->mSuitHolderCg->blocksRaycasts = false;
    // In the order bottom, centre, top, so index 1 is the seven's place.
    const float xs[3] = {-kRowPlaceGap, 0, kRowPlaceGap};
    for (int p = 0; p < 3; ++p) {
        // A dim slot with the suit's symbol marks each place until a card covers it.
        SceneObject* slot = Child(engine::Cat("Slot", p), row, {xs[p], 0},
                                  {cards.cardWidth - 6, cards.cardHeight - 6});
        // The middle slot is drawn stronger than its neighbours and alone gets a 7, since a row
        // can only be opened there.
        AddImage(slot, SattePeSattaArt::Get().pill, true)->color =
            Color{1, 1, 1, p == 1 ? 0.14f : 0.06f};
        SceneObject* icon = Child("Suit", slot, {0, 0}, {64, 64});
        Image* symbol = AddImage(icon, cards.suitSymbols[static_cast<std::size_t>(suit)]);
        symbol->preserveAspect = true;
        symbol->color = Color{1, 1, 1, p == 1 ? 0.5f : 0.2f};
        if (p == 1) kFeltLabel(slot, "Seven", "7", {0, -64}, {80, 50}, 44, kCream.WithAlpha(0.6f));
    }
    // Objects without size or picture that mark where cards belong. As children of the row they
    // follow its position and scale.
    SceneObject* bottom = Child("BottomPlace", row, {xs[0], 0}, {0, 0});
    SceneObject* centre = Child("CenterPlace", row, {xs[1], 0}, {0, 0});
    SceneObject* top = Child("TopPlace", row, {xs[2], 0}, {0, 0});
    m->mBottomCardPosTrans = &bottom->transform();
    m->mCenterCardPosTrans = &centre->transform();
    m->mTopCardPosTrans = &top->transform();
    return m;
}

// Makes the panel and shares out its parts: the texts, widgets and backgrounds go to the board,
// which fills them later, and the buttons go to v for the caller. The rows stand for ranks and not
// for seats, so which seat a row shows can change with every round.
SceneObject* BuildScoreboard(SattePeSattaTable& v, SceneObject* panels, ScoreboardManager* board) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    SceneObject* panel = BuildTablePanel(panels, "SCORES", {960, 1120}, {0, 40});
    panel->name = "ScoreboardPanel";
    // BuildTablePanel must have put a CanvasGroup on the panel: the board opens, closes and tests
    // the panel through this handle.
    board->mPanelHolderCg = panel->GetComponent<CanvasGroup>();
    board->mRoundText =
        kLabel(panel, "RoundText", "", {0, 395}, {860, 50}, 36, Color{0.5f, 0.36f, 0.2f, 1});
    kLabel(panel, "RankCaption", "RANK", {-370, 335}, {140, 36}, 26, kInk);
    kLabel(panel, "PlayerCaption", "PLAYER", {-130, 335}, {300, 36}, 26, kInk);
    kLabel(panel, "TotalCaption", "CARD POINTS", {290, 335}, {280, 36}, 26, kInk);
    board->mClientPlayerBackgroundSprite = SattePeSattaArt::Get().clientRow;
    board->mOtherPlayerBackgroundSprite = SattePeSattaArt::Get().otherRow;
    for (int r = 0; r < 4; ++r) {
        // The rows run from 225 down to -255 in steps of 160; at 146 high they leave gaps of 14.
        const float y = 225.0f - 160.0f * static_cast<float>(r);
        SceneObject* row = Child(engine::Cat("RankRow", r), panel, {0, y}, {860, 146});
        // Starts with the bots' background; SetRow puts the human's on whichever row seat 0
        // reaches.
        Image* bg = AddImage(row, SattePeSattaArt::Get().otherRow, true);
        board->mRankIHolderBackground.emplace_back(bg);
        kLabel(row, "Rank", engine::Cat("0", r + 1, "."), {-370, 0}, {120, 70}, 52, kInk);
        SceneObject* seat = Child("Seat", row, {-150, -4}, {240, 270});
        seat->transform().localScale = {0.52f, 0.52f, 1};
        // The profile type follows the starting order, where row 0 shows seat 0. SetRow later
        // gives the widget the data of the seat that holds this rank.
        Commons::PlayerProfile* widget = Commons::BuildSeatWidget(
            seat, r, r == 0 ? Commons::ProfileType::Client : Commons::ProfileType::Bot);
        widget->mIsSettingOwnProfile = false;
        board->mRankIPlayerProfiles.emplace_back(widget);
        board->mRankIScoreCountText.emplace_back(
            kLabel(row, "Total", "0", {290, 0}, {240, 80}, 60, kInk));
    }
    // The four buttons overlap: two share the centre and the other two reach into it from the
    // sides. ShowButtons must therefore show only NEXT ROUND, only CONTINUE, or the pair LOBBY and
    // PLAY AGAIN.
    v.nextRoundButton = AddPillButton(panel, "NextRoundButton", ui.greenButton, "NEXT ROUND",
                                      {0, -430}, {440, 124});
    v.continueButton =
        AddPillButton(panel, "ContinueButton", ui.blueButton, "CONTINUE", {0, -430}, {440, 124});
    v.lobbyButton =
        AddPillButton(panel, "LobbyButton", ui.blueButton, "LOBBY", {-215, -430}, {390, 124});
    v.playAgainButton = AddPillButton(panel, "PlayAgainButton", ui.greenButton, "PLAY AGAIN",
                                      {215, -430}, {390, 124});
    // The board switches whole objects on and off, so it gets the buttons' objects and not the
    // Button components.
    board->mNextRoundButtonGo = &v.nextRoundButton->gameObject();
    board->mContinueButtonGo = &v.continueButton->gameObject();
    board->mLobbyButtonGo = &v.lobbyButton->gameObject();
    board->mPlayAgainButtonGo = &v.playAgainButton->gameObject();
    engine::Handle<ScoreboardManager> h(board);
    OnPress(*v.nextRoundButton, h, &ScoreboardManager::OnNextRoundButtonClick);
    OnPress(*v.continueButton, h, &ScoreboardManager::OnContinueButtonClick);
    OnPress(*v.lobbyButton, h, &ScoreboardManager::OnLobbyButtonClick);
    OnPress(*v.playAgainButton, h, &ScoreboardManager::OnPlayAgainButtonClick);
    return panel;
}

}  // namespace

// The pointers in the result lead to objects under root and do not own them, so they are good only
// while that tree exists.
SattePeSattaTable BuildSattePeSattaTable(SceneObject* root) {
    SattePeSattaTable v;
    v.root = root;
    // The scene builder has already added a canvas; a root that comes without one gets it here,
    // and no root gets a second.
    if (!root->GetComponent<engine::Canvas>())
        root->AddComponent<engine::Canvas>()->referenceResolution = engine::kPortraitCanvas;
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const Commons::CardArt& cards = Commons::CardArt::Get();
    // What is drawn goes under table, while the components that run the game go onto managers.
    const auto [table, managers] = BuildTableFrame(root, engine::kPortraitCanvas);

    // The seats' widgets and their emoji places.
    const Commons::TableSeating seating = Commons::AddTableSeating(table, managers);
    SceneObject* seats = seating.layer;
    for (int s = 0; s < 4; ++s) {
        const auto at = static_cast<std::size_t>(s);
        SceneObject* seat = nullptr;
        v.profiles[at] = seating.Add(s, kSeatPos[at], kSeatScale, &seat);
    }

    // The suit rows, under the cards that fly onto them.
    SceneObject* rowLayer = Stretched("Rows", table);
    auto* rows = managers->AddComponent<SuitStacksManager>();
    // Filled in suit order, so index 1 is the hearts row.
    for (int suit = 0; suit < 4; ++suit)
        rows->mSuitIStackManager.emplace_back(BuildRow(rowLayer, managers, suit));
    v.rows = rows;

    // The card layer with the kit; the deck lies in the middle for the shuffle.
    SceneObject* botFans = Stretched("BotHands", table);
    SceneObject* cardLayer = Stretched("Cards", table);
    v.kit = AddDeckCardKit(table, cardLayer, kDeckPos, cards);
    // Made after the card layer, so the human's fan lies over the cards there.
    SceneObject* hand = Stretched("Hand", table);

    auto* game = managers->AddComponent<GameManager>();
    auto* loop = managers->AddComponent<GameLoop>();
    auto* deck = managers->AddComponent<DeckManager>();
    // The kit has to be built by now, as the deck manager takes its helper from it.
    deck->mCardsHelper = v.kit.helper;
    v.game = game;
    v.loop = loop;
    v.deck = deck;

    // The human's controls: the instruction bubble, the Pass button and the scores button.
    SceneObject* controls = Stretched("Controls", table);
    Plate bubble = TextPlate(controls, "TurnInstruction", "", {0, -330}, {620, 78}, 34, kCream);
    // The bubble and the Pass button both start hidden. Their groups go to the human's Player
    // below, the one seat that has such controls.
    CanvasGroup* bubbleCg = HiddenGroup(bubble.root, false);
    engine::Button* pass =
        AddPillButton(controls, "PassButton", ui.redButton, "PASS", {0, -455}, {280, 104});
    CanvasGroup* passCg = HiddenGroup(&pass->gameObject());
    v.passButton = pass;
    v.scoresButton =
        AddPillButton(controls, "ScoresButton", ui.blueButton, "SCORES", {405, -430}, {220, 92});

    // The scoreboard over a dark overlay.
    SceneObject* panels = Stretched("Panels", table);
    auto* scoreboard = managers->AddComponent<ScoreboardManager>();
    v.scoreboard = scoreboard;
    SceneObject* scoreboardPanel = BuildScoreboard(v, panels, scoreboard);
    // Needs the finished panel, so it follows BuildScoreboard. The board's TogglePanel goes
    // through the panel animations.
    Commons::BuildPanelAnimations(panels, {scoreboardPanel});
    engine::Handle<ScoreboardManager> board(scoreboard);
    OnPress(*v.scoresButton, board, &ScoreboardManager::OnScoreboardButtonClick);

    // The seats' components.
    for (int s = 0; s < 4; ++s) {
        const auto at = static_cast<std::size_t>(s);
        // Player and AI are both held through this shared base. The branches set what differs, and
        // the lines after them set what every seat needs.
        PlayerAndAI* seat = nullptr;
        if (s == 0) {
            // The human's fan has its own centre object, because Player sits on the layer that
            // fills the table.
            SceneObject* centre = Child("HandCentre", hand, kFanPos[0], {0, 0});
            auto* human = hand->AddComponent<Player>();
            human->mCenterTrans = &centre->transform();
            human->mCardScale = {kHandCardScale, kHandCardScale, 1};
            // A wider fan than the default, so each card's corner shows.
            human->mCurveAngleOffset = 20;
            human->mPlayableCardYPos = 36;
            human->mTurnInstructionHolderCg = bubbleCg;
            human->mTurnInstructionText = bubble.text;
            human->mPassButtonCg = passCg;
            // The first text suits the wait for the seven of hearts, the second the turns after
            // it.
            human->mInitialTurnInstruction = "The 7 of Hearts opens the round";
            human->mNormalTurnInstruction = "Lay a 7, or the next card up or down a row";
            engine::Handle<Player> h(human);
            OnPress(*pass, h, &Player::OnPassButtonClick);
            v.human = human;
            seat = human;
        } else {
            // A bot's AI sits on the centre of its own fan, so one object serves as both.
            SceneObject* centre = Child(engine::Cat("BotHand", s), botFans, kFanPos[at], {0, 0});
            auto* bot = centre->AddComponent<AI>();
            bot->mCenterTrans = &centre->transform();
            bot->mCardScale = {kBotCardScale, kBotCardScale, 1};
            bot->mCurveAngleOffset = 16;
            bot->mCurveRadiusMultiplier = 2.5f;
            seat = bot;
        }
        seat->mPlayerIndex = s;
        seat->mPlayerProfile = v.profiles[at];
        seat->mGameLoop = loop;
        seat->mSuitStacksManager = rows;
        seat->mCardBuilder = v.kit.builder;
        InfoPlate(seats, s, kInfoPos[at], *seat);
        v.seats[at] = seat;
        // Seats are added in the order 0 to 3, here and in mGameplayPlayerProfiles. The scoreboard
        // looks up both by seat number, so another order would put totals beside the wrong names.
        game->mAllPlayers.emplace_back(seat);
        scoreboard->mGameplayPlayerProfiles.emplace_back(v.profiles[at]);
    }
    // The link back is not set here: the scoreboard finds the game manager through
    // GameManager::Instance.
    game->mScoreboardManager = scoreboard;
    return v;
}

}  // namespace SattePeSatta
