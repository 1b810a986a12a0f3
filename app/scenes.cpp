#include "app/scenes.h"

#include "card_kit/playing_card_demo.h"
#include "engine/scene.h"
#include "games/betting/poker/poker_scene.h"
#include "games/trick/twenty_nine/twenty_nine_scene.h"
#include "shell/lobby/shell_scenes.h"

namespace app {

void RegisterScenes(engine::SceneManager& scenes) {
    Commons::RegisterShellScenes(scenes);
    Commons::RegisterCardKitScenes(scenes);
    // The games, in lobby order: one Register entry each (its scene and its lobby tile), from
    // the scene file of games/<group>/<game>/.
    TwentyNine::RegisterTwentyNine(scenes);
    Poker::RegisterPoker(scenes);
}

}  // namespace app
