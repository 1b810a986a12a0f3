/*
 * Builds the table's scene and registers it behind two lobby tiles. Both descriptors carry the
 * same scene name and differ in their logo and game name, and the latter is what tells the modes
 * apart once the scene is open.
 */
#include "games/trick/call_break/call_break_scene.h"

#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "games/trick/call_break/autoplay_choices.h"
#include "games/trick/call_break/call_break_art.h"
#include "games/trick/call_break/call_break_table.h"
#include "games/trick/call_break/game_manager.h"
#include "games/trick/call_break/player.h"
#include "games/trick/call_break/player_bid_manager.h"
#include "games/trick/call_break/scoreboard_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_descriptors.h"
#include "shell/services/game_registration.h"

namespace CallBreak {

void BuildCallBreakScene(engine::Scene& scene) {
    engine::SceneObject* root = engine::SceneObject::CreateIn("CallBreak", scene);
    root->AddComponent<engine::Canvas>()->referenceResolution = engine::kPortraitCanvas;
    const CallBreakTable table = BuildCallBreakTable(root);
    auto* autoplay = table.root->AddComponent<Commons::AutoplaySeat>();
    const HumanControls controls{table.game, table.human, table.bidPanel, table.scoreboard};
    // The lambda keeps its own copy of the controls, because the locals here end with this
    // function while autoplay goes on calling it.
    autoplay->mPlayForHuman = [controls] { PlayForHuman(controls); };
}

Commons::MiniGameDescriptor CallBreakDescriptor() {
    return Commons::CardTableDescriptor(CallBreakLogo(), kSceneName, kCallBreakGameName);
}

Commons::MiniGameDescriptor CallBridgeDescriptor() {
    return Commons::CardTableDescriptor(CallBridgeLogo(), kSceneName, kCallBridgeGameName);
}

void RegisterCallBreak(engine::SceneManager& scenes) {
    // The descriptor functions are passed uncalled, so a logo need not be drawn before its tile is
    // wanted.
    Commons::RegisterGame(scenes, kSceneName, BuildCallBreakScene, CallBreakDescriptor);
    // The second tile opens the same table.
    Commons::AddGameDescriptor(CallBridgeDescriptor);
}

}  // namespace CallBreak
