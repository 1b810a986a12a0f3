// A game's place in the app: its table scene and its lobby tile. Each game's Register entry
// (listed in app/scenes.cpp) calls RegisterGame once.
#pragma once

#include <functional>
#include <string>

#include "engine/scene.h"
#include "shell/services/game_descriptors.h"

namespace Commons {

// Registers the game's scene and adds its lobby descriptor after the games added before it;
// without a descriptor the scene is registered with no lobby tile.
void RegisterGame(engine::SceneManager& scenes, const std::string& sceneName,
                  engine::SceneBuilder buildTable, MiniGameDescriptorMaker descriptor);

// Runs just before any game's table is built, with the scene's name: a replayable run seeds
// here, so that what the shell drew before the table does not shift the game's draws.
using BeforeTableHook = std::function<void(const std::string& sceneName)>;
void SetBeforeTableHook(BeforeTableHook hook);

}  // namespace Commons
