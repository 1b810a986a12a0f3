// The 2-3-5 table scene "TwoThreeFiveScene": builds the table and its seats, and registers the
// scene with its lobby tile.
#pragma once

#include "engine/scene.h"
#include "shell/services/mini_game_descriptor.h"

namespace TwoThreeFive {

inline constexpr const char* kSceneName = "TwoThreeFiveScene";

void BuildTwoThreeFiveScene(engine::Scene& scene);
// The lobby tile: the table's logo, portrait.
Commons::MiniGameDescriptor TwoThreeFiveDescriptor();
void RegisterTwoThreeFive(engine::SceneManager& scenes);

}  // namespace TwoThreeFive
