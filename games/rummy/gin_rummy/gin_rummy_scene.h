// The Gin Rummy table scene "GinRummyScene": builds the table and its seats, and registers the
// scene with its lobby tile.
#pragma once

#include "engine/scene.h"
#include "shell/services/mini_game_descriptor.h"

namespace GinRummy {

inline constexpr const char* kSceneName = "GinRummyScene";

void BuildGinRummyScene(engine::Scene& scene);
// The lobby tile: the table's logo, portrait.
Commons::MiniGameDescriptor GinRummyDescriptor();
void RegisterGinRummy(engine::SceneManager& scenes);

}  // namespace GinRummy
