// The Bhabhi table scene "BhabhiScene": builds the table and its seats, and registers the scene
// with its lobby tile.
#pragma once

#include "engine/scene.h"
#include "shell/services/mini_game_descriptor.h"

namespace Bhabhi {

inline constexpr const char* kSceneName = "BhabhiScene";
inline constexpr const char* kGameName = "Bhabhi";

void BuildBhabhiScene(engine::Scene& scene);
// The lobby tile: the table's logo, portrait.
Commons::MiniGameDescriptor BhabhiDescriptor();
void RegisterBhabhi(engine::SceneManager& scenes);

}  // namespace Bhabhi
