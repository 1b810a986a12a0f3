// The table scene "SolitaireScene" and its lobby tile.
#pragma once

#include "engine/scene.h"
#include "shell/services/mini_game_descriptor.h"

namespace Solitaire {

inline constexpr const char* kSceneName = "SolitaireScene";

void BuildSolitaireScene(engine::Scene& scene);
Commons::MiniGameDescriptor SolitaireDescriptor();
void RegisterSolitaire(engine::SceneManager& scenes);

}  // namespace Solitaire
