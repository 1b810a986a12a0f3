/*
 * Assembles the scene: it builds the table's view, puts the manager components on one object and a
 * player script on each seat, and copies pointers from the view into them. The managers refer to
 * one another, so they are created before those links are made, and the seat loop must run before
 * the parts that need mPlayer. Button taps then reach ClientUIManager through listeners, and the
 * game calls back into the view to arrange the seats. The descriptor and the registration at the
 * end make the scene known to the shell.
 */
#include "games/betting/teen_patti/teen_patti_scene.h"

#include <memory>

#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "games/betting/teen_patti/ai.h"
#include "games/betting/teen_patti/client_chip_manager.h"
#include "games/betting/teen_patti/client_ui_manager.h"
#include "games/betting/teen_patti/deck_manager.h"
#include "games/betting/teen_patti/game_chip_manager.h"
#include "games/betting/teen_patti/game_loop.h"
#include "games/betting/teen_patti/game_manager.h"
#include "games/betting/teen_patti/game_status_announcer.h"
#include "games/betting/teen_patti/player.h"
#include "games/betting/teen_patti/table_view.h"
#include "games/betting/teen_patti/teen_patti_art.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_registration.h"

namespace TeenPatti {
namespace {

// The listener keeps a handle and tests it at each tap, so a tap after the component is gone does
// nothing. T is deduced from the handle, so a raw pointer must be wrapped first. A null button is
// skipped.
template <class T>
void Bind(engine::Button* button, engine::Handle<T> target, void (T::*method)()) {
    if (!button) return;
    button->onClick.AddListener([target, method] {
        if (target) (target.get()->*method)();
    });
}

// For methods that take a yes or no: the value is fixed when the button is bound, so two buttons
// can share one method.
void Bind(engine::Button* button, engine::Handle<ClientUIManager> ui,
          void (ClientUIManager::*method)(bool), bool value) {
    if (!button) return;
    button->onClick.AddListener([ui, method, value] {
        if (ui) (ui.get()->*method)(value);
    });
}

// Sets what the human and the bots have in common. It reads game->mGameLoop, so the loop component
// has to be in place by then.
void SeatCommon(PlayerAndAI& s, const SeatView& v, int index, GameManager* game,
                Commons::CardsAnimation* animation) {
    s.mPlayerIndex = index;
    s.mGameManager = game;
    s.mGameLoop = game->mGameLoop;
    s.mCardsAnimation = animation;
    s.mPlayerProfile = v.playerProfile;
    s.mCardsHolderTrans = v.cardsHolder;
    s.mPlayerProfileDpTrans = v.profilePicture;
    s.mPackedDeclarationHolderCg = v.packedCg;
    s.mCardVisibilityStatusHolderCg = v.statusCg;
    s.mCardVisibilityStatusText = v.statusText;
    s.mBettingChipAmountHolderCg = v.chipCg;
    s.mBettingChipAmountText = v.chipText;
}

}  // namespace

void BuildTeenPattiScene(engine::Scene& scene) {
    engine::SceneObject* root = engine::SceneObject::CreateIn("TeenPatti", scene);
    root->AddComponent<engine::Canvas>()->referenceResolution = engine::kPortraitCanvas;
    // Shared because the mArrangeSeats callback keeps using the view after this function returns;
    // the other links copy single pointers out of it.
    auto view = std::make_shared<TableView>(BuildTableView(root));

    engine::SceneObject* managers = engine::SceneObject::Create("Managers", root);
    auto* announcer = managers->AddComponent<GameStatusAnnouncer>();
    announcer->mStatusHolderCg = view->statusCg;
    announcer->mStatusText = view->statusText;

    auto* game = managers->AddComponent<GameManager>();
    game->mGameLoop = managers->AddComponent<GameLoop>();
    game->mDeckManager = managers->AddComponent<DeckManager>();
    game->mCardDistributionManager = managers->AddComponent<CardDistributionManager>();
    game->mGameChipManager = managers->AddComponent<GameChipManager>();
    game->mClientChipManager = managers->AddComponent<ClientChipManager>();
    game->mClientUIManager = managers->AddComponent<ClientUIManager>();
    game->mWinningCardComboManager = view->combo;
    game->mWinnerDeclarationHolderTrans = view->winnerBadge;
    game->mArrangeSeats = [view](int count) { ArrangeSeats(*view, count); };

    // GameManager points at its helpers and they point back at it, so both ends are set here;
    // replacing a component means changing both.
    GameLoop* loop = game->mGameLoop;
    loop->mGameManager = game;
    loop->mClientUIManager = game->mClientUIManager;
    loop->mTotalChipHolderTrans = view->potHolder;

    DeckManager* deck = game->mDeckManager;
    deck->mGameManager = game;
    deck->mCardsHelper = view->kit.helper;
    deck->mCardsAnimation = view->kit.animation;
    CardDistributionManager* deal = game->mCardDistributionManager;
    deal->mGameManager = game;
    deal->mDeckManager = deck;
    deal->mClientUIManager = game->mClientUIManager;

    game->mGameChipManager->mTotalChipCountText = view->potText;
    game->mClientChipManager->mClientChipAmountText = view->balanceText;

    // Seat 0 gets the Player script and the rest get AI, on the root objects the view made.
    // Scripts are added for the full kMaxSeats, though a match may use fewer.
    for (int i = 0; i < kMaxSeats; ++i) {
        const SeatView& sv = view->seats[static_cast<std::size_t>(i)];
        PlayerAndAI* seat = nullptr;
        if (i == 0) {
            auto* player = sv.root->AddComponent<Player>();
            player->mClientUIManager = game->mClientUIManager;
            player->mSideXGap = 110;
            player->mSideYGap = 14;
            player->mSideZRot = 9;
            player->mCardScale = {1.05f, 1.05f, 1};
            player->mPackedCardScale = {0.95f, 0.95f, 1};
            game->mPlayer = player;
            seat = player;
        } else {
            auto* ai = sv.root->AddComponent<AI>();
            ai->mGameChipManager = game->mGameChipManager;
            ai->mRevealCardsParentTrans = sv.revealHolder;
            ai->mRevealingCardScale = {0.72f, 0.72f, 1};
            ai->mCardRevealInitPos = {-100, 0};
            ai->mCardGapPerRevealingCard = {100, 0};
            // A bot's cards are about half the human's size, 0.55 against 1.05, so their spread is
            // set smaller as well, 42 against 110.
            ai->mSideXGap = 42;
            ai->mSideYGap = 8;
            ai->mSideZRot = 14;
            ai->mCardScale = {0.55f, 0.55f, 1};
            ai->mPackedCardScale = {0.5f, 0.5f, 1};
            seat = ai;
        }
        SeatCommon(*seat, sv, i, game, view->kit.animation);
        // Pushed in seat order, so the index in this list and in mPlayerIPosTrans equals the
        // seat's mPlayerIndex.
        game->mAllPlayerScripts.push_back(seat);
        // The winner badge covers the seat's blind-or-seen tag, which has nothing to say then.
        game->mPlayerIPosTrans.emplace_back(&sv.statusCg->gameObject().transform());
    }

    ClientUIManager* ui = game->mClientUIManager;
    ui->mGameChipManager = game->mGameChipManager;
    ui->mClientChipManager = game->mClientChipManager;
    ui->mGameManager = game;
    // Has to come after the seat loop, which creates the Player and stores it in the game.
    ui->mPlayer = game->mPlayer;
    // The order is kept, so entry 0 is the leftmost and reddest segment.
    for (engine::SceneObject* s : view->strengthSegments) ui->mBarSegments.emplace_back(s);
    ui->mWatchAdForCoinsPanelCg = view->refillCg;
    ui->mSideShowChallengePanelCg = view->sideShowPanelCg;
    ui->mAllButtonsHolderCg = view->buttonsCg;
    ui->mShowCardsButtonCg = view->seeCardsCg;
    ui->mSideShowButtonCg = view->sideShowCg;
    ui->mShowButtonCg = view->showCg;
    ui->mStrengthBarBackgroundImage = view->strengthBackground;
    ui->mCallPlusBackgroundImage = view->plusImage;
    ui->mCallMinusBackgroundImage = view->minusImage;
    ui->mCardStrengthSliderHolderGo = view->strengthHolder;
    ui->mClickBlockerGo = view->clickBlocker;
    ui->mSideShowChallengerNameText = view->sideShowAskerText;
    ui->mCallChipCountText = view->callAmountText;
    ui->mStrengthText = view->strengthText;

    ui->mCallButton = view->callButton;
    ui->mPackButton = view->packButton;
    ui->mPlusButton = view->plusButton;
    ui->mSideShowButton = view->sideShowButton;
    ui->mShowButton = view->showButton;
    ui->mSeeCardsButton = view->seeCardsButton;
    ui->mSideShowAcceptButton = view->sideShowAccept;
    ui->mSideShowDenyButton = view->sideShowDeny;
    ui->mWatchAdButton = view->refillYes;

    // One handle serves the bindings below; each listener keeps its own copy.
    engine::Handle<ClientUIManager> uiHandle(ui);
    Bind(view->callButton, uiHandle, &ClientUIManager::OnCallButtonClick);
    Bind(view->packButton, uiHandle, &ClientUIManager::OnPackButtonClick);
    Bind(view->sideShowButton, uiHandle, &ClientUIManager::OnSideShowButtonClick);
    Bind(view->showButton, uiHandle, &ClientUIManager::OnShowButtonClick);
    Bind(view->seeCardsButton, uiHandle, &ClientUIManager::OnShowCardsButtonClick);
    Bind(view->plusButton, uiHandle, &ClientUIManager::OnChipAmountPlusButtonClick);
    Bind(view->minusButton, uiHandle, &ClientUIManager::OnChipAmountMinusButtonClick);
    // Accept and deny share a method and are told apart by the value. The refill panel's two
    // buttons do the same below, with true for watching the video and false for the lobby.
    Bind(view->sideShowAccept, uiHandle, &ClientUIManager::OnSideShowPanelOptionClick, true);
    Bind(view->sideShowDeny, uiHandle, &ClientUIManager::OnSideShowPanelOptionClick, false);
    Bind(view->refillYes, uiHandle, &ClientUIManager::OnWatchAdForCoinsButtonClick, true);
    Bind(view->refillNo, uiHandle, &ClientUIManager::OnWatchAdForCoinsButtonClick, false);

    auto* autoplay = managers->AddComponent<Commons::AutoplaySeat>();
    engine::Handle<Player> player(game->mPlayer);
    // The handle is tested on each call, so a call that comes after the Player is gone does
    // nothing.
    autoplay->mPlayForHuman = [player] {
        if (player) player->PlayForHuman();
    };
}

Commons::MiniGameDescriptor TeenPattiDescriptor() {
    // The navigation bar, without its emoji button, is the way out of the table.
    return Commons::CardTableDescriptor(TeenPattiArt::TileLogo(), kSceneName, "Teen Patti",
                                        {.emojiButton = false});
}

// Passes the builder and the descriptor as functions, so the table is not built in this body. The
// scene name is the same one the descriptor carries, and the two have to stay equal.
void RegisterTeenPatti(engine::SceneManager& scenes) {
    Commons::RegisterGame(scenes, kSceneName, BuildTeenPattiScene, TeenPattiDescriptor);
}

}  // namespace TeenPatti
