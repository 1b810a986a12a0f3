/*
 * Makes a root object with a portrait canvas, builds the table on it and adds the autoplay seat
 * that can play for the human. RegisterGinRummy gives this builder and the lobby descriptor to the
 * shell under one scene name.
 */
#include "games/rummy/gin_rummy/gin_rummy_scene.h"

#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "games/rummy/gin_rummy/gin_rummy_art.h"
#include "games/rummy/gin_rummy/gin_rummy_table.h"
#include "games/rummy/gin_rummy/player.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_registration.h"

namespace GinRummy {

void BuildGinRummyScene(engine::Scene& scene) {
    engine::SceneObject* root = engine::SceneObject::CreateIn("GinRummy", scene);
    root->AddComponent<engine::Canvas>()->referenceResolution = engine::kPortraitCanvas;
    const GinRummyTable table = BuildGinRummyTable(root);
    auto* autoplay = table.root->AddComponent<Commons::AutoplaySeat>();
    // The callback keeps a handle and looks the player up when called, so a call after the seat is
    // destroyed does nothing.
    engine::Handle<Player> human(table.player);
    autoplay->mPlayForHuman = [human] {
        if (Player* p = human.get()) p->PlayForHuman();
    };
}

Commons::MiniGameDescriptor GinRummyDescriptor() {
    return Commons::CardTableDescriptor(GinRummyArt::TileLogo(), kSceneName, "Gin Rummy",
                                        {.emojiButton = false});
}

void RegisterGinRummy(engine::SceneManager& scenes) {
    Commons::RegisterGame(scenes, kSceneName, BuildGinRummyScene, GinRummyDescriptor);
}

}  // namespace GinRummy
