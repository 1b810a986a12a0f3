/*
 * Sets up the table's scene and registers it with the lobby. The root and its canvas come first,
 * then the table, and last the autoplay seat, whose callback needs the human seat, the scoreboard
 * and the Pass button that the table build returns.
 */
#include "games/shedding/satte_pe_satta/satte_pe_satta_scene.h"

#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "games/shedding/satte_pe_satta/autoplay_choices.h"
#include "games/shedding/satte_pe_satta/player.h"
#include "games/shedding/satte_pe_satta/satte_pe_satta_art.h"
#include "games/shedding/satte_pe_satta/satte_pe_satta_table.h"
#include "games/shedding/satte_pe_satta/scoreboard_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_registration.h"

namespace SattePeSatta {

void BuildSattePeSattaScene(engine::Scene& scene) {
    engine::SceneObject* root = engine::SceneObject::CreateIn("SattePeSatta", scene);
    root->AddComponent<engine::Canvas>()->referenceResolution = engine::kPortraitCanvas;
    const SattePeSattaTable table = BuildSattePeSattaTable(root);
    auto* autoplay = table.root->AddComponent<Commons::AutoplaySeat>();
    const HumanControls controls{table.human, table.scoreboard, table.passButton};
    // Captures controls by value, since the local is gone by the time the callback runs.
    autoplay->mPlayForHuman = [controls] { PlayForHuman(controls); };
}

Commons::MiniGameDescriptor SattePeSattaDescriptor() {
    return Commons::CardTableDescriptor(SattePeSattaLogo(), kSceneName, kGameName);
}

void RegisterSattePeSatta(engine::SceneManager& scenes) {
    // The descriptor goes in as a function, because calling it paints the logo, which needs the
    // fonts.
    Commons::RegisterGame(scenes, kSceneName, BuildSattePeSattaScene, SattePeSattaDescriptor);
}

}  // namespace SattePeSatta
