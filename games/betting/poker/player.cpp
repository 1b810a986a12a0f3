#include "games/betting/poker/player.h"

#include "engine/log.h"
#include "engine/random.h"
#include "games/betting/poker/card_strength.h"
#include "games/betting/poker/client_ui_manager.h"
#include "games/betting/poker/community_cards_manager.h"
#include "games/betting/poker/game_chip_manager.h"
#include "games/betting/poker/game_manager.h"
#include "games/betting/poker/raise_panel_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/vibration.h"

namespace Poker {

void Player::SetCards(const CardViews& cardTransforms, const Cards& cards) {
    PlayerAndAI::SetCards(cardTransforms, cards);
    if (mClientUIManager) mClientUIManager->SetStrengthBar();
}

void Player::OnPlayerTurn(TurnCallback callback) {
    PlayerAndAI::OnPlayerTurn(nullptr);
    _playerTurnCallback = std::move(callback);
    if (mClientUIManager) mClientUIManager->OnTurnGet();
    Commons::Vibration::Vibrate();
    if (Commons::AudioManager* audio = Commons::AudioManager::Instance.get()) {
        if (Commons::AudioClipsHolder* clips = Commons::AudioClipsHolder::Instance.get()) {
            audio->PlayAudioClip(clips->mClientTurnAudioClip);
        }
    }
    AskAutoplay();
}

void Player::DoRaiseAmount(int raiseAmount) {
    if (!_playerTurnCallback) return;
    mGameManager->mGameChipManager->RaiseBetChipAmount(raiseAmount);
    SendPlayerTurn(TurnGiveWay::RAISE);
}

void Player::OnFoldButtonClick() {
    if (!_playerTurnCallback) return;
    SendPlayerTurn(TurnGiveWay::FOLD);
    if (mClientUIManager) mClientUIManager->ResetStrengthBar();
}

void Player::SendPlayerTurn(TurnGiveWay turnGiveWay) {
    if (mClientUIManager) mClientUIManager->OnTurnLost();
    TurnCallback callback = std::move(_playerTurnCallback);
    _playerTurnCallback = nullptr;
    ToggleTurnIndication(false);
    if (callback) callback(turnGiveWay);
}

void Player::OnMatchRestart() {
    if (mClientUIManager) {
        mClientUIManager->HideUI(0.35f);
        mClientUIManager->ResetStrengthBar();
    }
    _playerTurnCallback = nullptr;
    PlayerAndAI::OnMatchRestart();
}

void Player::OnMatchInit() {
    _autoplayInitChips = Chips();
    _autoplayGiven = 0;
    _autoplayBluff = engine::Random::Range(20, 80);
}

void Player::AskAutoplay() {
    if (Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get()) seat->OnHumanTurn();
}

void Player::PlayForHuman() {
    ClientUIManager* ui = mClientUIManager;
    if (!ui) return;
    if (ui->IsRefillPanelOpen()) {
        ui->OnWatchAdForCoinsButtonClick(true);
        return;
    }
    if (!_playerTurnCallback) return;
    // The bot's rule on an estimate made here, so a replayed run chooses alike.
    Cards cards = DistributedCards;
    const Cards& board = mGameManager->mCommunityCardsManager->CommunityCards;
    cards.insert(cards.end(), board.begin(), board.end());
    BotView v;
    v.winProbability = CardStrength::GetWinPercentage(
        CardStrength::MeanEvaluation(cards, engine::Random::NewSeed()));
    v.bet = mGameManager->mGameChipManager->GetBettingChipAmount(mPlayerIndex);
    v.stack = Chips();
    v.initTotalChipAmount = _autoplayInitChips;
    v.bluffPercentage = _autoplayBluff;
    v.totalChipGiveAmount = _autoplayGiven;
    v.raiseRoll = engine::Random::Range(1, 101);
    const BotAnswer a = DecideBotTurn(v);
    _autoplayGiven = a.totalChipGiveAmount;
    const TurnButtons& b = ui->shownButtons();
    switch (a.turnGiveWay) {
        case TurnGiveWay::FOLD:
            ui->OnFoldButtonClick();
            break;
        case TurnGiveWay::CHECK:
            if (b.check) {
                ui->OnCheckButtonClick();
            } else {
                ui->OnFoldButtonClick();
            }
            break;
        case TurnGiveWay::CALL:
            if (b.call) {
                ui->OnCallButtonClick();
            } else {
                ui->OnAllInButtonClick();
            }
            break;
        case TurnGiveWay::RAISE:
            if (b.raise && ui->mRaisePanelManager) {
                RaisePanelManager* panel = ui->mRaisePanelManager;
                panel->OnRaiseButtonClick();
                panel->SetCurrentRaiseAmount(a.raiseAmount, 0);
                panel->OnRaiseButtonClick();
            } else {
                ui->OnAllInButtonClick();
            }
            break;
    }
}

}  // namespace Poker
