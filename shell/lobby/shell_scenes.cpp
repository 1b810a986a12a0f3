/*
 * Pairs the splash, helper and lobby scene names with the functions that build them, so the scene
 * manager can build each by name.
 */
#include "shell/lobby/shell_scenes.h"

#include "engine/scene.h"
#include "shell/lobby/lobby_scene.h"
#include "shell/lobby/splash_scene.h"
#include "shell/overlay/helper_scene.h"
#include "shell/services/scene_handler.h"

namespace Commons {

void RegisterShellScenes(engine::SceneManager& scenes) {
    scenes.Register(SplashSceneName, BuildSplashScene);
    scenes.Register(HelperSceneName, BuildHelperScene);
    scenes.Register(LobbySceneName, BuildLobbyScene);
}

}  // namespace Commons
