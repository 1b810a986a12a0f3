/*
 * Builds the scene in the order its parts depend on: the root with its portrait canvas, the table
 * under it, then an autoplay seat whose callback plays for the human. RegisterBhabhi hands this
 * builder and the lobby tile's descriptor to the shell.
 */
#include "games/shedding/bhabhi/bhabhi_scene.h"

#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "games/shedding/bhabhi/autoplay_choices.h"
#include "games/shedding/bhabhi/bhabhi_art.h"
#include "games/shedding/bhabhi/bhabhi_table.h"
#include "games/shedding/bhabhi/game_manager.h"
#include "games/shedding/bhabhi/player.h"
#include "games/shedding/bhabhi/scoreboard_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_registration.h"

namespace Bhabhi {

void BuildBhabhiScene(engine::Scene& scene) {
    engine::SceneObject* root = engine::SceneObject::CreateIn("Bhabhi", scene);
    root->AddComponent<engine::Canvas>()->referenceResolution = engine::kPortraitCanvas;
    const BhabhiTable table = BuildBhabhiTable(root);
    auto* autoplay = table.root->AddComponent<Commons::AutoplaySeat>();
    // The callback outlives the local table, so it copies handles to the three components rather
    // than referring to the struct.
    const HumanControls controls{table.game, table.human, table.scoreboard};
    autoplay->mPlayForHuman = [controls] { PlayForHuman(controls); };
}

Commons::MiniGameDescriptor BhabhiDescriptor() {
    return Commons::CardTableDescriptor(BhabhiLogo(), kSceneName, kGameName);
}

void RegisterBhabhi(engine::SceneManager& scenes) {
    Commons::RegisterGame(scenes, kSceneName, BuildBhabhiScene, BhabhiDescriptor);
}

}  // namespace Bhabhi
