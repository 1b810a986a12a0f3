/*
 * Runs the human's turn and, on autoplay, plays it through the same controls. OnPlayerTurn stores
 * the loop's callback, and a stored callback is what being in turn means; SendPlayerTurn takes it
 * out and calls it, which ends the turn. PlayForHuman feeds the table's state to the bot's rule,
 * turns the answer into button presses and hands them to the autoplay seat. OnMatchInit must run
 * before a match's first autoplay turn, as it sets the figures that rule carries from turn to
 * turn.
 */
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
    // The base goes first, so the sorted hand is in place when the strength bar is set.
    PlayerAndAI::SetCards(cardTransforms, cards);
    if (mClientUIManager) mClientUIManager->SetStrengthBar();
}

void Player::OnPlayerTurn(TurnCallback callback) {
    // The base only lights the turn indication and ignores its callback, so it gets null and the
    // real one is kept here.
    PlayerAndAI::OnPlayerTurn(nullptr);
    _playerTurnCallback = std::move(callback);
    // A new serial marks this turn as not yet answered by autoplay; see the check in PlayForHuman.
    ++_turnSerial;
    if (mClientUIManager) mClientUIManager->OnTurnGet();
    Commons::Vibration::Vibrate();
    if (Commons::AudioManager* audio = Commons::AudioManager::Instance.get()) {
        if (Commons::AudioClipsHolder* clips = Commons::AudioClipsHolder::Instance.get()) {
            audio->PlayAudioClip(clips->mClientTurnAudioClip);
        }
    }
    // Last, so that the callback, the serial and the controls are ready when the seat is asked to
    // play.
    AskAutoplay();
}

void Player::DoRaiseAmount(int raiseAmount) {
    // Tested before the chips are touched: a press outside the turn must not change the bet.
    if (!_playerTurnCallback) return;
    // The raise is recorded before the turn is given, so the callback already finds the new
    // amount.
    mGameManager->mGameChipManager->RaiseBetChipAmount(raiseAmount);
    SendPlayerTurn(TurnGiveWay::RAISE);
}

void Player::OnFoldButtonClick() {
    if (!_playerTurnCallback) return;
    SendPlayerTurn(TurnGiveWay::FOLD);
    if (mClientUIManager) mClientUIManager->ResetStrengthBar();
}

// Ends the turn. Call and Check come here with no test of their own: outside a turn the controls
// still close, but no move is sent.
void Player::SendPlayerTurn(TurnGiveWay turnGiveWay) {
    if (mClientUIManager) mClientUIManager->OnTurnLost();
    // The callback is taken out and the member cleared before the call, because the call may lead
    // to a new turn that stores its own callback; clearing afterwards would wipe that one. The
    // explicit null is needed since a moved-from std::function has an unspecified value.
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
    // A turn still open is dropped without an answer, so a late press cannot reach the old hand's
    // loop.
    _playerTurnCallback = nullptr;
    PlayerAndAI::OnMatchRestart();
}

// Starts the bot's memory afresh: the stack as it is now, nothing given yet, and -1 for no earlier
// estimate. The bluff figure is rolled here once and stays the same until the next call.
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

// All in is an answer of its own because it has its own button; PlayForHuman falls back to it when
// Call or Raise is not offered.
enum class Answer { Fold, Check, Call, AllIn, Raise };

