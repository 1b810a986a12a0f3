// The Blackjack table scene "BlackjackScene": builds the table with its managers, wires autoplay
// and registers the scene with its lobby tile.
#pragma once

#include "shell/services/mini_game_descriptor.h"

#include "engine/scene.h"

namespace Blackjack {

inline constexpr const char* kSceneName = "BlackjackScene";

void BuildBlackjackScene(engine::Scene& scene);
// The lobby tile: the table's logo, portrait.
Commons::MiniGameDescriptor BlackjackDescriptor();
void RegisterBlackjack(engine::SceneManager& scenes);

}  // namespace Blackjack
