// The Poker table scene "PokerScene": builds the table, its managers and the five seats, wires
// them, and registers the scene with its lobby tile.
#pragma once

#include "engine/scene.h"
#include "shell/services/mini_game_descriptor.h"

namespace Poker {

inline constexpr const char* kSceneName = "PokerScene";

void BuildPokerScene(engine::Scene& scene);
Commons::MiniGameDescriptor PokerDescriptor();
void RegisterPoker(engine::SceneManager& scenes);

}  // namespace Poker
