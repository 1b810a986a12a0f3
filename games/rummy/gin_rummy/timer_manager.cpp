/*
 * Drives the turn bar and the two seat pointers with tweens. _value holds the seconds left and
 * SetValue changes it together with the fill, so a turn can start from whatever the bar holds.
 * DoTimer runs the countdown kept in _countdown, and ResetTimer stops it and refills the bar. When
 * a countdown started for the human reaches zero, the player's OnTimerEnd is called.
 */
#include "games/rummy/gin_rummy/timer_manager.h"

#include "engine/tweens.h"
#include "games/rummy/gin_rummy/player.h"
#include "shell/ui/animations.h"

namespace GinRummy {

void TimerManager::Start() {
    if (engine::Image* fill = mTimerSliderFillImage.get()) fill->color = mClientFillColor;
    SetValue(static_cast<float>(mTimerDur));
}

void TimerManager::SetValue(float v) {
    _value = v;
    if (engine::Image* fill = mTimerSliderFillImage.get())
        fill->fillAmount = mTimerDur > 0 ? v / static_cast<float>(mTimerDur) : 0;
}

void TimerManager::DoTimer(bool isPlayersTimer) {
    if (engine::Image* fill = mTimerSliderFillImage.get())
        fill->color = isPlayersTimer ? mClientFillColor : mOpponentFillColor;
    TogglePointer(mClientPointerCg.get(), isPlayersTimer);
    TogglePointer(mAiPointerCg.get(), !isPlayersTimer);
    if (_countdown) _countdown->Kill();
    const float from = _value;
    // The duration works out to the seconds left, so the bar loses one unit per second however
    // full it starts: with mTimerDur 20 and from 15 it is 20 * 15 / 20 = 15 seconds. A zero
    // mTimerDur gives 0 instead of a division by zero.
    const float duration = mTimerDur > 0 ? static_cast<float>(mTimerDur) * from / mTimerDur : 0;
    _countdown = engine::tw::Float(from, 0, duration, [this](float v) { SetValue(v); })
                     ->SetLink(*this)
                     ->SetEase(engine::Ease::Linear)
                     ->OnComplete([this, isPlayersTimer] {
                         SetValue(0);
                         if (isPlayersTimer && mPlayer) mPlayer->OnTimerEnd();
                     });
}

// The refill tween is not stored in _countdown, which is null by then, so the refill does not
// count as running in isRunning(). The callback comes after the bar is set to exactly full.
void TimerManager::ResetTimer(std::function<void()> callback) {
    if (_countdown) _countdown->Kill();
    _countdown = nullptr;
    TogglePointer(mClientPointerCg.get(), false);
    TogglePointer(mAiPointerCg.get(), false);
    engine::tw::Float(_value, static_cast<float>(mTimerDur), 0.3f, [this](float v) { SetValue(v); })
        ->SetLink(*this)
        ->SetEase(engine::Ease::Linear)
        ->OnComplete([this, callback = std::move(callback)] {
            SetValue(static_cast<float>(mTimerDur));
            if (callback) callback();
        });
}

void TimerManager::ShowTimer(float animDur) {
    if (_countdown) _countdown->Kill();
    _countdown = nullptr;
    SetValue(static_cast<float>(mTimerDur));
    Commons::Animations::ToggleCanvasGroup(mTimerHolderCg.get(), true, animDur);
}

void TimerManager::HideTimer(float animDur) {
    Commons::Animations::ToggleCanvasGroup(mTimerHolderCg.get(), false, animDur);
}

void TimerManager::TogglePointer(engine::CanvasGroup* pointer, bool isActive) {
    if (!pointer) return;
    engine::SceneObject& o = pointer->gameObject();
    engine::RectTransform& t = o.transform();
    const bool shown = o.activeSelf() && pointer->alpha >= 1;
    // A pointer still fading in counts as not shown although its object is active, so a request to
    // hide it must go on. Hiding returns early only when the object is already inactive.
    if (isActive == shown && (isActive || !o.activeSelf())) return;
    engine::tw::Kill(pointer);
    engine::tw::Kill(&t);
    // Killing the pointer's tweens leaves its pulse looping on with nothing in it.
    if (engine::SequencePtr& pulse = _pulses[pointer]) {
        pulse->Kill();
        pulse = nullptr;
    }
    if (isActive) {
        if (!o.activeSelf()) {
            pointer->alpha = 0;
            t.localScale = {0.4f, 0.4f, 1};
            o.SetActive(true);
        }
        engine::tw::Fade(*pointer, 1, 0.3f);
        engine::Handle<engine::RectTransform> h(&t);
        engine::Handle<TimerManager> self(this);
        // The pulse waits for the growth to finish because both drive the same scale.
        engine::tw::Scale(t, 1, 0.3f)->OnComplete([self, h, pointer] {
            engine::RectTransform* r = h.get();
            if (!r || !self) return;
            engine::SequencePtr pulse = engine::tw::Seq()->SetLink(r->gameObject())->SetLoops(-1);
            pulse->Append(engine::tw::Scale(*r, 1.15f, 0.35f));
            pulse->Append(engine::tw::Scale(*r, 1.0f, 0.35f));
            self->_pulses[pointer] = pulse;
        });
    } else {
        engine::tw::Fade(*pointer, 0, 0.3f);
        engine::Handle<engine::SceneObject> go(&o);
        engine::tw::Scale(t, 0.4f, 0.3f)->OnComplete([go] {
            if (engine::SceneObject* g = go.get()) g->SetActive(false);
        });
    }
}

}  // namespace GinRummy
