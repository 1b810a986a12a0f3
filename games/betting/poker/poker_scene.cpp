/*
 * Assembles the poker table in a fixed order: the visuals, one object carrying the managers, the
 * seats, then the human's controls and the button presses. The view supplies the visuals, and the
 * code here hands them to the components and points the components at each other. Later steps use
 * what earlier ones made: the controls need the human's seat, and the press handlers need the
 * controls. The remaining functions describe the lobby tile and register the scene.
 */
#include "games/betting/poker/poker_scene.h"

#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "games/betting/poker/ai.h"
#include "games/betting/poker/client_ui_manager.h"
#include "games/betting/poker/community_cards_manager.h"
#include "games/betting/poker/deck_manager.h"
#include "games/betting/poker/game_chip_manager.h"
#include "games/betting/poker/game_loop.h"
#include "games/betting/poker/game_manager.h"
#include "games/betting/poker/game_status_announcer.h"
#include "games/betting/poker/player.h"
#include "games/betting/poker/poker_art.h"
#include "games/betting/poker/raise_panel_manager.h"
#include "games/betting/poker/table_view.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_registration.h"
#include "shell/services/player_profiles_manager.h"
#include "shell/table/table_buttons.h"

namespace Poker {
namespace {

using Commons::TableKit::OnPress;

// Indexed by seat, so the first name belongs to the human in seat 0.
const char* const kBotNames[kSeatCount] = {"You", "Vikram", "Meera", "Kabir", "Ananya"};

// Gives a seat the part of its setup that the human and the bots share: the visuals from its view,
// the blind badges and the card layout. What differs by kind of seat, such as a bot's reveal area,
// is set by the caller.
void WireSeat(PlayerAndAI& s, const SeatView& v, GameManager* game, const PokerArt& art) {
    s.mGameManager = game;
    s.mPlayerProfile = v.profile;
    s.mCardsHolderTrans = v.cardsHolder;
    s.mFoldedDeclarationHolderCg = v.foldedCg;
    s.mTurnGiveWayHolderCg = v.turnGiveWayCg;
    s.mTurnGiveWayText = v.turnGiveWayText;
    s.mBettingChipAmountHolderCg = v.bettingChipCg;
    s.mBettingChipAmountText = v.bettingChipText;
    s.mBlindHolderImage = v.blindImage;
    s.mBlindText = v.blindText;
    s.mBigBlindHolderSprite = art.bigBlindBadge;
    s.mSmallBlindHolderSprite = art.smallBlindBadge;
    s.mCardScale = v.cardScale;
    // Packed cards are 15 percent smaller than the seat's own cards: a scale of 1 becomes 0.85.
    // Depth stays at 1.
    s.mPackedCardScale = {v.cardScale.x * 0.85f, v.cardScale.y * 0.85f, 1};
    s.mSideXGap = v.cardGap.x;
    s.mSideYGap = v.cardGap.y;
    s.mSideZRot = v.cardTilt;
}

}  // namespace

void BuildPokerScene(engine::Scene& scene) {
    engine::SceneObject* root = engine::SceneObject::CreateIn("Poker", scene);
    root->AddComponent<engine::Canvas>()->referenceResolution = engine::kPortraitCanvas;
    // The view comes first because nearly everything below takes its references from it.
    const TableView view = BuildTableView(root);
    const PokerArt& art = PokerArt::Get();

    engine::SceneObject* managers = engine::SceneObject::Create("Managers", root);
    // The managers sit side by side on one object and reach each other through GameManager.
    // AddComponent returns them with these pointers still unset, so the links must be in place
    // before play begins.
    auto* game = managers->AddComponent<GameManager>();
    game->mGameLoop = managers->AddComponent<GameLoop>();
    game->mDeckManager = managers->AddComponent<DeckManager>();
    game->mCardDistributionManager = managers->AddComponent<CardDistributionManager>();
    game->mGameChipManager = managers->AddComponent<GameChipManager>();
    game->mCommunityCardsManager = managers->AddComponent<CommunityCardsManager>();
    // Unlike its neighbours, this one is not added here: the view already made it together with
    // the banner.
    game->mWinningCardComboManager = view.comboBanner;
    game->mGameLoop->mGameManager = game;
    game->mGameLoop->mTotalChipHolderTrans = view.potAnchor;
    game->mGameLoop->mDealerBadgeTrans = view.dealerBadge;
    game->mGameLoop->mDealerOffsetPos = {-82, 74};
    game->mDeckManager->mGameManager = game;
    game->mCardDistributionManager->mGameManager = game;
    game->mGameChipManager->mGameManager = game;
    game->mGameChipManager->mTotalChipCountText = view.potText;
    game->mCommunityCardsManager->mGameManager = game;
    game->mCommunityCardsManager->mCardScale = {0.92f, 0.92f, 1};
    for (engine::RectTransform* slot : view.communitySlots) {
        // The slots keep the view's order, so a position in this list is a position on the table.
        game->mCommunityCardsManager->mCommunityCardSlotTransforms.emplace_back(slot);
    }

    auto* announcer = managers->AddComponent<GameStatusAnnouncer>();
    announcer->mStatusHolderCg = view.statusCg;
    announcer->mStatusText = view.statusText;

    std::vector<engine::Handle<Commons::PlayerProfile>> profiles;
    Player* human = nullptr;
    // The seat number ties several lists together. A pass adds one entry to the player scripts,
    // the anchors, the winner badges and the profiles, so entry 2 in any of them belongs to seat
    // 2. Skipping an entry for one seat would shift those after it.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const SeatView& v = view.seats[static_cast<std::size_t>(seat)];
        engine::SceneObject* o = engine::SceneObject::Create(engine::Cat("Player", seat), root);
        PlayerAndAI* s = nullptr;
        if (seat == 0) {
            // Kept under its own type as well, because the controls and autoplay below need Player
            // and not just the shared base.
            human = o->AddComponent<Player>();
            s = human;
        } else {
            auto* ai = o->AddComponent<AI>();
            ai->mRevealCardsParentTrans = v.revealParent;
            ai->mCardWinProbabilityText = v.winProbabilityText;
            ai->mBluffPercentageText = v.bluffText;
            ai->mMaxTotalChipAmountGiveText = v.budgetText;
            ai->mRevealingCardScale = {0.6f, 0.6f, 1};
            ai->mCardGapPerRevealingCard = {47, 0};
            s = ai;
        }
        s->mPlayerIndex = seat;
        s->mName = kBotNames[seat];
        auto* chips = o->AddComponent<PlayerChipManager>();
        chips->mPlayerChipAmountText = v.chipText;
        // Seat 0 alone is marked as human, which lets its refill wait for the panel while a bot is
        // topped up at once.
        chips->mIsAI = seat != 0;
        // Until this is set, Chips reports 0 for the seat.
        s->mPlayerChipManager = chips;
        WireSeat(*s, v, game, art);
        game->mAllPlayerScripts.push_back(s);
        game->mPlayerIPosTrans.emplace_back(v.anchor);
        game->mWinnerDeclarationHolderTransforms.emplace_back(v.winnerBadge);
        profiles.emplace_back(v.profile);
    }

