// The Tavlo table scene "TavloScene": builds the table and its seats, and registers the scene
// with its lobby tile.
#pragma once

#include "engine/scene.h"
#include "shell/services/mini_game_descriptor.h"

namespace Tavlo {

inline constexpr const char* kSceneName = "TavloScene";

void BuildTavloScene(engine::Scene& scene);
// The lobby tile: the table's logo, portrait.
Commons::MiniGameDescriptor TavloDescriptor();
void RegisterTavlo(engine::SceneManager& scenes);

}  // namespace Tavlo
