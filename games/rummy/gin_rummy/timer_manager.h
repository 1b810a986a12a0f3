// The turn timer: a bar that runs down over the turn's seconds, in the human's or the
// opponent's colours, with a pulsing pointer at the seat whose turn it is. Only the human's
// running out has an effect.
#pragma once

#include <functional>
#include <map>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "engine/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace GinRummy {

class Player;

class TimerManager : public engine::Component {
public:
    Player* mPlayer = nullptr;
    engine::Handle<engine::Image> mTimerSliderFillImage;
    engine::Handle<engine::CanvasGroup> mTimerHolderCg;
    engine::Handle<engine::CanvasGroup> mClientPointerCg, mAiPointerCg;
    engine::Color mClientFillColor{0.35f, 0.85f, 0.45f, 1};
    engine::Color mOpponentFillColor{0.95f, 0.55f, 0.25f, 1};
    int mTimerDur = 20;

    void Start() override;
    void DoTimer(bool isPlayersTimer);
    void ResetTimer(std::function<void()> callback);
    void ShowTimer(float animDur);
    void HideTimer(float animDur);
    float value() const { return _value; }
    bool isRunning() const { return _countdown && _countdown->IsActive(); }

private:
    void SetValue(float v);
    void TogglePointer(engine::CanvasGroup* pointer, bool isActive);
    float _value = 0;
    engine::TweenerPtr _countdown;
    // Each pointer's pulse while it shows; it stops when the pointer hides.
    std::map<const engine::CanvasGroup*, engine::SequencePtr> _pulses;
};

}  // namespace GinRummy
