/*
 * Puts the Tavlo table into an engine scene and registers that scene with the shell.
 * BuildTavloScene makes the root, its canvas and the table, then adds the component that can play
 * for the human.
 */
#include "games/grid/tavlo/tavlo_scene.h"

#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "games/grid/tavlo/autoplay_choices.h"
#include "games/grid/tavlo/tavlo_art.h"
#include "games/grid/tavlo/tavlo_table.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_registration.h"

namespace Tavlo {

void BuildTavloScene(engine::Scene& scene) {
    engine::SceneObject* root = engine::SceneObject::CreateIn("Tavlo", scene);
    root->AddComponent<engine::Canvas>()->referenceResolution = engine::kPortraitCanvas;
    const TavloTable table = BuildTavloTable(root);
    auto* autoplay = table.root->AddComponent<Commons::AutoplaySeat>();
    const HumanControls controls = ControlsOf(table);
    // The callback keeps its own copy of the controls, because table is a local that is gone when
    // it runs.
    autoplay->mPlayForHuman = [controls] { PlayForHuman(controls); };
}

Commons::MiniGameDescriptor TavloDescriptor() {
    return Commons::CardTableDescriptor(TavloArt::Get().logo, kSceneName, "Tavlo");
}

void RegisterTavlo(engine::SceneManager& scenes) {
    Commons::RegisterGame(scenes, kSceneName, BuildTavloScene, TavloDescriptor);
}

}  // namespace Tavlo
