// The table scene "HeartsScene", which the Hearts lobby tile opens.
#pragma once

#include "engine/scene.h"
#include "shell/services/mini_game_descriptor.h"

namespace Hearts {

inline constexpr const char* kSceneName = "HeartsScene";
// The game's name on its tile, in the overlay and in the result lines.
inline constexpr const char* kGameName = "Hearts";

void BuildHeartsScene(engine::Scene& scene);
// The lobby tile: portrait, with its logo.
Commons::MiniGameDescriptor HeartsDescriptor();
void RegisterHearts(engine::SceneManager& scenes);

}  // namespace Hearts
