// Easing curves for tweens: t in [0, 1] to progress (Back curves overshoot past 0 and 1).
#pragma once

namespace engine {

enum class Ease {
    Unset,  // the default easing (OutQuad)
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    Flash,  // reaches the end quickly, flickers back once and settles on the end
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;

float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
