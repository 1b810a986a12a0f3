/*
 * Builds the whole table in code and connects its parts. BuildTableView creates the backdrop,
 * piles, card layer, hands, seats, buttons and end board under one root, adds the manager
 * components to a single object, and sets the references between them by hand. The order matters:
 * the card kit needs the card layer and deck anchor, and the labels, buttons and input need the
 * human player that the seat loop creates. The returned TableView keeps pointers to the main
 * parts, and PlaceSeats uses it later to move the bots to suit the number of players.
 */
#include "games/rummy/indian_rummy/table_view.h"

#include <string>

#include "card_kit/card_art.h"
#include "card_kit/card_template.h"
#include "engine/ui/canvas.h"
#include "games/rummy/indian_rummy/ai.h"
#include "games/rummy/indian_rummy/board_cards_manager.h"
#include "games/rummy/indian_rummy/card_combos_manager.h"
#include "games/rummy/indian_rummy/game_manager.h"
#include "games/rummy/indian_rummy/indian_rummy_art.h"
#include "games/rummy/indian_rummy/input_handler.h"
#include "games/rummy/indian_rummy/player.h"
#include "games/rummy/indian_rummy/player_ui_manager.h"
#include "games/rummy/indian_rummy/scoreboard_manager.h"
#include "games/rummy/indian_rummy/ui_manager.h"
#include "shell/art/ui_art.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/services/scene_handler.h"
#include "shell/table/profile_widgets.h"
#include "shell/table/table_kit.h"
#include "shell/table/table_widgets.h"