    // Added after the seats because the controls hold a pointer to the human.
    auto* ui = managers->AddComponent<ClientUIManager>();
    auto* raise = managers->AddComponent<RaisePanelManager>();
    ui->mGameManager = game;
    ui->mPlayer = human;
    ui->mRaisePanelManager = raise;
    ui->mWatchAdForCoinsPanelCg = view.refillPanelCg;
    ui->mAllButtonsHolderCg = view.controlsCg;
    ui->mCheckButtonsHolderCg = view.checkCg;
    ui->mCallButtonsHolderCg = view.callCg;
    ui->mRaiseButtonsHolderCg = view.raiseCg;
    ui->mAllInButtonsHolderCg = view.allInCg;
    ui->mStrengthBarImage = view.strengthFrame;
    ui->mStrengthBarBackgroundImage = view.strengthBackground;
    ui->mClickBlockerGo = view.clickBlocker;
    ui->mCallChipCountText = view.callAmountText;
    for (engine::Image* seg : view.strengthSegments) ui->mBarSegments.emplace_back(seg);
    human->mClientUIManager = ui;
    game->mClientUIManager = ui;
    ClientUIManager* uiRaw = ui;
    // An empty stack in seat 0 reaches the refill panel through this hook. The function passed
    // along adds the chips and then carries on with whatever was waiting, so the match resumes
    // only once it is called. Without the hook the human would be refilled at once, like a bot.
    human->mPlayerChipManager->mShowRefillPanel = [uiRaw](std::function<void()> refill) {
        uiRaw->ShowWatchAdForCoinsPanel(std::move(refill));
    };
    // The controls wake hidden: a component added before its references were set wakes again.
    ui->HideUI(0);
    ui->ResetStrengthBar();

