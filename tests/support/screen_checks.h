// Checks on a captured frame: what is drawn around a point of the screen.
#pragma once

#include <filesystem>
#include <string>

#include "engine/math.h"
#include "engine/sdl/screenshot.h"
#include "engine/transform.h"
#include "engine/ui/screen_space.h"
#include "shell/services/autoplay.h"

namespace testing_support {

// How bright a colour is: its red, green and blue added up (0 to 3).
inline float Brightness(engine::Color c) {
    return c.r + c.g + c.b;
}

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

// The same over a smaller square with a lower bar, which also counts white or gold text.
inline float LightShareAt(const engine::sdl::Capture& shot, engine::Vec2 at, int half = 8,
                          float threshold = 2.1f) {
    return LightShare(shot, at, half, threshold);
}

// The same around a point of a view given as fractions of its rectangle (0, 0 its lower left).
inline float LightShareOf(const engine::sdl::Capture& shot, const engine::RectTransform& view,
                          float fx, float fy, int half = 8) {
    return LightShareAt(shot, Commons::AutoplaySeat::PointOn(view.gameObject(), {fx, fy}), half);
}

// Saves the last frame as screenshots/<name>.png, for a person to look at; false when it cannot.
inline bool SaveForALook(const std::string& name) {
    std::error_code ignored;
    std::filesystem::create_directories("screenshots", ignored);
    return engine::sdl::SaveScreenshot("screenshots/" + name + ".png");
}

}  // namespace testing_support
