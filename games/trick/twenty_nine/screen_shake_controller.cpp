#include "games/trick/twenty_nine/screen_shake_controller.h"

namespace TwentyNine {

void ScreenShakeController::Awake() {
    // The shake radius, in the table canvas's units.
    shakeAmount = 0.2f;
    _controllers.Add(this, instance);
}

void ScreenShakeController::OnDestroy() {
    _controllers.Remove(this, instance);
}

}  // namespace TwentyNine
