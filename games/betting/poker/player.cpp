#include "games/betting/poker/player.h"

#include "engine/log.h"
#include "engine/random.h"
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
    ++_turnSerial;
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
    _autoplayPrevWin = -1;
    _autoplayBluff = engine::Random::Range(20, 80);
}

void Player::AskAutoplay() {
    if (Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get()) seat->OnHumanTurn();
}

namespace {

using Commons::AutoplayAction;
using Commons::AutoplayChoice;

// A tap on one of the human's controls, once it has stopped moving (the panels slide in, the
// buttons pop in).
template <class Owner>
AutoplayAction TapOn(engine::Handle<Owner> owner, engine::Handle<engine::Button> Owner::*button) {
    return Commons::TapButtonOf(owner, button);
}

}  // namespace

void Player::PlayForHuman() {
    ClientUIManager* ui = mClientUIManager;
    Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
    if (!ui || !seat || !mGameManager || ui->IsAwaitingReward()) return;
    engine::Handle<ClientUIManager> uiHandle(ui);
    engine::Handle<Player> self(this);
    // Each request is answered once, however often the table asks while it stands.
    if (Betting::AnswerRefillForHuman(*seat, uiHandle, ui->chipRefill(), _autoplayRefill,
                                      TapOn(uiHandle, &ClientUIManager::mWatchAdButton))) {
        return;
    }
    if (!_playerTurnCallback || _autoplayTurn == _turnSerial) return;
    // The bot's rule on the strength bar's estimate, as the human reads it; it comes from a
    // worker, so a turn asked before it arrives waits for it.
    if (ui->winProbability() == -1) {
        _isAutoplayWaitingOnEstimate = true;
        return;
    }
    _isAutoplayWaitingOnEstimate = false;
    _autoplayTurn = _turnSerial;
    BotView v;
    v.winProbability = ui->winProbability();
    v.prevWinProbability = _autoplayPrevWin;
    v.latestRaise = mGameManager->mGameChipManager->mLatestRaiseAmount();
    v.bet = mGameManager->mGameChipManager->GetBettingChipAmount(mPlayerIndex);
    v.stack = Chips();
    v.initTotalChipAmount = _autoplayInitChips;
    v.bluffPercentage = _autoplayBluff;
    v.totalChipGiveAmount = _autoplayGiven;
    v.raiseRoll = engine::Random::Range(1, 101);
    const BotAnswer a = DecideBotTurn(v);
    _autoplayGiven = a.totalChipGiveAmount;
    _autoplayPrevWin = v.winProbability;
    const TurnButtons& b = ui->shownButtons();
    RaisePanelManager* panel = ui->mRaisePanelManager;
    engine::Handle<RaisePanelManager> panelHandle(panel);
    AutoplayChoice c;
    c.phase = "turn";
    std::function<void()> byHandler;
    switch (a.turnGiveWay) {
        case TurnGiveWay::FOLD:
            c.choice = "fold";
            c.actions.push_back(TapOn(uiHandle, &ClientUIManager::mFoldButton));
            byHandler = [uiHandle] { uiHandle->OnFoldButtonClick(); };
            break;
        case TurnGiveWay::CHECK:
            if (b.check) {
                c.choice = "check";
                c.actions.push_back(TapOn(uiHandle, &ClientUIManager::mCheckButton));
                byHandler = [uiHandle] { uiHandle->OnCheckButtonClick(); };
            } else {
                c.choice = "fold";
                c.actions.push_back(TapOn(uiHandle, &ClientUIManager::mFoldButton));
                byHandler = [uiHandle] { uiHandle->OnFoldButtonClick(); };
            }
            break;
        case TurnGiveWay::CALL:
            c.choice = b.call ? "call" : "all in";
            c.actions.push_back(TapOn(
                uiHandle, b.call ? &ClientUIManager::mCallButton : &ClientUIManager::mAllInButton));
            if (b.call) {
                byHandler = [uiHandle] { uiHandle->OnCallButtonClick(); };
            } else {
                byHandler = [uiHandle] { uiHandle->OnAllInButtonClick(); };
            }
            break;
        case TurnGiveWay::RAISE:
            if (b.raise && panel) {
                const int amount = a.raiseAmount;
                c.choice = engine::Cat("raise ", amount);
                // Raise opens the panel at the smallest raise; the amount is set with the plus
                // button or the slider; Raise again confirms.
                c.actions.push_back(TapOn(panelHandle, &RaisePanelManager::mRaiseButton));
                if (amount == panel->mMinRaiseAmount + panel->mCurrRaiseValChangePerButtonClick) {
                    c.actions.push_back(TapOn(panelHandle, &RaisePanelManager::mPlusButton));
                } else if (amount != panel->mMinRaiseAmount) {
                    AutoplayAction drag = AutoplayAction::DragTo(
                        [panelHandle]() -> engine::SceneObject* {
                            engine::Slider* s =
                                panelHandle ? panelHandle->mRaiseChipAmountSlider.get() : nullptr;
                            return s ? &s->gameObject() : nullptr;
                        },
                        [panelHandle, amount]() -> std::optional<engine::Vec2> {
                            if (!panelHandle) return std::nullopt;
                            return panelHandle->SliderPointFor(amount);
                        });
                    drag.waitStill = true;
                    c.actions.push_back(std::move(drag));
                }
                c.actions.push_back(TapOn(panelHandle, &RaisePanelManager::mRaiseButton));
                byHandler = [panelHandle, amount] {
                    if (!panelHandle) return;
                    if (!panelHandle->mIsRaisePanelOpen) panelHandle->OnRaiseButtonClick();
                    panelHandle->SetCurrentRaiseAmount(amount, 0);
                    panelHandle->OnRaiseButtonClick();
                };
            } else {
                c.choice = "all in";
                c.actions.push_back(TapOn(uiHandle, &ClientUIManager::mAllInButton));
                byHandler = [uiHandle] { uiHandle->OnAllInButtonClick(); };
            }
            break;
    }
    c.done = [self] { return !self || !self->IsInTurn(); };
    c.byHandler = [uiHandle, byHandler] {
        if (uiHandle && byHandler) byHandler();
    };
    seat->Play(std::move(c));
}

void Player::OnWinProbability() {
    if (_isAutoplayWaitingOnEstimate && _playerTurnCallback) AskAutoplay();
}

}  // namespace Poker
