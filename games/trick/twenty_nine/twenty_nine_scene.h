// The Twenty-Nine table scene "TwentyNineScene": builds the managers and the four seats, wires
// them, and registers the scene with the app.
#pragma once

#include "engine/scene.h"

namespace TwentyNine {

inline constexpr const char* kSceneName = "TwentyNineScene";

void BuildTwentyNineScene(engine::Scene& scene);
void RegisterTwentyNine(engine::SceneManager& scenes);

}  // namespace TwentyNine
