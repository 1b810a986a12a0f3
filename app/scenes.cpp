#include "app/scenes.h"

#include "card_kit/playing_card_demo.h"
#include "engine/scene.h"
#include "shell/lobby/shell_scenes.h"

namespace app {

void RegisterScenes(engine::SceneManager& scenes) {
    Commons::RegisterShellScenes(scenes);
    Commons::RegisterCardKitScenes(scenes);
}

}  // namespace app
