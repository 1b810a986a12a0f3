// Checks on a captured frame: what is drawn around a point of the screen.
#pragma once

#include <filesystem>
#include <string>

#include "engine/math.h"
#include "engine/sdl/screenshot.h"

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

// Saves the last frame as screenshots/<name>.png, for a person to look at; false when it cannot.
inline bool SaveForALook(const std::string& name) {
    std::error_code ignored;
    std::filesystem::create_directories("screenshots", ignored);
    return engine::sdl::SaveScreenshot("screenshots/" + name + ".png");
}

}  // namespace testing_support
