/*
 * Puts the playable scene together and registers it under its name. BuildSpadesScene makes the
 * root, has BuildSpadesTable fill it, then adds autoplay for the human's seat and the store of bot
 * names. Registration passes the builder and the descriptor as functions, so neither scene nor
 * logo is made by naming them there.
 */
#include "games/trick/spades/spades_scene.h"

#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "games/trick/spades/autoplay_choices.h"
#include "games/trick/spades/game_manager.h"
#include "games/trick/spades/player.h"
#include "games/trick/spades/random_bot_profile_generator.h"
#include "games/trick/spades/scoreboard_manager.h"
#include "games/trick/spades/spades_art.h"
#include "games/trick/spades/spades_table.h"
#include "games/trick/spades/ui_manager.h"
#include "shell/art/avatar_art.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_registration.h"

namespace Spades {

void BuildSpadesScene(engine::Scene& scene) {
    engine::SceneObject* root = engine::SceneObject::CreateIn("Spades", scene);
    // Added before the table is built, because BuildSpadesTable gives a canvas of its own to a
    // top-level root that has none.
    root->AddComponent<engine::Canvas>()->referenceResolution = engine::kPortraitCanvas;
    const SpadesTable table = BuildSpadesTable(root);
    // A real table shows the shuffle and plays its sound.
    table.game->isTesting = false;
    auto* autoplay = table.root->AddComponent<Commons::AutoplaySeat>();
    const HumanControls controls{table.game, table.human, table.ui, table.scoreboard};
    // Captures the controls by value: the handler is kept by the autoplay component and runs long
    // after this function's locals are gone.
    autoplay->mPlayForHuman = [controls] { PlayForHuman(controls); };

    // The bot-name store; a copy made by a later table removes itself.
    engine::SceneObject* names = engine::SceneObject::CreateIn("SpadesBotProfiles", scene);
    // Sits on a scene object of its own beside the table's root, not under it.
    auto* generator = names->AddComponent<RandomBotProfileGenerator>();
    const Commons::AvatarArt& avatars = Commons::AvatarArt::Get();
    generator->maleSprites = avatars.maleAvatars;
    generator->femaleSprites = avatars.femaleAvatars;
    generator->avatarIcons = avatars.playerAvatars;
}

Commons::MiniGameDescriptor SpadesDescriptor() {
    return Commons::CardTableDescriptor(SpadesLogo(), kSceneName, kGameName);
}

void RegisterSpades(engine::SceneManager& scenes) {
    Commons::RegisterGame(scenes, kSceneName, BuildSpadesScene, SpadesDescriptor);
}

}  // namespace Spades
