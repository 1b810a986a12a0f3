/*
 * Assembles the table scene by hanging a game component and a score component on one managers
 * object and copying into them what BuildHazariTable returned. The view is only a local carrier,
 * so anything the components need later has to be copied here. The deal controller is added last
 * and is handed a game whose pool, effects and score are already set. RegisterHazari passes on the
 * builder and the descriptor function uncalled, both under kSceneName.
 */
#include "games/arranging/hazari/hazari_scene.h"

#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "games/arranging/hazari/hazari_game.h"
#include "games/arranging/hazari/hazari_table.h"
#include "games/arranging/shared/arranging_art.h"
#include "shell/services/game_registration.h"

namespace Hazari {

void BuildHazariScene(engine::Scene& scene) {
    engine::SceneObject* root = engine::SceneObject::CreateIn("Hazari", scene);
    root->AddComponent<engine::Canvas>()->referenceResolution = engine::kLandscapeCanvas;
    const HazariTableView view = BuildHazariTable(root);
    engine::SceneObject* managers = view.base.components;

    auto* game = managers->AddComponent<HazariGame>();
    game->playerPool = view.base.pool;
    // Appended in seat order, so the seat number is the index into each list: seat 2's
    // group-of-three glow is winning3CardGlows[2]. A skipped entry would shift the seats after it.
    for (int s = 0; s < 4; ++s) {
        game->winning3CardGlows.emplace_back(view.glows3[static_cast<std::size_t>(s)]);
        game->winning4CardGlows.emplace_back(view.glows4[static_cast<std::size_t>(s)]);
        game->threeCardsHandWinParticles.emplace_back(view.handWin3[static_cast<std::size_t>(s)]);
        game->fourCardsHandWinParticles.emplace_back(view.handWin4[static_cast<std::size_t>(s)]);
    }
    auto* score = managers->AddComponent<HazariScore>();
    score->scoreboardUiManager = view.scoreboard;
    for (int s = 0; s < 4; ++s) {
        const auto at = static_cast<std::size_t>(s);
        score->playerScoreText.emplace_back(view.scoreTexts[at]);
        // The badge's target is the score label's own transform, so moving that label in the table
        // layout moves the target too.
        score->playerIComboWinScoreTargetPosTrans.emplace_back(&view.scoreTexts[at]->transform());
        score->playerIComboWinScoreHolderTrans.emplace_back(view.badges[at]);
        score->playerIComboWinScoreText.emplace_back(view.badgeTexts[at]);
        score->handwinParticles.emplace_back(view.scoreWin[at]);
        score->lastHandWinPrticle.emplace_back(view.lastScoreWin[at]);
    }
    game->score = score;
    // The controller's start deals the first hand.
    Arranging::AddDealController<GameController>(*managers, view.base, game);
}

Commons::MiniGameDescriptor HazariDescriptor() {
    return Commons::CardTableDescriptor(Arranging::ArrangingArt::HazariTileLogo(), kSceneName,
                                        "Hazari", {.portrait = false, .emojiButton = false});
}

void RegisterHazari(engine::SceneManager& scenes) {
    Commons::RegisterGame(scenes, kSceneName, BuildHazariScene, HazariDescriptor);
}

}  // namespace Hazari
