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
namespace {

Commons::MiniGameDescriptor Descriptor(const char* gameName, engine::SpritePtr logo) {
    Commons::MiniGameDescriptor d;
    d.mGameLogoSprite = std::move(logo);
    d.mSceneName = kSceneName;
    d.mGameName = gameName;
    d.mIsCardGame = true;
    d.mIsPortrait = true;
    d.mIsNavbarOn = true;
    d.mIsNavbarEmojiButtonEnabled = true;
    return d;
}

}  // namespace

void BuildCallBreakScene(engine::Scene& scene) {
    engine::SceneObject* root = engine::SceneObject::CreateIn("CallBreak", scene);
    root->AddComponent<engine::Canvas>()->referenceResolution = engine::kPortraitCanvas;
    const CallBreakTable table = BuildCallBreakTable(root);
    auto* autoplay = table.root->AddComponent<Commons::AutoplaySeat>();
    const HumanControls controls{table.game, table.human, table.bidPanel, table.scoreboard};
    autoplay->mPlayForHuman = [controls] { PlayForHuman(controls); };
}

Commons::MiniGameDescriptor CallBreakDescriptor() {
    return Descriptor(kCallBreakGameName, CallBreakLogo());
}

Commons::MiniGameDescriptor CallBridgeDescriptor() {
    return Descriptor(kCallBridgeGameName, CallBridgeLogo());
}

void RegisterCallBreak(engine::SceneManager& scenes) {
    Commons::RegisterGame(scenes, kSceneName, BuildCallBreakScene, CallBreakDescriptor);
    // The second tile opens the same table.
    Commons::AddGameDescriptor(CallBridgeDescriptor);
}

}  // namespace CallBreak