namespace IndianRummy {
namespace {

using namespace Commons::TableKit;

const LabelMaker Label{14, 2};

// Positions are offsets from the middle of the table with y upwards: the hand lies below, the
// piles a little above, and stock and open card equally far to either side.
constexpr float kHandY = -350;
constexpr float kPilesY = 95;
constexpr float kStockX = -130, kOpenX = 130;
constexpr Vec2 kActionButtonSize{230, 84};

// A group label: a coloured band over the group with its text, and the "+" that takes the
// selected cards into the group.
CardComboUIManager* BuildComboLabel(SceneObject* parent, const std::string& name, float fontSize) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    SceneObject* o = Child(name, parent, {0, 0}, {10, 10});
    auto* label = o->AddComponent<CardComboUIManager>();
    // The band is 16 higher than its font size: 44 for the labels over the hand (28) and 38 for
    // those on the scoreboard (22).
    SceneObject* bg = Child("Background", o, {0, 0}, {200, fontSize + 16});
    label->mComboNameBackgroundTrans = &bg->transform();
    label->mComboNameBackgroundImage = AddImage(bg, ui.tile, true);
    label->mComboNameBackgroundCanvasGroup = HiddenGroup(bg);
    // The text area follows the band's width less 0.44 of its height, about 19 at font size 28, so
    // it stays inside when the band is resized.
    SceneObject* textHolder = Stretched("Text", bg);
    // Clear of the band's round ends.
    textHolder->transform().sizeDelta = {-0.44f * (fontSize + 16), 0};
    label->mComboNameTextCg = textHolder->AddComponent<CanvasGroup>();
    Text* t = AddText(textHolder, "", fontSize, Color::White(), true);
    // A long name shrinks to fit on its single line, down to size 12, instead of wrapping out of
    // the band.
    t->autoSize = true;
    t->minSize = 12;
    t->wrap = false;
    label->mComboNameText = t;
    SceneObject* plus = Child("Plus", bg, {0, 0}, {fontSize + 34, fontSize + 14});
    label->mAddButtonBackgroundImage = AddImage(plus, ui.roundButton, false, true);
    Label(plus, "PlusText", "+", {0, 2}, {fontSize + 10, fontSize + 10}, fontSize + 6,
          Color::White());
    label->mComboButton = plus->AddComponent<engine::Button>();
    // The plus sits inside the band but has a canvas group of its own, so it can stay hidden while
    // the band is visible.
    label->mComboButtonCanvasGroup = HiddenGroup(plus);
    return label;
}

// Seat places by seat count: the bots spread over the top of the table.
Vec2 SeatPlace(int seat, int playerCount) {
    // The human's place does not depend on the number of players.
    if (seat == 0) return {-840, 40};
    // Clear of the advert banner along the top edge.
    if (playerCount == 2) return {0, 340};
    // Seats that are not in the game get a place too: with three players, seat 3 lands on the same
    // spot as seat 2.
    if (playerCount == 3) return seat == 1 ? Vec2{-560, 300} : Vec2{560, 300};
    const Vec2 four[3] = {{-640, 270}, {0, 340}, {640, 270}};
    // Seats 1 to 3 map to entries 0 to 2. Any count other than 2 or 3 ends up here, so seat must
    // not exceed 3.
    return four[seat - 1];
}

void BuildScoreboard(TableView& v, SceneObject* table) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    SceneObject* panel = Stretched("Scoreboard", table);
    // Opaque: the seats, captions and cards of the table never show through its text.
    AddImage(panel, ui.whitePixel, false, true)->color = Color{0.03f, 0.06f, 0.10f, 1};
    auto* board = panel->AddComponent<ScoreboardManager>();
    // The board is built with the table and stays hidden until ScoreboardManager::GameOver fades
    // this group in.
    board->mScoreboardCg = HiddenGroup(panel);
    v.scoreboard = board;
    // Under the advert banner along the top edge.
    Label(panel, "Title", "Scoreboard", {0, 385}, {700, 70}, 56, kGold);
    const char* heads[] = {"Rank", "Player", "Score"};
    // The same x values as the rank, profile and score in each row below. Rows are centred on the
    // panel, so the headings stand over their columns; moving one means moving the other.
    const float headX[] = {-840, -660, -500};
    for (int i = 0; i < 3; ++i)
        Label(panel, heads[i], heads[i], {headX[i], 385}, {220, 44}, 32, Color::White());
    SceneObject* rows = Child("Rows", panel, {0, 0}, {1840, 720});
    // Row centres fall at 260, 82, -96 and -274. A step of 178 with rows 168 high leaves 10
    // between them.
    for (int r = 0; r < 4; ++r) {
        SceneObject* row =
            Child("Row" + std::to_string(r), rows, {0, 260 - 178.0f * r}, {1800, 168});
        auto* m = row->AddComponent<ScoreboardPlayerManager>();
        m->mBackgroundImage = AddImage(row, ui.toast, true);
        m->mRankText = Label(row, "Rank", "1", {-840, 0}, {90, 70}, 56, kGold);
        SceneObject* profileHolder = Child("Profile", row, {-660, -8}, {10, 10});
        // Which seat a row shows is known only after ranking, so the index and type given here are
        // provisional; SetPlayer copies the real profile in.
        Commons::PlayerProfile* p =
            Commons::BuildSeatWidget(profileHolder, r, Commons::ProfileType::Bot);
        p->mIsSettingOwnProfile = false;
        p->transform().localScale = {0.58f, 0.58f, 1};
        m->mPlayerProfile = p;
        m->mScoreCountText = Label(row, "Score", "0", {-500, 0}, {140, 70}, 52, Color::White());
        SceneObject* cards = Child("Cards", row, {-400, -14}, {10, 10});
        m->mCardsHolderTrans = &cards->transform();
        // Scale and gaps replace the defaults of ScoreboardPlayerManager, and RepositionCards
        // computes the row's layout from them. The larger card gap leaves more of each overlapped
        // card visible.
        m->mCardScale = {0.62f, 0.62f, 1};
        m->mXGapPerCard = 46;
        m->mXGapPerGroup = 18;
        // Shares its x of -400 with the card holder, so a group centre worked out among the cards
        // is also right for the label above them.
        SceneObject* labels = Child("Labels", row, {-400, 70}, {10, 10});
        // Six labels, matching kMaxGroupCount.
        for (int k = 0; k < 6; ++k) {
            CardComboUIManager* label = BuildComboLabel(labels, "Label" + std::to_string(k), 22);
            label->mSizeXOffset = 6;
            m->mComboList.push_back(label);
        }
        // Added from top to bottom, which makes the index in this list the rank less one.
        board->mScoreboardPlayerManagers.push_back(m);
    }
    v.playAgainButton = Commons::AddPillButton(panel, "PlayAgain", ui.greenButton, "Play Again",
                                               {260, -470}, {340, 96});
    v.lobbyButton =
        Commons::AddPillButton(panel, "Lobby", ui.redButton, "Lobby", {-260, -470}, {340, 96});
    board->mPlayAgainButton = v.playAgainButton;
    board->mLobbyButton = v.lobbyButton;
    // The listeners capture the board by plain pointer; the buttons are children of the panel that
    // carries it.
    v.playAgainButton->onClick.AddListener([board] { board->OnPlayAgainButtonClick(); });
    v.lobbyButton->onClick.AddListener([board] { board->OnLobbyButtonClick(); });
}

}  // namespace

