// What a screenshot test reads off a captured frame: how much of a small square is light (a
// card's face, a cream panel, white or gold text) rather than felt or shadow.
#pragma once

#include "engine/math.h"
#include "engine/sdl/screenshot.h"
#include "engine/transform.h"
#include "engine/ui/screen_space.h"

namespace testing_support {

// The share of light pixels in the square of half-width half around a screen point.
inline float LightShareAt(const engine::sdl::Capture& shot, engine::Vec2 at, int half = 8,
                          float threshold = 2.1f) {
    int light = 0, all = 0;
    for (int y = -half; y <= half; ++y) {
        for (int x = -half; x <= half; ++x) {
            const engine::Color c = shot.At(static_cast<int>(at.x) + x, static_cast<int>(at.y) + y);
            light += c.r + c.g + c.b > threshold ? 1 : 0;
            ++all;
        }
    }
    return static_cast<float>(light) / static_cast<float>(all);
}

// The same around a point of a view given as fractions of its rectangle (0, 0 its lower left).
inline float LightShareOf(const engine::sdl::Capture& shot, const engine::RectTransform& view,
                          float fx, float fy, int half = 8) {
    const engine::Rect r = view.rect();
    const engine::Vec3 w = view.WorldMatrix().Apply({r.x + fx * r.width, r.y + fy * r.height, 0});
    const engine::Vec3 s = engine::WorldToScreenOf(view.gameObject(), w);
    return LightShareAt(shot, {s.x, s.y}, half);
}

}  // namespace testing_support
