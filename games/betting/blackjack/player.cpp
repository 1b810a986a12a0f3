#include "games/betting/blackjack/player.h"

#include "engine/log.h"
#include "games/betting/blackjack/cards_holder_manager.h"
#include "games/betting/blackjack/chip_bet_manager.h"
#include "games/betting/blackjack/client_chip_manager.h"
#include "games/betting/blackjack/game_manager.h"
#include "games/betting/blackjack/player_ui_manager.h"
#include "games/betting/blackjack/split_manager.h"
#include "shell/services/ad_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/scene_handler.h"
#include "shell/ui/panel_animations.h"

namespace Blackjack {

void Player::Awake() {
    Instance = this;
}

void Player::Start() {
    if (!_gameManager) _gameManager = GameManager::Instance;
    if (!_splitManager) _splitManager = SplitManager::Instance;
    if (mPlayerUIManager) {
        engine::Handle<Player> self(this);
        mPlayerUIManager->mOnTurnChosen = [self](PlayerTurn turn) {
            if (self) self->OnTurnChosen(turn);
        };
    }
}

void Player::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void Player::AskAutoplay() {
    if (Commons::AutoplaySeat* a = Commons::AutoplaySeat::Instance.get()) a->OnHumanTurn();
}

void Player::SelectCallAmount() {
    if (!mChipBetManager) return;
    engine::Handle<GameManager> game = _gameManager;
    mChipBetManager->GiveBet([game](Chips amount) {
        if (game) game->SetPlayerCallAmount(amount);
    });
    AskAutoplay();
}

void Player::GiveTurn(std::function<void(PlayerTurn)> callback,
                      CardsHolderManager* cardsHolderManager) {
    _turnCallback = std::move(callback);
    _turnHand = cardsHolderManager;
    const bool isSplit = _splitManager && _splitManager->mIsSplit;
    bool affordable = false;
    if (_gameManager && mClientChipManager) {
        const Chips bet = _gameManager->PlayerBetAmount();
        // Short of the extra bet, the refill panel tops the balance up first.
        affordable = mClientChipManager->GetChipAmount() >= bet ||
                     ClientChipManager::ClientChipAmount >= bet;
    }
    if (mPlayerUIManager) mPlayerUIManager->OnPlayerTurn(cardsHolderManager, isSplit, affordable);
    AskAutoplay();
}

void Player::OnTurnChosen(PlayerTurn turn) {
    auto callback = std::move(_turnCallback);
    OnTurnEnd();
    if (callback) callback(turn);
}

void Player::OnTurnEnd() {
    _turnCallback = nullptr;
    _turnHand = nullptr;
}

void Player::ShowWatchAdForCoinsPanel(std::function<void()> callback) {
    _watchAdForCoinsCallback = std::move(callback);
    _isRefillPanelOpen = true;
    ++_refillPanelOpenings;
    engine::Log::Info("__Blackjack: the refill panel opens");
    if (mPanelAnimations && mWatchAdForCoinsPanelCg) {
        mPanelAnimations->TogglePanel(mWatchAdForCoinsPanelCg.get(), true, true);
    }
    AskAutoplay();
}

void Player::OnWatchAdForCoinsButtonClick(bool isPositive) {
    if (!_isRefillPanelOpen) return;
    _isRefillPanelOpen = false;
    if (mPanelAnimations && mWatchAdForCoinsPanelCg) {
        mPanelAnimations->TogglePanel(mWatchAdForCoinsPanelCg.get(), false, true);
    }
    if (!isPositive) {
        _watchAdForCoinsCallback = nullptr;
        if (Commons::SceneHandler* s = Commons::SceneHandler::mInstance.get()) s->LoadLobbyScene();
        return;
    }
    Commons::AdManager* ads = Commons::AdManager::Instance.get();
    if (ads && ads->CanShowRewardedAd()) {
        _isWatchingAdvert = true;
        engine::Handle<Player> self(this);
        ads->ShowRewardedAd(*this, [self](bool earned) {
            if (!self) return;
            self->_isWatchingAdvert = false;
            if (earned) {
                self->Refill();
                return;
            }
            // Closed before its reward, or not shown: the player is still short, so the panel
            // comes back.
            engine::Log::Info("__Blackjack: the rewarded advert closed without a reward");
            auto then = std::move(self->_watchAdForCoinsCallback);
            self->ShowWatchAdForCoinsPanel(std::move(then));
        });
        return;
    }
    Refill();
}

void Player::Refill() {
    if (mClientChipManager) mClientChipManager->RestoreChipAmount();
    auto then = std::move(_watchAdForCoinsCallback);
    _watchAdForCoinsCallback = nullptr;
    if (then) then();
}

void Player::PlayForHuman() {
    if (_isRefillPanelOpen) {
        OnWatchAdForCoinsButtonClick(true);
        return;
    }
    if (mChipBetManager && mChipBetManager->IsTakingInput()) {
        if (mChipBetManager->TotalBet() == 0) mChipBetManager->OnChipBetButtonClick(1);
        mChipBetManager->OnDealButtonClick();
        return;
    }
    if (mPlayerUIManager && mPlayerUIManager->IsTakingInput() && _turnCallback) {
        const PlayerTurn turn = _turnHand ? AutoplayTurn(_turnHand->Cards) : PlayerTurn::STAND;
        mPlayerUIManager->OnTurnButtonClick(static_cast<int>(turn));
    }
}

}  // namespace Blackjack
