/*
 * Lets the human choose a raise and confirm it. Opening the panel works out the limits afresh and
 * starts at the smallest raise. The quick buttons go through SetCurrentRaiseAmount, which clamps
 * the request and moves the slider; the slider's change then reaches OnSliderValueChange, which
 * stores the amount and refreshes the labels. A drag enters at that last step. The confirmed
 * amount goes to ClientUIManager.
 */
#include "games/betting/poker/raise_panel_manager.h"

#include <algorithm>

#include "engine/tweens.h"
#include "engine/ui/screen_space.h"
#include "games/betting/poker/client_ui_manager.h"
#include "games/betting/poker/game_chip_manager.h"
#include "games/betting/poker/game_manager.h"
#include "games/betting/poker/player.h"
#include "games/betting/poker/rules/betting_rules.h"
#include "shell/ui/panel_animations.h"

namespace Poker {

void RaisePanelManager::OnTurnGet() {
    if (mRaiseButtonText) mRaiseButtonText->text = "Raise";
    // Confirming a raise disables this button, so a new turn must enable it again or the panel
    // could not be opened.
    if (mRaiseButton) mRaiseButton->interactable = true;
}

void RaisePanelManager::TogglePanel(bool isActive) {
    mIsRaisePanelOpen = isActive;
    if (auto* panels = Commons::Panels::PanelAnimations::mInstance.get()) {
        panels->TogglePanel(mRaisePanelCg.get(), isActive, false);
    }
    if (isActive) {
        // The limits are worked out on every opening, because the stack and the bets change
        // between turns.
        SetPanel();
    } else if (mRaiseButtonText) {
        mRaiseButtonText->text = "Raise";
    }
}

void RaisePanelManager::OnRaiseButtonClick() {
    if (!mIsRaisePanelOpen) {
        TogglePanel(true);
        return;
    }
    // Disabled before the raise is sent, so a quick second press cannot confirm it twice.
    if (mRaiseButton) mRaiseButton->interactable = false;
    if (mClientUIManager) mClientUIManager->OnRaiseConfirmButtonClick(_currRaiseAmount);
}

void RaisePanelManager::SetPanel() {
    const int stack =
        mClientUIManager && mClientUIManager->mPlayer ? mClientUIManager->mPlayer->Chips() : 0;
    // What is left after the human's betting amount is the most that can be raised: a stack of
    // 5000 with 800 to bet leaves 4200.
    _maxRaiseAmount = stack - mGameManager->mGameChipManager->GetBettingChipAmount(0);
    _currRaiseAmount = mMinRaiseAmount;
    if (engine::Slider* s = mRaiseChipAmountSlider.get()) {
        s->minValue = static_cast<float>(mMinRaiseAmount);
        // The upper end never drops below the lower one. With 50 left and a minimum of 100, the
        // slider spans 100 to 100.
        s->maxValue = static_cast<float>(std::max(mMinRaiseAmount, _maxRaiseAmount));
    }
    if (mMaxRaiseAmountText) mMaxRaiseAmountText->text = std::to_string(_maxRaiseAmount);
    if (mMinRaiseAmountText) mMinRaiseAmountText->text = std::to_string(mMinRaiseAmount);
    if (mRaiseButtonText) mRaiseButtonText->text = "Confirm";
    if (mRaiseButton) mRaiseButton->interactable = true;
    // Runs after the limits are set, since it clamps to them. A duration of 0 places the slider
    // without animation.
    SetCurrentRaiseAmount(mMinRaiseAmount, 0);
    if (mMinAmountHolderCg) mMinAmountHolderCg->alpha = 0;
    if (mMaxAmountHolderCg) mMaxAmountHolderCg->alpha = 1;
}

void RaisePanelManager::SetCurrentRaiseAmount(int newRaiseAmount, float dur) {
    // std::clamp needs its lower bound to be no greater than its upper, hence the inner max.
    const int amount =
        std::clamp(newRaiseAmount, mMinRaiseAmount, std::max(mMinRaiseAmount, _maxRaiseAmount));
    engine::Slider* s = mRaiseChipAmountSlider.get();
    if (s) {
        // An earlier animation would go on pulling the slider towards its old target.
        engine::tw::Kill(s);
        if (dur <= 0) {
            s->SetValue(static_cast<float>(amount));
        } else {
            engine::tw::Value(*s, static_cast<float>(amount), dur);
        }
    } else {
        // With no slider to report the change, the handler is called directly.
        OnSliderValueChange(static_cast<float>(amount));
    }
    if (_currRaiseAmountTween) _currRaiseAmountTween->Kill();
    engine::Handle<engine::Text> label = mCurrRaiseAmountText;
    _currRaiseAmountTween = engine::tw::Int(_shownAmount, amount, 0.15f, [label](int v) {
                                if (label) label->text = std::to_string(v);
                            })->SetLink(*this);
    _shownAmount = amount;
}

// Maps a raise to a place on the track, then to the screen. On a range of 100 to 4100, a raise of
// 1100 gives t = 0.25; on a track 200 wide starting at -100 that is local x -50. If the slider's
// centre is at local 0 and a pixel is worth 0.5 units, the point lies 100 pixels left of the
// centre. Without a slider the result is (-1, -1).
engine::Vec2 RaisePanelManager::SliderPointFor(int raiseAmount) const {
    const engine::Slider* s = mRaiseChipAmountSlider.get();
    if (!s) return {-1, -1};
    const engine::RectTransform& track =
        s->trackRect ? *s->trackRect.get() : s->gameObject().transform();
    const engine::Rect r = track.rect();
    const float span = s->maxValue - s->minValue;
    const float t = span > 0 ? (static_cast<float>(raiseAmount) - s->minValue) / span : 0;
    // The slider reads the pointer in the track's own units; a screen pixel's worth of them
    // maps the wanted point back onto the screen.
    const engine::Vec2 centre = engine::ScreenPointOf(s->gameObject());
    const engine::Vec2 local = engine::ScreenToCanvasLocal(track, centre);
    const float perPixel =
        engine::ScreenToCanvasLocal(track, centre + engine::Vec2{1, 0}).x - local.x;
    // Guards the division below when a pixel step does not move the local point.
    if (perPixel == 0) return centre;
    const float wanted = r.xMin() + std::clamp(t, 0.0f, 1.0f) * r.width;
    return {centre.x + (wanted - local.x) / perPixel, centre.y};
}

void RaisePanelManager::FadeLabel(engine::CanvasGroup* label, bool shown) {
    if (!label) return;
    const float to = shown ? 1.0f : 0.0f;
    // A fade starts only from the fully opposite state, so the stream of calls during a drag does
    // not restart it at each step.
    if ((shown && label->alpha == 0) || (!shown && label->alpha == 1))
        engine::tw::Fade(*label, to, 0.1f);
}

void RaisePanelManager::OnSliderValueChange(float value) {
    _currRaiseAmount = SnapRaiseAmount(value, mMinRaiseAmount, _maxRaiseAmount);
    if (mCurrRaiseAmountText) mCurrRaiseAmountText->text = std::to_string(_currRaiseAmount);
    const double max = _maxRaiseAmount;
    // A label hides while the raise is near its end of the range. With a maximum of 4000 the
    // limits are 940 and 3060: 500 hides the low label, 3500 hides the high one, and 2000 shows
    // both.
    FadeLabel(mMinAmountHolderCg.get(), !(_currRaiseAmount < 0.235 * max));
    FadeLabel(mMaxAmountHolderCg.get(), !(_currRaiseAmount > 0.765 * max));
    UpdatePlusMinusLooks();
}

void RaisePanelManager::OnHalfPotButtonClick() {
    SetCurrentRaiseAmount(HalfPotAmount(mGameManager->mGameChipManager->GetTotalChipAmount()),
                          0.35f);
}

void RaisePanelManager::OnFullPotButtonClick() {
    // A pot larger than the human can afford is cut to the maximum by the clamp.
    SetCurrentRaiseAmount(mGameManager->mGameChipManager->GetTotalChipAmount(), 0.35f);
}

void RaisePanelManager::OnMaxBetButtonClick() {
    SetCurrentRaiseAmount(_maxRaiseAmount, 0.35f);
}

void RaisePanelManager::OnChipAmountPlusButtonClick() {
    if (_currRaiseAmount < _maxRaiseAmount) {
        // The last step may be shorter: from 4150 with a maximum of 4200, a step of 100 asks for
        // 4250 and lands on 4200.
        SetCurrentRaiseAmount(_currRaiseAmount + mCurrRaiseValChangePerButtonClick, 0.35f);
    }
    UpdatePlusMinusLooks();
}

void RaisePanelManager::OnChipAmountMinusButtonClick() {
    if (_currRaiseAmount > mMinRaiseAmount) {
        SetCurrentRaiseAmount(_currRaiseAmount - mCurrRaiseValChangePerButtonClick, 0.35f);
    }
    UpdatePlusMinusLooks();
}

// Uses the same comparisons as the two press handlers, so a button has the inactive colour exactly
// when pressing it would not change the raise.
void RaisePanelManager::UpdatePlusMinusLooks() {
    if (mCallPlusBackgroundImage) {
        mCallPlusBackgroundImage->color =
            _currRaiseAmount < _maxRaiseAmount ? mActiveColor : mInactiveColor;
    }
    if (mCallMinusBackgroundImage) {
        mCallMinusBackgroundImage->color =
            _currRaiseAmount > mMinRaiseAmount ? mActiveColor : mInactiveColor;
    }
}

}  // namespace Poker
