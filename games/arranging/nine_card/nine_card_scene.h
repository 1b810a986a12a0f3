// The Nine-Card table scene "NineCardScene": the shared arranging table with each seat's row of
// hand-result lights, the win banner and the coin flights; matches follow one another.
#pragma once

#include "engine/scene.h"
#include "shell/services/mini_game_descriptor.h"

namespace NineCard {

inline constexpr const char* kSceneName = "NineCardScene";

void BuildNineCardScene(engine::Scene& scene);
Commons::MiniGameDescriptor NineCardDescriptor();
void RegisterNineCard(engine::SceneManager& scenes);

}  // namespace NineCard