// One answer of the turn, made with its button (a raise: Raise, then the amount, then Raise).
AutoplayChoice TurnChoice(engine::Handle<Player> self, engine::Handle<ClientUIManager> ui,
                          Answer answer, int amount) {
    // Reads through ui at once, so the handle must be live here; for a raise the panel must be
    // live too. The lambdas below run later and are guarded again.
    engine::Handle<RaisePanelManager> panel(ui->mRaisePanelManager);
    AutoplayChoice c;
    c.phase = "turn";
    std::function<void()> byHandler;
    switch (answer) {
        case Answer::Fold:
            c.choice = "fold";
            c.actions.push_back(TapOn(ui, &ClientUIManager::mFoldButton));
            byHandler = [ui] { ui->OnFoldButtonClick(); };
            break;
        case Answer::Check:
            c.choice = "check";
            c.actions.push_back(TapOn(ui, &ClientUIManager::mCheckButton));
            byHandler = [ui] { ui->OnCheckButtonClick(); };
            break;
        case Answer::Call:
            c.choice = "call";
            c.actions.push_back(TapOn(ui, &ClientUIManager::mCallButton));
            byHandler = [ui] { ui->OnCallButtonClick(); };
            break;
        case Answer::AllIn:
            c.choice = "all in";
            c.actions.push_back(TapOn(ui, &ClientUIManager::mAllInButton));
            byHandler = [ui] { ui->OnAllInButtonClick(); };
            break;
        case Answer::Raise: {
            c.choice = engine::Cat("raise ", amount);
            // Raise opens the panel at the smallest raise; the amount is set with the plus
            // button or the slider; Raise again confirms.
            c.actions.push_back(TapOn(panel, &RaisePanelManager::mRaiseButton));
            // With a smallest raise of 20 and a step of 10, 30 takes one press of plus, 20 needs
            // no change, and 70 is set by dragging the slider.
            if (amount == panel->mMinRaiseAmount + panel->mCurrRaiseValChangePerButtonClick) {
                c.actions.push_back(TapOn(panel, &RaisePanelManager::mPlusButton));
            } else if (amount != panel->mMinRaiseAmount) {
                AutoplayAction drag = AutoplayAction::DragTo(
                    [panel]() -> engine::SceneObject* {
                        engine::Slider* s = panel ? panel->mRaiseChipAmountSlider.get() : nullptr;
                        return s ? &s->gameObject() : nullptr;
                    },
                    [panel, amount]() -> std::optional<engine::Vec2> {
                        if (!panel) return std::nullopt;
                        return panel->SliderPointFor(amount);
                    });
                // The panel may still be sliding in after the first press, so the drag waits until
                // its target is still.
                drag.waitStill = true;
                c.actions.push_back(std::move(drag));
            }
            c.actions.push_back(TapOn(panel, &RaisePanelManager::mRaiseButton));
            // The same raise without taps: the panel is opened only if it is closed, since a press
            // on Raise while it is open confirms the amount.
            byHandler = [panel, amount] {
                if (!panel) return;
                if (!panel->mIsRaisePanelOpen) panel->OnRaiseButtonClick();
                panel->SetCurrentRaiseAmount(amount, 0);
                panel->OnRaiseButtonClick();
            };
            break;
        }
    }
    // The turn is over once its callback is gone; a destroyed seat counts as done, so nothing
    // waits for it.
    c.done = [self] { return !self || !self->IsInTurn(); };
    // The button lambdas above use ui unchecked and rely on this test.
    c.byHandler = [ui, byHandler] {
        if (ui && byHandler) byHandler();
    };
    return c;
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
                                      TapOn(uiHandle, &ClientUIManager::mWatchAdButton),
                                      "LeaveButton")) {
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
    // Marked as answered before the choice is played, so a repeated ask during the presses stops
    // at the serial check above.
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
    // Both figures are kept for the next turn, where the rule gets them as the total given and the
    // previous estimate.
    _autoplayGiven = a.totalChipGiveAmount;
    _autoplayPrevWin = v.winProbability;
    const TurnButtons& b = ui->shownButtons();
    const bool canRaise = b.raise && ui->mRaisePanelManager;
    // The bot's way is fitted to the buttons on show: Check becomes Fold when it is not offered,
    // and Call or Raise becomes all in.
    Answer answer = Answer::Fold;
    switch (a.turnGiveWay) {
        case TurnGiveWay::FOLD:
            break;
        case TurnGiveWay::CHECK:
            answer = b.check ? Answer::Check : Answer::Fold;
            break;
        case TurnGiveWay::CALL:
            answer = b.call ? Answer::Call : Answer::AllIn;
            break;
        case TurnGiveWay::RAISE:
            answer = canRaise ? Answer::Raise : Answer::AllIn;
            break;
    }
    // Zero for anything but a raise, to match the zero that the offers below pass for those
    // answers.
    const int amount = answer == Answer::Raise ? a.raiseAmount : 0;
    AutoplayChoice c = TurnChoice(self, uiHandle, answer, amount);
    // Every other answer the controls offer, with the smallest and the largest raise.
    const int maxRaise = v.stack - v.bet;
    // Handles are tested again because this runs later. The buttons are copied into the lambda,
    // although b is a reference, so the offers follow the controls as they were when the choice
    // was made.
    c.others = [self, uiHandle, b, canRaise, answer, amount, maxRaise] {
        std::vector<AutoplayChoice> others;
        if (!self || !uiHandle) return others;
        auto offer = [&](Answer other, int raise) {
            // Leaves out the answer already chosen. A raise is the same only if its amount is too:
            // with 40 chosen, a smallest raise of 20 and a largest of 460, both ends are offered;
            // with 20 chosen, only 460 is.
            if (other != answer || raise != amount)
                others.push_back(TurnChoice(self, uiHandle, other, raise));
        };
        offer(Answer::Fold, 0);
        if (b.check) offer(Answer::Check, 0);
        if (b.call) offer(Answer::Call, 0);
        if (b.allIn) offer(Answer::AllIn, 0);
        if (canRaise) {
            const int least = uiHandle->mRaisePanelManager->mMinRaiseAmount;
            offer(Answer::Raise, least);
            // Skipped when the stack less the bet does not exceed the smallest raise, which would
            // repeat that raise or fall below it.
            if (maxRaise > least) offer(Answer::Raise, maxRaise);
        }
        return others;
    };
    seat->Play(std::move(c));
}

void Player::OnWinProbability() {
    // The flag can outlast its turn, for instance when the human answers by hand first, so the
    // callback is tested as well.
    if (_isAutoplayWaitingOnEstimate && _playerTurnCallback) AskAutoplay();
}

}  // namespace Poker
