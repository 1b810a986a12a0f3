// The overlay scene "HelperScene": navigation bar, back, restart, settings and emoji panels,
// the game-over panels and scoreboard, the curtain with its logo, and the notch strip.
#pragma once

namespace engine {
class Scene;
}

namespace Commons {

// Sorts above every game scene's canvas and below the device services' own panels.
inline constexpr int kOverlayCanvasSortingOrder = 100;

void BuildHelperScene(engine::Scene& scene);

}  // namespace Commons
