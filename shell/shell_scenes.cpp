/*
 * Registers the splash, helper and lobby scenes with the scene manager, pairing each name with the
 * function that builds its content.
 */
#include "shell/shell_scenes.h"

#include "engine/scene.h"
#include "shell/helper_scene.h"
#include "shell/lobby_scene.h"
#include "shell/scene_handler.h"
#include "shell/splash_scene.h"

namespace Commons {

void RegisterShellScenes(engine::SceneManager& scenes) {
    scenes.Register(SplashSceneName, BuildSplashScene);
    scenes.Register(HelperSceneName, BuildHelperScene);
    scenes.Register(LobbySceneName, BuildLobbyScene);
}

}  // namespace Commons