TableView BuildTableView(SceneObject* root) {
    TableView v;
    v.root = root;
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const Commons::CardArt& cardArt = Commons::CardArt::Get();
    const IndianRummyArt& art = IndianRummyArt::Get();

    // Everything visible hangs below this backdrop, so positions are in the units of the landscape
    // canvas.
    SceneObject* table = BuildTableBackdrop(root, engine::kLandscapeCanvas);
    SceneObject* managers = Child("Managers", table, {0, 0}, {0, 0});

    // The piles: their glows, slots and the arrows pointing at them.
    auto glow = [&](const std::string& name, float x) {
        // A gold frame round the pile, a little larger than a card.
        SceneObject* g =
            Child(name, table, {x, kPilesY}, {cardArt.cardWidth + 40, cardArt.cardHeight + 40});
        AddImage(g, ui.tile, true)->color = Color{1.0f, 0.82f, 0.3f, 0.9f};
        return HiddenGroup(g);
    };
    // Both glows are created before the slots and the card layer, so they lie behind the piles and
    // show only as a frame.
    CanvasGroup* stockGlow = glow("StockGlow", kStockX);
    CanvasGroup* openGlow = glow("OpenGlow", kOpenX);
    SceneObject* stockSlot = Child("StockSlot", table, {kStockX, kPilesY},
                                   {cardArt.cardWidth + 16, cardArt.cardHeight + 16});
    AddImage(stockSlot, ui.toast, true)->color = Color{0, 0, 0, 0.35f};
    auto* stockSlotCg = stockSlot->AddComponent<CanvasGroup>();
    SceneObject* openSlot = Child("OpenSlot", table, {kOpenX, kPilesY},
                                  {cardArt.cardWidth + 16, cardArt.cardHeight + 16});
    AddImage(openSlot, ui.toast, true)->color = Color{0, 0, 0, 0.35f};
    auto* openSlotCg = openSlot->AddComponent<CanvasGroup>();
    // The open pile's slot starts invisible, unlike the stock's; the board gets both canvas groups
    // and can change them later.
    openSlotCg->alpha = 0;
    Label(table, "StockName", "STOCK", {kStockX, kPilesY - 140}, {200, 40}, 30, Color::White());
    Label(table, "OpenName", "OPEN CARD", {kOpenX, kPilesY - 140}, {220, 40}, 30, Color::White());

    // The cards: made under the card layer; the deck's anchor is the stock's place.
    SceneObject* cardLayer = Stretched("Cards", table);
    // Stands exactly where the stock slot does, but inside the card layer.
    SceneObject* deck = Child("DeckAnchor", cardLayer, {kStockX, kPilesY}, {0, 0});
    SceneObject* openPile = Child("OpenPile", cardLayer, {0, 0}, {0, 0});
    openPile->transform().anchorMin = openPile->transform().anchorMax = {0.5f, 0.5f};
    // The open pile has two objects: OpenPile in the card layer is the parent for discarded cards,
    // while this empty mark only gives the position. The input handler gets the mark as well.
    SceneObject* openMark = Child("OpenPileMark", table, {kOpenX, kPilesY}, {0, 0});
    SceneObject* jokerAway = Child("WildJokerAtEnd", table, {0, kPilesY}, {0, 0});
    SceneObject* kitHost = Child("CardKit", managers, {0, 0}, {0, 0});
    // The layer and the deck anchor are passed in here, so both have to exist before the kit is
    // added.
    const Commons::CardKit kit =
        Commons::AddCardKit(*kitHost, cardLayer->transform(), deck->transform(), cardArt);
    kit.animation->cardYGap = 0.6f;

    // Hands: the human's row with its labels above; the bots' holders at their seats.
    SceneObject* hands = Stretched("Hands", table);
    // Labels and hand share the same x, with the labels 150 higher, so horizontal positions agree
    // between the two.
    SceneObject* labels = Child("GroupLabels", hands, {0, kHandY + 150}, {10, 10});
    SceneObject* hand = Child("Hand0", hands, {0, kHandY}, {10, 10});
    SceneObject* seats = Stretched("Seats", table);

    // All managers are created before any is wired, because they refer to each other in circles:
    // the game needs the board and the board needs the game.
    auto* game = managers->AddComponent<GameManager>();
    auto* board = managers->AddComponent<BoardCardsManager>();
    auto* uiManager = managers->AddComponent<UIManager>();
    auto* input = managers->AddComponent<InputHandler>();
    auto* buttons = managers->AddComponent<PlayerUIManager>();
    auto* combos = managers->AddComponent<CardCombosManager>();
    v.game = game;
    v.board = board;
    v.ui = uiManager;
    v.input = input;
    v.buttons = buttons;
    v.combos = combos;
    game->mUiManager = uiManager;
    game->mBoardCardsManager = board;
    board->mGameManager = game;
    board->mUIManager = uiManager;
    // The three parts of the card kit go to the board here; the seats below get the same animation
    // object.
    board->mCardBuilder = kit.builder;
    board->mCardsHelper = kit.helper;
    board->mCardsAnimation = kit.animation;
    board->mCardHolderTrans = &cardLayer->transform();
    board->mDiscardedCardsHolder = &openPile->transform();
    board->mDiscardedCardPosTrans = &openMark->transform();
    board->mGameOverCalledDeclaredCardPos = &jokerAway->transform();
    board->mJokerCardFrontPr = art.jokerFace;
    board->mJokerSignPr = art.jokerSign;
    board->mClosedDeckHolderCg = stockSlotCg;
    board->mDiscardedDeckSlotCg = openSlotCg;
    board->mLastCardPos = {-135, 0};
    uiManager->mBoardCardsManager = board;
    uiManager->mGameManager = game;

    // Seats, each with the place its emojis show over the avatar.
    auto* emojis = seats->AddComponent<Commons::Utilities::GameEmojisData>();
    for (int i = 0; i < 4; ++i) {
        // The layout for four players is only the starting point, since the player count is not
        // known here; PlaceSeats moves the bots afterwards.
        SceneObject* seatRoot =
            Child("Seat" + std::to_string(i), seats, SeatPlace(i, 4), {240, 270});
        Commons::PlayerProfile* profile = Commons::BuildSeatWidget(
            seatRoot, i, i == 0 ? Commons::ProfileType::Client : Commons::ProfileType::Bot);
        profile->transform().localScale = {0.7f, 0.7f, 1};
        Commons::BuildCardGameTurnIndication(&profile->gameObject(), profile,
                                             Commons::kSeatAvatarDiameter);
        SceneObject* emojiAnchor = Child("EmojiAnchor", seatRoot, {0, 40}, {10, 10});
        emojis->mPlayerIEmojiHolderTrans.emplace_back(&emojiAnchor->transform());
        // Each branch sets what is special to a human or a bot, and the shared fields are filled
        // through this base pointer afterwards.
        PlayerAndAi* seat = nullptr;
        if (i == 0) {
            Player* p = seatRoot->AddComponent<Player>();
            v.human = p;
            seat = p;
            // The human's cards lie in the wide row at the bottom of the table, not under the
            // seat, and are shown at full size.
            p->mCardHolderTrans = &hand->transform();
            p->mBoardCardsManager = board;
            p->mCardCombosManager = combos;
            p->mInputHandler = input;
            p->mPlayerUIManager = buttons;
            p->mCardScale = {1, 1, 1};
            p->mXGapPerCard = 62;
            p->mXGapPerGroup = 24;
        } else {
            Ai* a = seatRoot->AddComponent<Ai>();
            // Bots are counted from 0: seat 1 is bots[0] and seat 3 is bots[2].
            v.bots[static_cast<std::size_t>(i - 1)] = a;
            seat = a;
            a->mBoardCardsManager = board;
            // A child of the seat, so the bot's cards move along when PlaceSeats moves the seat.
            SceneObject* botHand = Child("Hand" + std::to_string(i), seatRoot, {0, 0}, {10, 10});
            a->mCardHolderTrans = &botHand->transform();
            a->mCardScale = {0.4f, 0.4f, 1};
            a->mXGapPerCard = 26;
            a->mXGapPerGroup = 12;
        }
        // Index 0 marks the human. The scoreboard relies on it for the row colour and for deciding
        // whether the human won.
        seat->mPlayerIndex = i;
        seat->mGameManager = game;
        seat->mCardsAnimation = kit.animation;
        seat->mPlayerProfile = profile;
        // Added in seat order, so position i in this list is seat i; PlaceSeats counts on that and
        // skips the first entry.
        game->mAllPlayerScripts.push_back(seat);
    }
    // Possible only after the loop, whose first pass sets v.human. The pointer stands 150 above
    // the human's seat, at (-840, 190).
    v.human->mClientTurnIndicationManager =
        Commons::BuildClientTurnPointer(table, SeatPlace(0, 4) + Vec2{0, 150});

    // The human's score counter beside the seat.
    SceneObject* score = Child("ScoreCount", table, {-840, -100}, {180, 100});
    AddImage(score, ui.toast, true)->color = Color{0, 0, 0, 0.55f};
    Label(score, "Caption", "POINTS", {0, 24}, {200, 34}, 26, kGold);
    Text* scoreText = Label(score, "Value", "0", {0, -16}, {200, 50}, 44, Color::White());
    v.human->mScoreCountHolder = &score->transform();

    // Group labels over the human's hand.
    combos->mPlayer = v.human;
    // One label for each group allowed by kMaxGroupCount, added in order from 0.
    for (int k = 0; k < 6; ++k)
        combos->mComboList.push_back(BuildComboLabel(labels, "Label" + std::to_string(k), 28));

    // Buttons in one row between the piles and the hand.
    SceneObject* buttonRow = Child("Buttons", table, {0, -105}, {10, 10});
    // Group shares Drop's place while Drop is hidden; Undo Draw shows only then, at Group's own.
    v.dropButton =
        AddFadingPillButton(buttonRow, "Drop", ui.redButton, "Drop", {-560, 0}, kActionButtonSize);
    v.groupButton = AddFadingPillButton(buttonRow, "Group", ui.blueButton, "Group", {-320, 0},
                                        kActionButtonSize);
    // Lies exactly on Group. The two never clash as long as Group has moved to Drop's place
    // whenever this one shows.
    v.revertButton = AddFadingPillButton(buttonRow, "Revert", ui.greyButton, "Undo Draw", {-320, 0},
                                         kActionButtonSize);
    v.discardButton = AddFadingPillButton(buttonRow, "Discard", ui.greenButton, "Discard", {320, 0},
                                          kActionButtonSize);
    // Kept in a local variable only: the TableView has no entry for it, and the button manager
    // reaches it through its transform.
    engine::Button* show =
        AddFadingPillButton(buttonRow, "Show", ui.greenButton, "Show", {560, 0}, kActionButtonSize);
    // Shares its place with Show, so only one of the two may be visible at a time.
    v.declareButton = AddFadingPillButton(buttonRow, "Declare", ui.greenButton, "Declare", {560, 0},
                                          kActionButtonSize);
    // The button manager gets transforms and canvas groups rather than the buttons, since it has
    // to move and fade them as well as answer their clicks.
    buttons->mClientPlayer = v.human;
    buttons->mGameManager = game;
    buttons->mGroupButtonTrans = &v.groupButton->transform();
    buttons->mShowButtonTrans = &show->transform();
    buttons->mDiscardButtonTrans = &v.discardButton->transform();
    buttons->mDeclareButtonTrans = &v.declareButton->transform();
    buttons->mDropButtonTrans = &v.dropButton->transform();
    buttons->mRevertButtonTrans = &v.revertButton->transform();
    buttons->mHiddenDeckGlowCg = stockGlow;
    buttons->mDiscardedDeckGlowCg = openGlow;
    buttons->mClientScoreCountText = scoreText;
    // Clicks go to the button manager and not straight to the player or the game, so one place
    // handles every action of the human.
    v.groupButton->onClick.AddListener([buttons] { buttons->OnGroupButtonClick(); });
    show->onClick.AddListener([buttons] { buttons->OnShowButtonClick(); });
    v.discardButton->onClick.AddListener([buttons] { buttons->OnDiscardButtonClick(); });
    v.declareButton->onClick.AddListener([buttons] { buttons->OnDeclareButtonClick(); });
    v.dropButton->onClick.AddListener([buttons] { buttons->OnDropButtonClick(); });
    v.revertButton->onClick.AddListener([buttons] { buttons->OnRevertButtonClick(); });

    // Arrows over the piles while a draw is wanted.
    SceneObject* arrows = Child("Arrows", table, {0, kPilesY + 175}, {400, 60});
    buttons->mArrowsHolderTrans = &arrows->transform();
    buttons->mArrowsHolderCg = arrows->AddComponent<CanvasGroup>();
    // The holder is centred at x 0, so the piles' own x values put each arrow straight above its
    // pile.
    for (float x : {kStockX, kOpenX}) {
        SceneObject* a = Child("Arrow", arrows, {x, 0}, {56, 56});
        AddImage(a, ui.chevronRight)->color = kGold;
        // The picture points right; a quarter turn clockwise makes it point down at the pile.
        a->transform().localEulerAngles = {0, 0, -90};
    }

    input->mGameManager = game;
    input->mBoardCardsManager = board;
    input->mCardCombosManager = combos;
    input->mPlayerUIManager = buttons;
    // Needs the player made in the seat loop, so the input handler is wired after it.
    input->mPlayer = v.human;
    input->mDiscardedCardsTrans = &openMark->transform();

    // The notice and the winner's glow.
    SceneObject* winner = Child("WinnerEffect", table, {0, 0}, {360, 360});
    AddImage(winner, ui.glow)->color = Color{1.0f, 0.85f, 0.3f, 0.9f};
    // Switched off as an object, whereas the notice below is hidden through its canvas group.
    winner->SetActive(false);
    uiManager->mWinnerEffectHolderTrans = &winner->transform();
    SceneObject* notice = Child("Notice", table, {0, kPilesY}, {1000, 150});
    AddImage(notice, ui.darkPanel, true);
    uiManager->mDeclarationNotificationHolderCg = HiddenGroup(notice);
    uiManager->mDeclarationReasonText = Label(notice, "Reason", "", {0, 0}, {920, 100}, 60, kGold);

    // The way out, top left.
    SceneObject* close = Child("CloseButton", table, {-880, -470}, {90, 90});
    AddImage(close, ui.roundButton, false, true)->color = Color::Bytes(200, 70, 60);
    AddImage(Child("Icon", close, {0, 0}, {52, 52}), ui.closeIcon);
    v.closeButton = close->AddComponent<engine::Button>();
    v.closeButton->onClick.AddListener([] {
        // The scene handler is looked up at the click, not when the table is built, so the button
        // does nothing if there is none at that moment.
        if (Commons::SceneHandler* h = Commons::SceneHandler::mInstance.get()) h->LoadLobbyScene();
    });

    // Comes last among the table's children, because the opaque panel has to cover all of them.
    BuildScoreboard(v, table);
    game->mScoreboardManager = v.scoreboard;
    return v;
}

void PlaceSeats(const TableView& view, int playerCount) {
    if (!view.game) return;
    // Starts at 1 because the human's seat stays put. With two players all three bot seats get (0,
    // 340), so the caller has to deal with those not playing.
    for (std::size_t i = 1; i < view.game->mAllPlayerScripts.size(); ++i) {
        view.game->mAllPlayerScripts[i]->transform().anchoredPosition =
            SeatPlace(static_cast<int>(i), playerCount);
    }
}

}  // namespace IndianRummy
