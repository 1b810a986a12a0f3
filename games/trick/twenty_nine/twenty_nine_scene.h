// The Twenty-Nine table scene "TwentyNineScene": builds the managers and the four seats, wires
// them, and registers the scene with the app.
#pragma once

#include "shell/services/mini_game_descriptor.h"

#include "engine/scene.h"

namespace TwentyNine {

inline constexpr const char* kSceneName = "TwentyNineScene";

void BuildTwentyNineScene(engine::Scene& scene);
// The lobby tile: the table's logo, portrait.
Commons::MiniGameDescriptor TwentyNineDescriptor();
void RegisterTwentyNine(engine::SceneManager& scenes);

}  // namespace TwentyNine
