/*
 * Puts the table scene together and describes it to the lobby. The builder creates the canvas and
 * the table view, then joins the parts with callbacks that run later, once the seats are chosen or
 * autoplay acts for the human. Registration ties the builder and the tile's descriptor to the same
 * scene name.
 */
#include "games/rummy/indian_rummy/indian_rummy_scene.h"

#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "games/rummy/indian_rummy/game_manager.h"
#include "games/rummy/indian_rummy/indian_rummy_art.h"
#include "games/rummy/indian_rummy/player.h"
#include "games/rummy/indian_rummy/table_view.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_registration.h"

namespace IndianRummy {

void BuildIndianRummyScene(engine::Scene& scene) {
    engine::SceneObject* root = engine::SceneObject::CreateIn("IndianRummy", scene);
    root->AddComponent<engine::Canvas>()->referenceResolution = engine::kLandscapeCanvas;
    const TableView view = BuildTableView(root);
    // Must be set before GameManager::Start, which calls it. The view is captured by value because
    // this function has returned by then.
    view.game->onSeatsChosen = [view](int playerCount) { PlaceSeats(view, playerCount); };
    engine::SceneObject* autoplayHost = engine::SceneObject::Create("Autoplay", root);
    auto* autoplay = autoplayHost->AddComponent<Commons::AutoplaySeat>();
    Player* human = view.human;
    // Autoplay keeps its callback, so it holds a handle and does nothing once the player is gone.
    engine::Handle<Player> seat(human);
    autoplay->mPlayForHuman = [seat] {
        if (seat) seat->PlayForHuman();
    };
}

Commons::MiniGameDescriptor IndianRummyDescriptor() {
    // Thirteen cards in a row want the width; the table has its own close button.
    return Commons::CardTableDescriptor(IndianRummyArt::TileLogo(), kSceneName, "Indian Rummy",
                                        {.portrait = false, .navbar = false, .emojiButton = false});
}

void RegisterIndianRummy(engine::SceneManager& scenes) {
    Commons::RegisterGame(scenes, kSceneName, BuildIndianRummyScene, IndianRummyDescriptor);
}

}  // namespace IndianRummy
