// Checks on a captured frame: what is drawn around a point of the screen.
#pragma once

#include <filesystem>
#include <string>

#include "engine/math.h"
#include "engine/sdl/screenshot.h"
#include "engine/transform.h"
#include "engine/ui/screen_space.h"

namespace testing_support {

// The share of light pixels (a card's face, a cream panel) in the square of half-width half
// around a screen point; a pixel is light when its red, green and blue add up past lightness.
inline float LightShare(const engine::sdl::Capture& shot, engine::Vec2 at, int half = 10,
                        float lightness = 2.2f) {
    int light = 0, all = 0;
    for (int y = -half; y <= half; ++y) {
        for (int x = -half; x <= half; ++x) {
            const engine::Color c = shot.At(static_cast<int>(at.x) + x, static_cast<int>(at.y) + y);
            light += c.r + c.g + c.b > lightness ? 1 : 0;
            ++all;
        }
    }
    return static_cast<float>(light) / static_cast<float>(all);
}

// The same around a point of a view given as fractions of its rectangle (0, 0 its lower left),
// with a slightly lower lightness so white or gold text on a plate counts as light.
inline float LightShareOf(const engine::sdl::Capture& shot, const engine::RectTransform& view,
                          float fx, float fy, int half = 8) {
    const engine::Rect r = view.rect();
    const engine::Vec3 w = view.WorldMatrix().Apply({r.x + fx * r.width, r.y + fy * r.height, 0});
    const engine::Vec3 s = engine::WorldToScreenOf(view.gameObject(), w);
    return LightShare(shot, {s.x, s.y}, half, 2.1f);
}

// Saves the last frame as screenshots/<name>.png, for a person to look at; false when it cannot.
inline bool SaveForALook(const std::string& name) {
    std::error_code ignored;
    std::filesystem::create_directories("screenshots", ignored);
    return engine::sdl::SaveScreenshot("screenshots/" + name + ".png");
}

}  // namespace testing_support
