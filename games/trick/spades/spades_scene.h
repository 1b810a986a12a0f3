// The Spades table scene "SpadesScene": builds the table and its seats, and registers the scene
// with its lobby tile.
#pragma once

#include "engine/scene.h"
#include "shell/services/mini_game_descriptor.h"

namespace Spades {

inline constexpr const char* kSceneName = "SpadesScene";
inline constexpr const char* kGameName = "Spades";

void BuildSpadesScene(engine::Scene& scene);
// The lobby tile: the table's logo, portrait.
Commons::MiniGameDescriptor SpadesDescriptor();
void RegisterSpades(engine::SceneManager& scenes);

}  // namespace Spades
