/*
 * Turns a scene into a playable Hearts table and gives the shell what it needs to list and open
 * it. Registration hands over the other two functions uncalled, so the logo and the table are made
 * when the shell asks for them.
 */
#include "games/trick/hearts/hearts_scene.h"

#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "games/trick/hearts/autoplay_choices.h"
#include "games/trick/hearts/game_manager.h"
#include "games/trick/hearts/hearts_art.h"
#include "games/trick/hearts/hearts_table.h"
#include "games/trick/hearts/player.h"
#include "games/trick/hearts/scoreboard_manager.h"
#include "games/trick/hearts/ui_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_registration.h"

namespace Hearts {

void BuildHeartsScene(engine::Scene& scene) {
    engine::SceneObject* root = engine::SceneObject::CreateIn("Hearts", scene);
    root->AddComponent<engine::Canvas>()->referenceResolution = engine::kPortraitCanvas;
    const HeartsTable table = BuildHeartsTable(root);
    auto* autoplay = table.root->AddComponent<Commons::AutoplaySeat>();
    const HumanControls controls{table.game, table.human, table.ui, table.scoreboard};
    // The controls are captured by value: the callback outlives this function, and a reference to
    // the local would then dangle.
    autoplay->mPlayForHuman = [controls] { PlayForHuman(controls); };
}

Commons::MiniGameDescriptor HeartsDescriptor() {
    return Commons::CardTableDescriptor(HeartsLogo(), kSceneName, kGameName);
}

void RegisterHearts(engine::SceneManager& scenes) {
    Commons::RegisterGame(scenes, kSceneName, BuildHeartsScene, HeartsDescriptor);
}

}  // namespace Hearts
