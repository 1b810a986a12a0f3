/*
 * Makes the table scene playable and reachable from the lobby: the registration hands over the
 * scene builder and the descriptor, and the builder sets up the canvas, the table and the autoplay
 * that can act for the human.
 */
#include "games/shedding/crazy_eights/crazy_eights_scene.h"

#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "games/shedding/crazy_eights/autoplay_choices.h"
#include "games/shedding/crazy_eights/crazy_eights_art.h"
#include "games/shedding/crazy_eights/crazy_eights_table.h"
#include "games/shedding/crazy_eights/game_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_registration.h"

namespace CrazyEights {

void BuildCrazyEightsScene(engine::Scene& scene) {
    engine::SceneObject* root = engine::SceneObject::CreateIn("CrazyEights", scene);
    root->AddComponent<engine::Canvas>()->referenceResolution = engine::kPortraitCanvas;
    const CrazyEightsTable table = BuildCrazyEightsTable(root);
    auto* autoplay = table.root->AddComponent<Commons::AutoplaySeat>();
    // The table is captured by value, as the local struct is gone once the scene is built; its
    // pointers name objects of this same scene.
    autoplay->mPlayForHuman = [table] { PlayForHuman(table); };
}

Commons::MiniGameDescriptor CrazyEightsDescriptor() {
    return Commons::CardTableDescriptor(CrazyEightsArt::Get().logo, kSceneName, kGameName);
}

void RegisterCrazyEights(engine::SceneManager& scenes) {
    Commons::RegisterGame(scenes, kSceneName, BuildCrazyEightsScene, CrazyEightsDescriptor);
}

}  // namespace CrazyEights
