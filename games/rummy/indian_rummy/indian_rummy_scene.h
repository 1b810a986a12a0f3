// The Indian Rummy table scene "IndianRummyScene": builds the table, wires autoplay, and
// registers the scene with its lobby tile.
#pragma once

#include "engine/scene.h"
#include "shell/services/mini_game_descriptor.h"

namespace IndianRummy {

inline constexpr const char* kSceneName = "IndianRummyScene";

void BuildIndianRummyScene(engine::Scene& scene);
// The lobby tile: the table's logo, landscape.
Commons::MiniGameDescriptor IndianRummyDescriptor();
void RegisterIndianRummy(engine::SceneManager& scenes);

}  // namespace IndianRummy
