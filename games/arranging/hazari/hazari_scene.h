// The Hazari table scene "HazariGameScene": builds the table, the deal and score keepers and
// the four seats, wires them, and registers the scene with its lobby tile.
#pragma once

#include "engine/scene.h"
#include "shell/services/mini_game_descriptor.h"

namespace Hazari {

inline constexpr const char* kSceneName = "HazariGameScene";

void BuildHazariScene(engine::Scene& scene);
Commons::MiniGameDescriptor HazariDescriptor();
void RegisterHazari(engine::SceneManager& scenes);

}  // namespace Hazari
