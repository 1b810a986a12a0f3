#include "games/betting/teen_patti/player.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/betting/teen_patti/ai.h"
#include "games/betting/teen_patti/client_chip_manager.h"
#include "games/betting/teen_patti/client_ui_manager.h"
#include "games/betting/teen_patti/game_chip_manager.h"
#include "games/betting/teen_patti/game_manager.h"
#include "games/betting/teen_patti/rules/card_evaluator.h"
#include "shell/services/autoplay.h"

namespace TeenPatti {

using engine::Cat;
using engine::Log;

void Player::AskAutoplay() {
    if (Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get()) seat->OnHumanTurn();
}

void Player::SetCards(const CardViews& cardTransforms, const Hand& cards) {
    PlayerAndAI::SetCards(cardTransforms, cards);
    _cardsFaceUp = false;
    // Autoplay keeps a budget as a bot does, so the human's seat plays the same game.
    const int win = TableWinPercentage(mDistributedCards);
    const int seats = mGameManager ? static_cast<int>(mGameManager->mPlayingPlayers.size()) : 1;
    const int limit = mGameManager && mGameManager->mGameChipManager
                          ? mGameManager->mGameChipManager->mRules.mMaxTotalChipAmount
                          : 10000;
    _autoplayBudget = BotBudgetWithFloor(BotBudget(win, limit, seats, 10), {20, 50}, TableRandom());
    _autoplayPaid = 0;
}

void Player::OnPlayerTurn(TurnCallback callback) {
    PlayerAndAI::OnPlayerTurn(nullptr);
    _playerTurnCallback = std::move(callback);
    if (mClientUIManager) mClientUIManager->OnTurnGet();
    AskAutoplay();
}

void Player::OnCallButtonClick(int chipAmountMultiplier) {
    if (chipAmountMultiplier > 1 && mGameManager && mGameManager->mGameChipManager)
        mGameManager->mGameChipManager->RaiseChipBetAmount(chipAmountMultiplier);
    SendPlayerTurn(TurnGiveWay::CALL);
}

void Player::SendPlayerTurn(TurnGiveWay turnGiveWay) {
    if (mClientUIManager) mClientUIManager->OnTurnLost();
    TurnCallback callback = std::move(_playerTurnCallback);
    _playerTurnCallback = nullptr;
    if (turnGiveWay != TurnGiveWay::SIDE_SHOW) ToggleTurnIndication(false, false);
    if (callback) callback(turnGiveWay);
}

void Player::OnSideShowChallenged(int challengerIndex, AnswerCallback callback) {
    PlayerAndAI::OnSideShowChallenged(challengerIndex, nullptr);
    _sideShowChallengeCallback = std::move(callback);
    if (mClientUIManager) mClientUIManager->OnSideShowChallenged(challengerIndex);
    AskAutoplay();
}

void Player::OnSideShowPanelOptionClick(bool isAccepted) {
    AnswerCallback callback = std::move(_sideShowChallengeCallback);
    _sideShowChallengeCallback = nullptr;
    if (callback) callback(isAccepted);
    ToggleTurnIndication(false, false);
}

void Player::ChangeCardVisibilityStatus() {
    if (mAreCardsSeen) return;
    ShowCards(-1);
    PlayerAndAI::ChangeCardVisibilityStatus();
    if (mClientUIManager) mClientUIManager->HideCardVisibilityButton();
}

void Player::ShowCards(float showDur) {
    if (mAreCardsSeen || _cardsFaceUp) return;
    _cardsFaceUp = true;
    for (std::size_t i = 0; i < mDistributedCardTransforms.size(); ++i) {
        engine::RectTransform* view = mDistributedCardTransforms[i].get();
        if (!view || !mCardsAnimation) continue;
        if (auto seq = mCardsAnimation->FlipCard(view->gameObject(), 0.3f))
            seq->SetDelay(0.1f * static_cast<float>(i));
    }
    if (!mClientUIManager) return;
    if (showDur > 0) {
        mClientUIManager->HideCardVisibilityButton();
    } else {
        mClientUIManager->SetStrengthBar(mDistributedCards);
    }
}

void Player::OnPlayerPack() {
    PlayerAndAI::OnPlayerPack();
    if (!mAreCardsSeen && mClientUIManager) mClientUIManager->HideCardVisibilityButton();
}

void Player::OnRoundRestart() {
    if (mClientUIManager) {
        mClientUIManager->HideAllButtons();
        mClientUIManager->HideCardVisibilityButton();
        mClientUIManager->ResetStrengthBar();
    }
    _playerTurnCallback = nullptr;
    _sideShowChallengeCallback = nullptr;
    _cardsFaceUp = false;
    PlayerAndAI::OnRoundRestart();
}

void Player::PlayForHuman() {
    ClientUIManager* ui = mClientUIManager;
    if (!ui || ui->isAwaitingReward()) return;
    if (ui->isRefillPanelOpen()) {
        ui->OnWatchAdForCoinsButtonClick(true);
        return;
    }
    if (IsAskedForSideShow()) {
        ui->OnSideShowPanelOptionClick(BotAcceptsSideShow(TableRandom()));
        return;
    }
    if (!HasTurn() || !ui->isPlayersTurn()) return;
    if (!mAreCardsSeen && BotSeesCards(_autoplayPaid, 60, TableRandom()))
        ui->OnShowCardsButtonClick();
    const bool showCallable = mGameManager && mGameManager->IsShowCallable();
    const HumanTurnChoice choice = ChooseForHuman(_autoplayPaid, _autoplayBudget, showCallable,
                                                  ui->IsSideShowButtonAvailable(), TableRandom());
    const TurnGiveWay move = choice.move;
    if (choice.doubleStake) ui->OnChipAmountPlusButtonClick();
    const int due = ui->PaymentDue() * ui->mPlayerChipAmountMultiplier;
    Log::Info(Cat("__Player.PlayForHuman: ", TurnGiveWayName(move)));
    switch (move) {
        case TurnGiveWay::CALL:
            ui->OnCallButtonClick();
            break;
        case TurnGiveWay::SIDE_SHOW:
            ui->OnSideShowButtonClick();
            break;
        case TurnGiveWay::SHOW:
            ui->OnShowButtonClick();
            break;
        case TurnGiveWay::PACK:
            ui->OnPackButtonClick();
            break;
    }
    if (move != TurnGiveWay::PACK) _autoplayPaid = SaturatingAdd(_autoplayPaid, due);
}

}  // namespace TeenPatti
