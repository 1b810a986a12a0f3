/*
 * Maps a tween's elapsed fraction to its progress along a chosen curve. Input at or beyond either
 * end returns exactly 0 or 1 before a curve is consulted, so each formula only shapes the stretch
 * between. Two-part curves are written so that their pieces meet where they switch.
 */
#include "engine/ease.h"

#include <cmath>

namespace engine {
namespace {
constexpr float kHalfPi = 1.57079632679489661923f;
constexpr float kPiF = 3.14159265358979323846f;
}  // namespace

float EaseValue(Ease ease, float t, float s) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPiF * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::Unset:
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // The halves meet at 0.5; t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::InExpo:
            // Near t = 0 this tends to 2^-10, about 0.001, not 0; the early return supplies the
            // exact start.
            return std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10)
                            : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case Ease::InBack:
            // The bracket is negative while t < s / (s + 1), which makes the dip below 0: with s =
            // 1.70158, t = 0.5 gives about -0.088.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            const float s2 = s * 1.525f;
            float u = t * 2;
            if (u < 1) return 0.5f * (u * u * ((s2 + 1) * u - s2));
            // Shifts the second half to run from -1 to 0; at -1 the formula gives 0.5, where the
            // first half ended.
            u -= 2;
            return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
        }
        case Ease::Flash: {
            // Out to the end in the first 40%, back a third of the way, then home again.
            if (t < 0.4f) {
                const float u = t / 0.4f;
                return u * (2 - u);
            }
            if (t < 0.7f) {
                const float u = (t - 0.4f) / 0.3f;
                // Falls from 1 to 0.67, the value the last stretch starts from, so changing 0.33
                // here means changing both constants there.
                return 1 - 0.33f * std::sin(u * kPiF * 0.5f);
            }
            const float u = (t - 0.7f) / 0.3f;
            return 0.67f + 0.33f * u * (2 - u);
        }
    }
    // Reached only by a value that matches no case, which is then treated as linear.
    return t;
}

}  // namespace engine
