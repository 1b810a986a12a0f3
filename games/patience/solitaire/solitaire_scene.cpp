/*
 * Puts the Solitaire table under one canvas root, gives it an autoplay seat and registers the
 * game. Registration hands over the scene builder and the descriptor maker as functions, under the
 * same scene name the descriptor carries.
 */
#include "games/patience/solitaire/solitaire_scene.h"

#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "games/patience/solitaire/autoplay_choices.h"
#include "games/patience/solitaire/game_manager.h"
#include "games/patience/solitaire/solitaire_art.h"
#include "games/patience/solitaire/solitaire_table.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_descriptors.h"
#include "shell/services/game_registration.h"

namespace Solitaire {

void BuildSolitaireScene(engine::Scene& scene) {
    engine::SceneObject* root = engine::SceneObject::CreateIn("Solitaire", scene);
    root->AddComponent<engine::Canvas>()->referenceResolution = engine::kPortraitCanvas;
    const SolitaireTable table = BuildSolitaireTable(root);
    auto* autoplay = table.root->AddComponent<Commons::AutoplaySeat>();
    // The table struct is captured by copy because the local one is gone when this function
    // returns. Its pointers still lead to the scene's own objects.
    autoplay->mPlayForHuman = [table] { PlayForHuman(table); };
}

Commons::MiniGameDescriptor SolitaireDescriptor() {
    return Commons::CardTableDescriptor(SolitaireLogo(), kSceneName, kGameName,
                                        {.emojiButton = false});
}

void RegisterSolitaire(engine::SceneManager& scenes) {
    Commons::RegisterGame(scenes, kSceneName, BuildSolitaireScene, SolitaireDescriptor);
}

}  // namespace Solitaire
