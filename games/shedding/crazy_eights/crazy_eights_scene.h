// The table scene "CrazyEightsScene" and its lobby tile.
#pragma once

#include "engine/scene.h"
#include "shell/services/mini_game_descriptor.h"

namespace CrazyEights {

inline constexpr const char* kSceneName = "CrazyEightsScene";

void BuildCrazyEightsScene(engine::Scene& scene);
Commons::MiniGameDescriptor CrazyEightsDescriptor();
void RegisterCrazyEights(engine::SceneManager& scenes);

}  // namespace CrazyEights
