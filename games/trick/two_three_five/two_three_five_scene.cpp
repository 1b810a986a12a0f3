/*
 * Puts a portrait canvas on a new root, builds the table under it and adds an autoplay seat that
 * plays for the human. The builder and the descriptor are registered together under one scene
 * name.
 */
#include "games/trick/two_three_five/two_three_five_scene.h"

#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "games/trick/two_three_five/autoplay_choices.h"
#include "games/trick/two_three_five/two_three_five_art.h"
#include "games/trick/two_three_five/two_three_five_table.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_registration.h"

namespace TwoThreeFive {

void BuildTwoThreeFiveScene(engine::Scene& scene) {
    engine::SceneObject* root = engine::SceneObject::CreateIn("TwoThreeFive", scene);
    root->AddComponent<engine::Canvas>()->referenceResolution = engine::kPortraitCanvas;
    const TwoThreeFiveTable table = BuildTwoThreeFiveTable(root);
    auto* autoplay = table.root->AddComponent<Commons::AutoplaySeat>();
    const HumanControls controls = ControlsOf(table);
    // The lambda holds its own copy of the controls, because the local one is gone by the time
    // autoplay calls it.
    autoplay->mPlayForHuman = [controls] { PlayForHuman(controls); };
}

Commons::MiniGameDescriptor TwoThreeFiveDescriptor() {
    return Commons::CardTableDescriptor(TwoThreeFiveArt::Get().logo, kSceneName, "2-3-5");
}

void RegisterTwoThreeFive(engine::SceneManager& scenes) {
    Commons::RegisterGame(scenes, kSceneName, BuildTwoThreeFiveScene, TwoThreeFiveDescriptor);
}

}  // namespace TwoThreeFive
