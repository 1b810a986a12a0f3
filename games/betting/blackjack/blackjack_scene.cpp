/*
 * Assembles the table scene and connects it to the shell. RegisterBlackjack hands over the builder
 * and the descriptor as functions under the scene's name; the builder then makes the root and
 * canvas first, the table inside them, and autoplay on top of the finished view.
 */
#include "games/betting/blackjack/blackjack_scene.h"

#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "games/betting/blackjack/blackjack_art.h"
#include "games/betting/blackjack/player.h"
#include "games/betting/blackjack/table_view.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_registration.h"

namespace Blackjack {

void BuildBlackjackScene(engine::Scene& scene) {
    engine::SceneObject* root = engine::SceneObject::CreateIn("Blackjack", scene);
    root->AddComponent<engine::Canvas>()->referenceResolution = engine::kPortraitCanvas;
    const TableView view = BuildTableView(root);
    auto* autoplay = view.root->AddComponent<Commons::AutoplaySeat>();
    // The callback outlives this function, so it holds a handle: once the player is gone,
    // autoplay's call does nothing.
    engine::Handle<Player> player(view.player);
    autoplay->mPlayForHuman = [player] {
        if (player) player->PlayForHuman();
    };
}

Commons::MiniGameDescriptor BlackjackDescriptor() {
    // The navigation bar, without its emoji button, is the way out of the table.
    return Commons::CardTableDescriptor(BlackjackArt::Get().logo, kSceneName, "Blackjack",
                                        {.emojiButton = false});
}

void RegisterBlackjack(engine::SceneManager& scenes) {
    Commons::RegisterGame(scenes, kSceneName, BuildBlackjackScene, BlackjackDescriptor);
}

}  // namespace Blackjack