    raise->mGameManager = game;
    // The link runs both ways: the controls hold the raise panel, and the panel sends a confirmed
    // raise back through the controls.
    raise->mClientUIManager = ui;
    raise->mRaiseChipAmountSlider = view.raiseSlider;
    raise->mRaiseButton = view.raiseButton;
    raise->mRaisePanelCg = view.raisePanelCg;
    raise->mMinAmountHolderCg = view.minAmountCg;
    raise->mMaxAmountHolderCg = view.maxAmountCg;
    raise->mCallPlusBackgroundImage = view.plusImage;
    raise->mCallMinusBackgroundImage = view.minusImage;
    raise->mMaxRaiseAmountText = view.maxAmountText;
    raise->mMinRaiseAmountText = view.minAmountText;
    raise->mCurrRaiseAmountText = view.currAmountText;
    raise->mRaiseButtonText = view.raiseButtonText;

    // These references let the managers reach the buttons, for example to disable Raise after a
    // confirm. What a press does is wired separately below.
    ui->mFoldButton = view.foldButton;
    ui->mCheckButton = view.checkButton;
    ui->mCallButton = view.callButton;
    ui->mAllInButton = view.allInButton;
    ui->mWatchAdButton = view.refillYesButton;
    raise->mPlusButton = view.plusButton;

    // The listeners belong to the buttons and may be called after a manager is gone, so they hold
    // handles and can test them first.
    engine::Handle<ClientUIManager> uiH(ui);
    engine::Handle<RaisePanelManager> raiseH(raise);
    OnPress(*view.foldButton, uiH, &ClientUIManager::OnFoldButtonClick);
    OnPress(*view.checkButton, uiH, &ClientUIManager::OnCheckButtonClick);
    OnPress(*view.callButton, uiH, &ClientUIManager::OnCallButtonClick);
    OnPress(*view.allInButton, uiH, &ClientUIManager::OnAllInButtonClick);
    OnPress(*view.raiseButton, raiseH, &RaisePanelManager::OnRaiseButtonClick);
    OnPress(*view.halfPotButton, raiseH, &RaisePanelManager::OnHalfPotButtonClick);
    OnPress(*view.fullPotButton, raiseH, &RaisePanelManager::OnFullPotButtonClick);
    OnPress(*view.maxBetButton, raiseH, &RaisePanelManager::OnMaxBetButtonClick);
    OnPress(*view.plusButton, raiseH, &RaisePanelManager::OnChipAmountPlusButtonClick);
    OnPress(*view.minusButton, raiseH, &RaisePanelManager::OnChipAmountMinusButtonClick);
    // With a slider present, SetCurrentRaiseAmount moves only the slider, and the chosen raise
    // follows through this callback. Without it the amount to confirm would stay at the minimum
    // set when the panel opened.
    view.raiseSlider->onValueChanged = [raiseH](float value) {
        if (raiseH) raiseH->OnSliderValueChange(value);
    };
    // Both answers go to one handler; true accepts the refill and false declines it.
    view.refillYesButton->onClick.AddListener([uiH] {
        if (uiH) uiH->OnWatchAdForCoinsButtonClick(true);
    });
    view.refillNoButton->onClick.AddListener([uiH] {
        if (uiH) uiH->OnWatchAdForCoinsButtonClick(false);
    });

    auto* emojis = managers->AddComponent<Commons::Utilities::GameEmojisData>();
    // Emoji anchors follow the same seat order as the lists above.
    for (const SeatView& v : view.seats)
        emojis->mPlayerIEmojiHolderTrans.emplace_back(v.emojiAnchor);

    // The profile store may be absent, and the table is still built without it. The profiles are
    // passed in seat order, the human's first.
    if (Commons::PlayerProfilesManager* store = Commons::PlayerProfilesManager::Instance.get()) {
        store->SetPlayerProfiles(profiles, false, true);
    }

    auto* autoplay = managers->AddComponent<Commons::AutoplaySeat>();
    // The pointer is set by now, since the loop makes seat 0 the human.
    autoplay->mPlayForHuman = [human] { human->PlayForHuman(); };
}

// Takes the picture from TileLogo, because PokerArt::Get would draw the badges, chip and slot just
// to show a tile.
Commons::MiniGameDescriptor PokerDescriptor() {
    // The navigation bar, without its emoji button, is the way out of the table.
    return Commons::CardTableDescriptor(PokerArt::TileLogo(), kSceneName, "Poker",
                                        {.emojiButton = false});
}

void RegisterPoker(engine::SceneManager& scenes) {
    // The descriptor carries the same scene name as this registration; the two must agree for the
    // tile to lead to this table.
    Commons::RegisterGame(scenes, kSceneName, BuildPokerScene, PokerDescriptor);
}

}  // namespace Poker
