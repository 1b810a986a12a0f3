// The table scene "CallBreakScene", which two lobby tiles open: Call Break and Call Bridge. The
// game reads the name of the tile's game to choose the mode.
#pragma once

#include "engine/scene.h"
#include "shell/services/mini_game_descriptor.h"

namespace CallBreak {

inline constexpr const char* kSceneName = "CallBreakScene";

void BuildCallBreakScene(engine::Scene& scene);
// The two lobby tiles, portrait, each with its logo.
Commons::MiniGameDescriptor CallBreakDescriptor();
Commons::MiniGameDescriptor CallBridgeDescriptor();
void RegisterCallBreak(engine::SceneManager& scenes);

}  // namespace CallBreak
