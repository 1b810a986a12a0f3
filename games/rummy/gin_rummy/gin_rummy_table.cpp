/*
 * Builds the whole table in code as a tree of scene objects and wires its components together. The
 * managers are made first, so the sections that follow can store their widgets straight into them;
 * the seats' components and the remaining links between managers come at the end. The layers are
 * siblings under the table, made from back to front, so moving a section changes what covers what.
 * The links must be in place before the components start, as GameManager::Start reads its seats
 * and managers at once.
 */
#include "games/rummy/gin_rummy/gin_rummy_table.h"

#include <string>

#include "card_kit/card_art.h"
#include "card_kit/card_template.h"
#include "engine/ui/canvas.h"
#include "games/rummy/gin_rummy/ai.h"
#include "games/rummy/gin_rummy/board_cards_manager.h"
#include "games/rummy/gin_rummy/game_manager.h"
#include "games/rummy/gin_rummy/gin_rummy_art.h"
#include "games/rummy/gin_rummy/input_handler.h"
#include "games/rummy/gin_rummy/player.h"
#include "games/rummy/gin_rummy/player_ui_manager.h"
#include "games/rummy/gin_rummy/timer_manager.h"
#include "games/rummy/gin_rummy/ui_manager.h"
#include "shell/art/sounds.h"
#include "shell/art/table_art.h"
#include "shell/art/ui_art.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/overlay/game_over_panels.h"
#include "shell/table/profile_widgets.h"
#include "shell/table/table_kit.h"
#include "shell/table/table_widgets.h"

