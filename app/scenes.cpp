#include "app/scenes.h"

#include "card_kit/playing_card_demo.h"
#include "engine/scene.h"
#include "shell/lobby/shell_scenes.h"

namespace app {

void RegisterScenes(engine::SceneManager& scenes) {
    Commons::RegisterShellScenes(scenes);
    Commons::RegisterCardKitScenes(scenes);
    // The games, in lobby order: one Register entry each (its scene and its lobby tile), from
    // the scene file of games/<group>/<game>/.
}

}  // namespace app
