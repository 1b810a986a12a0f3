/*
 * Shows the human in seat 0 the controls for a turn and passes presses on to Player, which gives
 * the actual answer. OnTurnGet picks and reveals the buttons and lifts the click blocker; a press
 * or OnTurnLost puts the blocker back, and HideUI fades the buttons out. Separately, the strength
 * bar runs one estimate ahead: SetStrengthBar draws the stored chance and asks for the next one,
 * or leaves a flag so that the arriving result draws it. The refill panel keeps the step that
 * follows it inside _refill until the chips are there.
 */
#include "games/betting/poker/client_ui_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/tweens.h"
#include "games/betting/poker/community_cards_manager.h"
#include "games/betting/poker/deck_manager.h"
#include "games/betting/poker/game_chip_manager.h"
#include "games/betting/poker/game_loop.h"
#include "games/betting/poker/game_manager.h"
#include "games/betting/poker/player.h"
#include "games/betting/poker/raise_panel_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/ui/panel_animations.h"

namespace Poker {

void ClientUIManager::Awake() {
    Instance = this;
    _estimateSeeds = engine::Rng::FromRoot();
    // Remembered before OnTurnGet first moves the button, as the place to fall back on when there
    // is no button to stand in for.
    if (mAllInButtonsHolderCg) _allInHome = mAllInButtonsHolderCg->transform().anchoredPosition;
    HideUI(0);
    ResetStrengthBar();
}

// Shows or hides one button by fading and scaling it together. With a duration of 0 or less,
// hiding deactivates the object at once; with a longer one it shrinks to nothing but stays active,
// and HideUI deactivates it later.
void ClientUIManager::ToggleButton(engine::CanvasGroup* buttonCg, bool isOn, float dur) {
    if (!buttonCg) return;
    engine::RectTransform& t = buttonCg->transform();
    // The scale runs on the transform and the fade on the canvas group, so both need their old
    // tween stopped, or it would go on pulling against the new one.
    engine::tw::Kill(&t);
    engine::tw::Kill(buttonCg);
    if (!isOn && dur <= 0) {
        buttonCg->gameObject().SetActive(false);
        return;
    }
    // Only an inactive button starts from nothing. One that is still visible carries on from its
    // present size and alpha, without a jump.
    if (isOn && !buttonCg->gameObject().activeSelf()) {
        buttonCg->alpha = 0;
        t.localScale = {0, 0, 1};
        buttonCg->gameObject().SetActive(true);
    }
    const float to = isOn ? 1.0f : 0.0f;
    if (dur <= 0) {
        buttonCg->alpha = to;
        t.localScale = {to, to, 1};
        return;
    }
    engine::tw::Fade(*buttonCg, to, dur);
    engine::tw::Scale(t, engine::Vec3{to, to, 1}, dur);
}

void ClientUIManager::OnTurnGet() {
    // Seat 0 is the human's; the amount is what this seat has to put in to call, and it is shown
    // on the Call button.
    const int bet = mGameManager->mGameChipManager->GetBettingChipAmount(0);
    const int stack = mPlayer ? mPlayer->Chips() : 0;
    _shown = ButtonsFor(bet, stack, kMinRaiseAmount);
    _isAllInWithRaise = _shown.isAllInWithRaise;
    if (mCallChipCountText) mCallChipCountText->text = std::to_string(bet);
    ToggleButton(mCheckButtonsHolderCg.get(), _shown.check, 0.15f);
    ToggleButton(mCallButtonsHolderCg.get(), _shown.call, 0.15f);
    ToggleButton(mRaiseButtonsHolderCg.get(), _shown.raise, 0.15f);
    if (engine::CanvasGroup* allIn = mAllInButtonsHolderCg.get()) {
        // All in takes the place of the button it stands in for.
        const engine::CanvasGroup* stand =
            _isAllInWithRaise ? mRaiseButtonsHolderCg.get() : mCallButtonsHolderCg.get();
        allIn->transform().anchoredPosition =
            stand ? stand->transform().anchoredPosition : _allInHome;
        // Snapped on without animation, since it has just been moved to another button's place.
        ToggleButton(allIn, _shown.allIn, 0);
    }
    if (engine::CanvasGroup* holder = mAllButtonsHolderCg.get()) {
        // Ends a fade-out left over from the previous turn, which would otherwise darken the
        // holder while it fades in.
        engine::tw::Kill(holder);
        holder->alpha = 0;
        holder->gameObject().SetActive(true);
        engine::tw::Fade(*holder, 1, 0.35f);
    }
    if (mClickBlockerGo) mClickBlockerGo->SetActive(false);
    if (mRaisePanelManager) mRaisePanelManager->OnTurnGet();
}

void ClientUIManager::OnTurnLost() {
    // The blocker goes up first because the buttons stay active during the 0.35 second fade and
    // could still be pressed.
    if (mClickBlockerGo) mClickBlockerGo->SetActive(true);
    HideUI(0.35f);
    if (mRaisePanelManager && mRaisePanelManager->mIsRaisePanelOpen) {
        mRaisePanelManager->TogglePanel(false);
    }
}

// Fades the whole holder and deactivates the single buttons only at the end, so they don't vanish
// in the middle of the fade. A duration of 0 or less does it all at once. Without a holder nothing
// is hidden.
void ClientUIManager::HideUI(float dur) {
    engine::CanvasGroup* holder = mAllButtonsHolderCg.get();
    // Takes the manager as a parameter instead of capturing this, because the lambda is copied
    // into the tween's completion, where the manager is reached through a handle that may have
    // gone empty.
    auto hideButtons = [](ClientUIManager* self) {
        self->ToggleButton(self->mCheckButtonsHolderCg.get(), false, 0);
        self->ToggleButton(self->mCallButtonsHolderCg.get(), false, 0);
        self->ToggleButton(self->mRaiseButtonsHolderCg.get(), false, 0);
        self->ToggleButton(self->mAllInButtonsHolderCg.get(), false, 0);
    };
    if (!holder) return;
    engine::tw::Kill(holder);
    if (dur <= 0) {
        holder->alpha = 0;
        holder->gameObject().SetActive(false);
        hideButtons(this);
        return;
    }
    engine::Handle<ClientUIManager> self(this);
    engine::tw::Fade(*holder, 0, dur)->OnComplete([self, hideButtons] {
        if (!self) return;
        if (self->mPlayer && self->mPlayer->IsInTurn()) return;  // a new turn opened meanwhile
        if (self->mAllButtonsHolderCg) self->mAllButtonsHolderCg->gameObject().SetActive(false);
        hideButtons(self.get());
    });
}

// Call it after the turn check and before the answer. The answer may lead straight to a new
// OnTurnGet, which lifts the blocker; raising it after that would lock the new turn's buttons.
void ClientUIManager::PressFeedback() {
    Commons::AudioManager* audio = Commons::AudioManager::Instance.get();
    Commons::AudioClipsHolder* clips = Commons::AudioClipsHolder::Instance.get();
    if (audio && clips) audio->PlayAudioClip(clips->mButtonClickAudioClip);
    if (mClickBlockerGo) mClickBlockerGo->SetActive(true);
}

void ClientUIManager::OnCheckButtonClick() {
    if (!mPlayer || !mPlayer->IsInTurn()) return;
    PressFeedback();
    mPlayer->OnCheckButtonClick();
}

void ClientUIManager::OnCallButtonClick() {
    if (!mPlayer || !mPlayer->IsInTurn()) return;
    PressFeedback();
    mPlayer->OnCallButtonClick();
}

void ClientUIManager::OnFoldButtonClick() {
    if (!mPlayer || !mPlayer->IsInTurn()) return;
    PressFeedback();
    mPlayer->OnFoldButtonClick();
}

void ClientUIManager::OnAllInButtonClick() {
    if (!mPlayer || !mPlayer->IsInTurn()) return;
    PressFeedback();
    // As a raise, all in is what is left after the call: with a stack of 1500 and a bet of 400 the
    // raise is 1100, and 400 + 1100 uses up the stack. Otherwise it goes in as a plain call.
    if (_isAllInWithRaise) {
        const int bet = mGameManager->mGameChipManager->GetBettingChipAmount(0);
        mPlayer->DoRaiseAmount(mPlayer->Chips() - bet);
    } else {
        mPlayer->OnCallButtonClick();
    }
}

void ClientUIManager::OnRaiseConfirmButtonClick(int raiseAmount) {
    if (!mPlayer || !mPlayer->IsInTurn()) return;
    PressFeedback();
    mPlayer->DoRaiseAmount(raiseAmount);
}

int ClientUIManager::shownSegments() const {
    int n = 0;
    // An empty handle counts as unlit: && binds tighter than the conditional, so both tests decide
    // between 1 and 0.
    for (const auto& s : mBarSegments) n += s && s->gameObject().activeSelf() ? 1 : 0;
    return n;
}

void ClientUIManager::ResetStrengthBar() {
    for (auto& s : mBarSegments) {
        if (s) s->gameObject().SetActive(false);
    }
    if (mStrengthBarBackgroundImage)
        mStrengthBarBackgroundImage->color = mInactiveStrengthBarBackgroundColor;
    // Back to "no estimate", so the next SetStrengthBar waits for a result instead of drawing the
    // old hand's chance.
    _winProbability = -1;
}

// Draws the chance prepared in advance, then asks for the one after. Does nothing once seat 0 is
// out of the hand.
void ClientUIManager::SetStrengthBar() {
    if (!mGameManager || !mGameManager->IsPlaying(0)) return;
    if (_winProbability == -1) {
        // Nothing to draw yet: the estimate's callback sees this flag and calls back in here.
        _isWaitingOnWinProbability = true;
        return;
    }
    const int n = static_cast<int>(mBarSegments.size());
    if (n > 0) {
        const int shown = LitSegments(_winProbability, n);
        for (int i = 0; i < n; ++i) {
            if (auto& s = mBarSegments[static_cast<std::size_t>(i)])
                s->gameObject().SetActive(i < shown);
        }
    }
    if (mStrengthBarBackgroundImage)
        mStrengthBarBackgroundImage->color = mActiveStrengthBarBackgroundColor;
    // Asked for after drawing, so that the estimate with the next batch of cards can be ready by
    // the time that batch is shown.
    SetWinProbability(true);
}

// Pools seat 0's cards with the board and, on request, the coming batch: three cards in round 0,
// otherwise one. With 7 cards there is nothing left to add. Empty hands ask for nothing.
void ClientUIManager::SetWinProbability(bool isPredictingNextRound) {
    if (!mGameManager) return;
    Cards cards = mGameManager->mDeckManager->GetPlayerICards(0);
    const Cards& board = mGameManager->mCommunityCardsManager->CommunityCards;
    cards.insert(cards.end(), board.begin(), board.end());
    if (cards.empty()) return;
    if (isPredictingNextRound && cards.size() <= 6) {
        const int next = mGameManager->mGameLoop->mRoundCount == 0 ? 3 : 1;
        const Cards peek = mGameManager->mDeckManager->GetCommunityCards(next, false).second;
        cards.insert(cards.end(), peek.begin(), peek.end());
    }
    ClientUIManager* self = this;
    _cardStrength.GetWinProbability(std::move(cards), _estimateSeeds.NextU64(),
                                    mGameManager->HandToken(), [self](int p) {
                                        if (!self->mGameManager || !self->mStrengthBarImage) return;
                                        // The order matters: the chance is stored first, or
                                        // SetStrengthBar would find -1 and wait again. The flag is
                                        // cleared before the redraw, so the follow-up estimate
                                        // that the redraw asks for is stored without drawing the
                                        // bar a round early.
                                        self->_winProbability = p;
                                        const bool waiting = self->_isWaitingOnWinProbability;
                                        self->_isWaitingOnWinProbability = false;
                                        if (waiting) self->SetStrengthBar();
                                        if (self->mPlayer) self->mPlayer->OnWinProbability();
                                    });
}

// The callback is what the game does once the human has chips again; _refill holds it while the
// panel is open and the advert runs.
void ClientUIManager::ShowWatchAdForCoinsPanel(std::function<void()> callback) {
    _refill.Open(std::move(callback));
    if (auto* panels = Commons::Panels::PanelAnimations::mInstance.get()) {
        panels->TogglePanel(mWatchAdForCoinsPanelCg.get(), true, true);
    }
    if (mPlayer) mPlayer->AskAutoplay();
}

void ClientUIManager::OnWatchAdForCoinsButtonClick(bool isPositive) {
    // Close fails when no panel is open, so a second press on either button is ignored.
    if (!_refill.Close()) return;
    Commons::PlaySharedClip(&Commons::AudioClipsHolder::mButtonClickAudioClip);
    if (auto* panels = Commons::Panels::PanelAnimations::mInstance.get()) {
        panels->TogglePanel(mWatchAdForCoinsPanelCg.get(), false, true);
    }
    engine::Handle<ClientUIManager> self(this);
    _refill.Answer(
        *this, isPositive,
        [self] {
            // Taken out of _refill before it runs, so the step isn't left behind for a later
            // refill.
            if (std::function<void()> then = self->_refill.TakeThen()) then();
        },
        // Still out of chips: the panel comes back with what follows the refill, rather than a
        // table that waits.
        [self] { self->ShowWatchAdForCoinsPanel(self->_refill.TakeThen()); },
        "__ClientUIManager: the advert ended without its reward");
}

}  // namespace Poker
