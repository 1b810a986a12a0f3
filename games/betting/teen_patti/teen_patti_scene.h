// The Teen Patti table scene "TeenPattiScene": builds the table, the managers and the five
// seats, wires them, and registers the scene with its lobby tile.
#pragma once

#include "engine/scene.h"
#include "shell/services/mini_game_descriptor.h"

namespace TeenPatti {

inline constexpr const char* kSceneName = "TeenPattiScene";

void BuildTeenPattiScene(engine::Scene& scene);
Commons::MiniGameDescriptor TeenPattiDescriptor();
void RegisterTeenPatti(engine::SceneManager& scenes);

}  // namespace TeenPatti