namespace GinRummy {
namespace {

using namespace Commons::TableKit;

const LabelMaker Label;
const Color kBadge{0.08f, 0.1f, 0.14f, 0.82f};

// Places on the 1080 x 1920 portrait table, from its centre.
const Vec2 kBotSeat{-390, 700};
const Vec2 kBotPoints{-170, 700};
const Vec2 kTarget{360, 700};
const Vec2 kStock{-120, 230};
const Vec2 kOpenPile{130, 230};
// Below the centre, since y grows upward; the human's cards lie lower still, around y -600.
const Vec2 kHumanSeat{-420, -250};
const Vec2 kHumanPoints{-420, -400};
// Goes to both the shuffle animation and the board's piles, so a card keeps its size from one to
// the other.
constexpr float kPileScale = 1.0f;

// A dark rounded badge with a caption over its number.
SceneObject* Badge(SceneObject* parent, const std::string& name, const std::string& caption,
                   Vec2 pos, Vec2 size, Text** number, Color tint = kBadge) {
    // The number's label is handed out through number, which is written on both paths below and so
    // must not be null. It starts as "0"; callers that want another text overwrite it.
    SceneObject* o = Child(name, parent, pos, size);
    AddImage(o, GinRummyArt::Get().pill, true)->color = tint;
    if (!caption.empty()) {
        // Clear of the pill's round ends.
        const float width = size.x - 0.44f * size.y;
        // For a 170 x 96 badge the width is 170 - 0.44 * 96 = 127.76; the caption sits about 21
        // above the centre and the number about 15 below it.
        Label(o, "Caption", caption, {0, size.y * 0.22f}, {width, size.y * 0.36f}, size.y * 0.26f,
              Color{1, 1, 1, 0.85f});
        *number = Label(o, "Number", "0", {0, -size.y * 0.16f}, {width, size.y * 0.5f},
                        size.y * 0.44f, kGold);
    } else {
        *number = Label(o, "Number", "0", {0, 0}, {size.x - 24, size.y - 12}, size.y * 0.6f, kGold);
    }
    return o;
}

}  // namespace

GinRummyTable BuildGinRummyTable(SceneObject* root) {
    GinRummyTable v;
    v.root = root;
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const Commons::TableArt& tableArt = Commons::TableArt::Get();
    const Commons::CardArt& cards = Commons::CardArt::Get();
    const GinRummyArt& art = GinRummyArt::Get();

    SceneObject* table = BuildTableBackdrop(root, engine::kPortraitCanvas);

    // One object without size carries all the managers. They exist before any widget does, because
    // timer and uim get their widgets while those are being built.
    SceneObject* managers = Child("Managers", table, {0, 0}, {0, 0});
    auto* game = managers->AddComponent<GameManager>();
    auto* board = managers->AddComponent<BoardCardsManager>();
    auto* timer = managers->AddComponent<TimerManager>();
    auto* uim = managers->AddComponent<UIManager>();
    auto* pui = managers->AddComponent<PlayerUIManager>();
    auto* input = managers->AddComponent<InputHandler>();
    auto* highlight = managers->AddComponent<CardComboHighlightManager>();
    auto* pvp = managers->AddComponent<Commons::GameOverPvpDataHolder>();
    v.gameManager = game;
    v.boardCardsManager = board;
    v.timerManager = timer;
    v.uiManager = uim;
    v.playerUIManager = pui;
    v.inputHandler = input;
    v.highlight = highlight;
    highlight->mGroupIColor = {Color::Bytes(255, 196, 46),  Color::Bytes(72, 190, 255),
                               Color::Bytes(120, 230, 110), Color::Bytes(240, 110, 220),
                               Color::Bytes(255, 140, 70),  Color::Bytes(170, 150, 255)};

    // Seats.
    SceneObject* seats = Stretched("Seats", table);
    SceneObject* botSeat = Child("Seat1", seats, kBotSeat, {240, 270});
    Commons::PlayerProfile* botProfile =
        Commons::BuildSeatWidget(botSeat, 1, Commons::ProfileType::Bot);
    // The scale is set on the profile widget and not on the seat object, which also carries the Ai
    // component and serves as the emoji place.
    botProfile->transform().localScale = {0.75f, 0.75f, 1};
    Commons::BuildCardGameTurnIndication(&botProfile->gameObject(), botProfile,
                                         Commons::kSeatAvatarDiameter);
    SceneObject* humanSeat = Child("Seat0", seats, kHumanSeat, {240, 270});
    Commons::PlayerProfile* humanProfile =
        Commons::BuildSeatWidget(humanSeat, 0, Commons::ProfileType::Client);
    humanProfile->transform().localScale = {0.7f, 0.7f, 1};
    Commons::BuildCardGameTurnIndication(&humanProfile->gameObject(), humanProfile,
                                         Commons::kSeatAvatarDiameter);
    Text* botPoints = nullptr;
    Badge(seats, "BotPoints", "POINTS", kBotPoints, {170, 96}, &botPoints);
    botPoints->text = "0 PT";
    Text* humanPoints = nullptr;
    SceneObject* humanPointsHolder =
        Badge(seats, "HumanPoints", "POINTS", kHumanPoints, {170, 96}, &humanPoints);
    humanPoints->text = "0 PT";
    Text* target = nullptr;
    Badge(seats, "Target", "PLAY TO", kTarget, {190, 96}, &target);
    uim->mFinishLinePointCountText = target;

    auto* emojis = managers->AddComponent<Commons::Utilities::GameEmojisData>();
    // Added in seat order, human first, to match the seat numbers that RoundOver passes to the
    // emoji calls.
    emojis->mPlayerIEmojiHolderTrans.emplace_back(&humanSeat->transform());
    emojis->mPlayerIEmojiHolderTrans.emplace_back(&botSeat->transform());

    // The piles' places, the arrows over them and the stock counter.
    SceneObject* decks = Stretched("Decks", table);
    // One group covers the slots, captions and arrows, so they fade together. The cards lie in
    // another layer and are not touched by it. Both the board and the UI manager receive this
    // group.
    auto* decksCg = decks->AddComponent<CanvasGroup>();
    SceneObject* stockSlot = Child("StockSlot", decks, kStock, {cards.cardWidth, cards.cardHeight});
    AddImage(stockSlot, art.slot);
    SceneObject* openSlot =
        Child("OpenSlot", decks, kOpenPile, {cards.cardWidth, cards.cardHeight});
    AddImage(openSlot, art.slot);
    Label(decks, "StockCaption", "STOCK", {kStock.x, kStock.y + 140}, {200, 40}, 30,
          Color{1, 1, 1, 0.7f});
    Label(decks, "OpenCaption", "DISCARD", {kOpenPile.x, kOpenPile.y + 140}, {200, 40}, 30,
          Color{1, 1, 1, 0.7f});
    // The holder sets the height, 230 + 200 = 430, and the arrows add only their x, so the stock's
    // arrow stands at (-120, 430). Moving the holder moves both arrows.
    SceneObject* arrows = Child("Arrows", decks, {0, kStock.y + 200}, {600, 100});
    SceneObject* stockArrow = Child("StockArrow", arrows, {kStock.x, 0}, {70, 70});
    AddImage(stockArrow, art.arrow)->color = kGold;
    auto* stockArrowCg = stockArrow->AddComponent<CanvasGroup>();
    // Hidden through alpha while the object stays active; PlayerUIManager gets the group further
    // down.
    stockArrowCg->alpha = 0;
    SceneObject* openArrow = Child("OpenArrow", arrows, {kOpenPile.x, 0}, {70, 70});
    AddImage(openArrow, art.arrow)->color = kGold;
    auto* openArrowCg = openArrow->AddComponent<CanvasGroup>();
    openArrowCg->alpha = 0;

    // The turn timer under the piles.
    SceneObject* timerHolder = Child("Timer", table, {0, 40}, {560, 30});
    auto* timerCg = timerHolder->AddComponent<CanvasGroup>();
    AddImage(timerHolder, art.pill, true)->color = Color{0, 0, 0, 0.45f};
    // Smaller than its holder, which leaves a dark rim of 10 at the ends and 7 above and below.
    SceneObject* fill = Child("Fill", timerHolder, {0, 0}, {540, 16});
    Image* fillImage = AddImage(fill, ui.whitePixel);
    // A filled image shortens along its width by its fill amount, so the bar can run down without
    // its object being resized.
    fillImage->type = engine::ImageType::Filled;
    fillImage->fillMethod = engine::FillMethod::Horizontal;
    timer->mTimerSliderFillImage = fillImage;
    timer->mTimerHolderCg = timerCg;
    // Makes a hidden turn pointer and returns its group. The parent is the stretched seats layer,
    // so positions count from the table's centre and not from a seat.
    auto pointer = [&](const std::string& name, Vec2 pos) {
        SceneObject* o = Child(name, seats, pos, {70, 70});
        AddImage(o, tableArt.turnPointer);
        return HiddenGroup(o);
    };
    // Comes to (-420, -120), right above the human's avatar; the bot's pointer on the next line
    // comes to (-270, 660), beside its own.
    timer->mClientPointerCg = pointer("ClientPointer", {kHumanSeat.x, kHumanSeat.y + 130});
    timer->mAiPointerCg = pointer("AiPointer", {kBotSeat.x + 120, kBotSeat.y - 40});

    // The card layer with the kit: every card view lies here while in play.
    SceneObject* cardLayer = Stretched("Cards", table);
    v.cardsLayer = &cardLayer->transform();
    // Points without size at the same coordinates as the slots in the decks layer. Both layers
    // fill the table, so cards placed here cover the slot outlines exactly.
    SceneObject* deckAnchor = Child("DeckAnchor", cardLayer, kStock, {0, 0});
    SceneObject* discardPos = Child("DiscardPos", cardLayer, kOpenPile, {0, 0});
    SceneObject* botHand = Child("BotHand", cardLayer, kBotSeat, {0, 0});
    // The kit's host is a child of the table and not of the card layer; the layer and the deck
    // anchor are passed to the kit instead.
    SceneObject* kitHost = Child("CardKit", table, {0, 0}, {0, 0});
    const Commons::CardKit kit =
        Commons::AddCardKit(*kitHost, cardLayer->transform(), deckAnchor->transform(), cards);
    v.cardsHelper = kit.helper;
    v.cardBuilder = kit.builder;
    v.cardsAnimation = kit.animation;
    kit.animation->shuffleCardsScale = {kPileScale, kPileScale, 1};
    kit.animation->leftRightPosXGap = 110;

    // The stock counter, over the cards.
    SceneObject* counterLayer = Stretched("Counter", table);
    Text* countText = nullptr;
    // The empty caption selects the badge form with the number alone. It stands at y 230 - 150 =
    // 80, and its layer is made after the cards so that they do not cover it.
    SceneObject* counter =
        Badge(counterLayer, "StockCount", "", {kStock.x, kStock.y - 150}, {110, 60}, &countText);
    auto* counterCg = HiddenGroup(counter);

    // The human's controls above the fan.
    SceneObject* controls = Stretched("Controls", table);
    SceneObject* woodHolder = Child("Deadwood", controls, {-150, -250}, {220, 100});
    // The group sits on a holder around the badge, so the UI manager can fade the caption and the
    // number as one.
    auto* woodCg = woodHolder->AddComponent<CanvasGroup>();
    Text* woodText = nullptr;
    Badge(woodHolder, "Badge", "DEADWOOD", {0, 0}, {220, 100}, &woodText);
    woodText->text = "0/10";
    engine::Button* sort =
        AddFadingPillButton(controls, "BestSort", ui.blueButton, "SORT", {100, -250}, {220, 96});
    // Knock, Gin and Pass share the place (360, -250), so no more than one of them should be
    // visible at a time.
    engine::Button* knock =
        AddFadingPillButton(controls, "Knock", ui.redButton, "KNOCK", {360, -250}, {240, 104});
    engine::Button* gin =
        AddFadingPillButton(controls, "Gin", ui.greenButton, "GIN!", {360, -250}, {240, 104});
    engine::Button* skip =
        AddFadingPillButton(controls, "Skip", ui.blueButton, "PASS", {360, -250}, {240, 104});

    // The toast.
    SceneObject* toast = Child("Toast", table, {0, 470}, {640, 90});
    AddImage(toast, ui.toast, true);
    Text* toastText = Label(toast, "Text", "", {0, 0}, {600, 60}, 40, Color::White());
    // The toast starts hidden, with an empty text; PlayerUIManager is given the group and the
    // label.
    auto* toastCg = HiddenGroup(toast);

    // The round-over board.
    SceneObject* boardRoot = Child("RoundOverBoard", table, {0, 75}, {1060, 1030});
    // Opaque: the piles and seats under it never show through the hands laid out on it.
    AddImage(boardRoot, ui.darkPanel, true);
    auto* boardCg = HiddenGroup(boardRoot);
    Text* title = Label(boardRoot, "Title", "", {0, 455}, {980, 70}, 46, kGold);
    Outline(title, 2);
    // The index is the seat: the human's row is the lower one and the opponent's the upper, as on
    // the table itself.
    const char* rowNames[2] = {"YOU", "OPPONENT"};
    const float rowY[2] = {-70, 285};
    for (int s = 0; s < 2; ++s) {
        const auto i = static_cast<std::size_t>(s);
        // Name and badge are placed from the row's centre: row 0 at -70 has its name at 38 and its
        // badge at -218, row 1 at 285 has them at 393 and 137.
        Label(boardRoot, std::string("RowName") + std::to_string(s), rowNames[s],
              {0, rowY[i] + 108}, {400, 44}, 34, Color{1, 1, 1, 0.8f});
        SceneObject* row =
            Child(std::string("Row") + std::to_string(s), boardRoot, {0, rowY[i]}, {10, 10});
        uim->mRoundOverPlayerICardsHolderTrans[i] = &row->transform();
        // Made as the row's first child, so that cards put into the row later are drawn over it.
        // It has no size yet and stays inactive; the UI manager gets its transform.
        SceneObject* bg = Child("DeadwoodBackground", row, {0, 0}, {0, 0});
        AddImage(bg, art.pill, true)->color = Color{0.75f, 0.12f, 0.1f, 0.55f};
        bg->SetActive(false);
        uim->mRoundOverPlayerILastGroupBackgroundTrans[i] = &bg->transform();
        Text* dw = nullptr;
        SceneObject* badge = Badge(boardRoot, std::string("DeadwoodBadge") + std::to_string(s),
                                   "DEADWOOD", {0, rowY[i] - 148}, {200, 90}, &dw);
        uim->mRoundOverPlayerIDeadwoodCountHolderCg[i] = HiddenGroup(badge);
        uim->mRoundOverPlayerIDeadwoodCountText[i] = dw;
    }
    Text* total = nullptr;
    SceneObject* totalBadge = Badge(boardRoot, "RoundPoints", "ROUND POINTS", {0, -400}, {260, 110},
                                    &total, Color{0.1f, 0.35f, 0.18f, 0.95f});
    uim->mRoundOverTotalScoreHolderCg = HiddenGroup(totalBadge);
    uim->mRoundOverTotalScoreText = total;
    Text* ginBonus = nullptr;
    // The gin and undercut badges share one spot, since a gin hand cannot be undercut and a round
    // never needs both.
    SceneObject* ginBadge = Badge(boardRoot, "GinBonus", "GIN BONUS", {330, -400}, {220, 100},
                                  &ginBonus, Color{0.55f, 0.38f, 0.05f, 0.95f});
    // The text is fixed here and the label is not passed on, so a change of the bonus in the
    // scoring rules needs the same change here and in the undercut badge.
    ginBonus->text = "+25";
    uim->mRoundOverGinBonusHolderCg = HiddenGroup(ginBadge);
    Text* knockBonus = nullptr;
    SceneObject* knockBadge = Badge(boardRoot, "UndercutBonus", "UNDERCUT", {330, -400}, {220, 100},
                                    &knockBonus, Color{0.55f, 0.38f, 0.05f, 0.95f});
    knockBonus->text = "+25";
    uim->mRoundOverKnockBonusHolderCg = HiddenGroup(knockBadge);
    uim->mRoundOverHolderCg = boardCg;
    uim->mRoundOverTitleText = title;

    // The knock or gin banner.
    SceneObject* banner = Child("KnockOrGinBanner", table, {0, 230}, {620, 200});
    AddImage(banner, ui.darkPanel, true);
    // "GIN!" is just the starting text; the UI manager gets the label as well as the group, so one
    // banner can serve gin and knock.
    Text* bannerText = Label(banner, "Text", "GIN!", {0, 0}, {560, 150}, 110, kGold);
    Outline(bannerText, 5);
    uim->mRoundOverGinOrKnockAnimCg = HiddenGroup(banner);
    uim->mRoundOverGinOrKnockText = bannerText;

    // The scoreboard with its three buttons.
    Commons::HelperScene::ScoreboardManager* scoreboard = Commons::BuildScoreboard(*table, 1);
    v.scoreboard = scoreboard;
    v.continueButton = Commons::AddResultButton(*scoreboard->mButtonsHolderCg, "Continue", true);
    v.lobbyButton = Commons::AddResultButton(*scoreboard->mButtonsHolderCg, "Lobby", false);
    v.playAgainButton = Commons::AddResultButton(*scoreboard->mButtonsHolderCg, "Play Again", true);
    if (engine::Text* column = scoreboard->mThirdColumnTopText.get()) column->text = "Points";
    // Continue shows alone and the other two together: each set centred in the row.
    const float step = v.playAgainButton->transform().anchoredPosition.x -
                       v.lobbyButton->transform().anchoredPosition.x;
    // The step had to be read before these lines overwrite the positions. If it were 300, Lobby
    // would go to -150 and Play Again to 150, which keeps their distance. Continue can take the
    // middle because ShowScoreboard never activates it together with the other two.
    v.continueButton->transform().anchoredPosition = {0, 0};
    v.lobbyButton->transform().anchoredPosition = {-step / 2, 0};
    v.playAgainButton->transform().anchoredPosition = {step / 2, 0};

    // Seats' components.
    auto* human = humanSeat->AddComponent<Player>();
    auto* bot = botSeat->AddComponent<Ai>();
    v.player = human;
    v.ai = bot;
    // The list type is spelled out because human and bot are pointers to different classes, from
    // which a bare brace list cannot deduce one type. The loop sets what both seats share.
    for (PlayerAndAi* s : std::initializer_list<PlayerAndAi*>{human, bot}) {
        s->mGameManager = game;
        s->mCardBuilder = kit.builder;
        s->mCardsAnimation = kit.animation;
    }
    // Must match the position in mAllPlayerScripts: GameManager looks for the human at seat 0 and
    // takes index 0 as the human's turn for the timer.
    human->mPlayerIndex = 0;
    human->mPlayerProfile = humanProfile;
    human->mPointCountText = humanPoints;
    human->mPointsHolderTrans = &humanPointsHolder->transform();
    human->mPointsHolderGameplayPos = kHumanPoints;
    // The round-over board reaches down to 75 - 515 = -440. In play the badge spans -448 to -352
    // and would be partly covered; at -520 its top edge is at -472, clear of the board.
    human->mPointsHolderRoundOverPos = {kHumanPoints.x, -520};
    human->mCardComboHighlightManager = highlight;
    human->mBoardCardsManager = board;
    human->mInputHandler = input;
    human->mPlayerUIManager = pui;
    human->mUiManager = uim;
    human->mCardScale = {1.15f, 1.15f, 1};
    human->mXGapPerCard = 82;
    human->mCenterPos = {0, -600};
    human->mCardSpacing = 250;
    human->mInitialCardsYPos = -640;
    bot->mPlayerIndex = 1;
    bot->mPlayerProfile = botProfile;
    bot->mPointCountText = botPoints;
    // The hand's anchor lies on the bot's seat but belongs to the card layer, so the bot's cards
    // share that layer with the piles.
    bot->mCardHolderTrans = &botHand->transform();
    bot->mUiManager = uim;
    bot->mBoardCardsManager = board;

    game->mUiManager = uim;
    game->mBoardCardsManager = board;
    game->mTimerManager = timer;
    game->mGameOverPvpDataHolder = pvp;
    game->mScoreboardManager = scoreboard;
    // In seat order; Start copies this list into mPlayerScripts, which the turn order and the
    // scoring then use.
    game->mAllPlayerScripts = {human, bot};
    // The button objects are handed over so that ShowScoreboard can switch between Continue alone
    // and the pair of Lobby and Play Again.
    game->mContinueButtonGo = &v.continueButton->gameObject();
    game->mLobbyButtonGo = &v.lobbyButton->gameObject();
    game->mPlayAgainButtonGo = &v.playAgainButton->gameObject();
    // The clips are borrowed from the shared sound set, which goes on owning them.
    game->mWrongPickAudioClip.mClip = Commons::Sounds::Get().click.get();
    game->mLastCardDiscardAudioClip.mClip = Commons::Sounds::Get().cardDiscard.get();
    // The same seat order again: ShowScoreboard fills the scores and ranks by seat number, so the
    // profiles have to line up with them.
    pvp->mPlayerProfiles = {humanProfile, botProfile};
    pvp->mScoreboardLastColumnName = "Points";
    pvp->mIsScoreboardGameEnd = true;

    board->mCardComboHighlightManager = highlight;
    board->mCardBuilder = kit.builder;
    board->mCardsHelper = kit.helper;
    board->mCardsAnimation = kit.animation;
    board->mGameManager = game;
    board->mUIManager = uim;
    // Cards of the open pile have the card layer itself as their holder; the DiscardPos point
    // supplies the place alone.
    board->mDiscardedCardsHolder = &cardLayer->transform();
    board->mDiscardedCardPosTrans = &discardPos->transform();
    // The same anchor that the kit was given, so the kit's deck and the board's stock meet at one
    // point.
    board->mHiddenDeckPosTrans = &deckAnchor->transform();
    board->mHiddenCardCountHolderTrans = &counter->transform();
    board->mHiddenDeckHolderCg = decksCg;
    board->mDiscardedDeckSlotCg = nullptr;
    board->mHiddenCardCountHolderCg = counterCg;
    board->mHiddenDeckCardCountText = countText;
    board->mDeckCardScale = {kPileScale, kPileScale, 1};

    timer->mPlayer = human;
    timer->mTimerDur = 20;

    uim->mGameManager = game;
    uim->mTimerManager = timer;
    uim->mPlayerUIManager = pui;
    uim->mPlayers = {human, bot};
    uim->mDecksHolderCg = decksCg;
    uim->mWoodCountHolderCg = woodCg;

    pui->mGameManager = game;
    pui->mClientPlayer = human;
    pui->mArrowsHolderTrans = &arrows->transform();
    pui->mToastHolderCg = toastCg;
    pui->mToastText = toastText;
    pui->mHiddenCardsArrowCg = stockArrowCg;
    pui->mDiscardCardsArrowCg = openArrowCg;
    pui->mKnockButton = knock;
    pui->mGinButton = gin;
    pui->mBestSortButton = sort;
    pui->mSkipButton = skip;
    pui->mDeadWoodCountText = woodText;
    // Called after mBestSortButton is set above, because it acts on that button.
    pui->ToggleBestSortButton(false, true);

    input->mGameManager = game;
    input->mPlayerUIManager = pui;
    input->mPlayer = human;
    // Input gets the same layer and the same open pile point as the board, so both measure
    // positions against one set of objects.
    input->mCardsLayer = &cardLayer->transform();
    input->mDiscardedCardsTrans = &discardPos->transform();

    // The listeners keep handles and not raw pointers: a click that arrives after the manager is
    // destroyed finds null and is ignored.
    engine::Handle<PlayerUIManager> ph(pui);
    knock->onClick.AddListener([ph] {
        if (PlayerUIManager* p = ph.get()) p->OnKnockButtonClick();
    });
    gin->onClick.AddListener([ph] {
        if (PlayerUIManager* p = ph.get()) p->OnGinButtonClick();
    });
    skip->onClick.AddListener([ph] {
        if (PlayerUIManager* p = ph.get()) p->OnSkipButtonClick();
    });
    sort->onClick.AddListener([ph] {
        if (PlayerUIManager* p = ph.get()) p->OnBestSortButtonClick();
    });
    engine::Handle<GameManager> gh(game);
    // Nothing is checked here about the state of the round; GameManager itself refuses presses
    // that come twice, too early or while the table is being left.
    v.continueButton->onClick.AddListener([gh] {
        if (GameManager* g = gh.get()) g->OnContinueButtonClick();
    });
    v.lobbyButton->onClick.AddListener([gh] {
        if (GameManager* g = gh.get()) g->OnLobbyButtonClick();
    });
    v.playAgainButton->onClick.AddListener([gh] {
        if (GameManager* g = gh.get()) g->OnPlayAgainButtonClick();
    });
    // The returned struct holds plain pointers for the caller's convenience; the objects belong to
    // the scene tree, so they must not be used once the scene is gone.
    return v;
}

}  // namespace GinRummy
