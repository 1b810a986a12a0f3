// The over-trump shake of the table view, run in the fixed step.
#pragma once

#include "engine/handle.h"
#include "engine/screen_shake.h"
#include "shell/services/latest_instance.h"

namespace TwentyNine {

class ScreenShakeController : public engine::ScreenShake {
public:
    static inline engine::Handle<ScreenShakeController> instance;

    void Awake() override;
    void OnDestroy() override;

private:
    static inline Commons::LatestInstance<ScreenShakeController> _controllers;
};

}  // namespace TwentyNine
