/*
 * Assembles the whole table in code: the view first, then the managers on one object, the four
 * seats, autoplay and finally the resume entry. GameManager is the hub, holding pointers to the
 * other managers and the seat scripts, while most of them point back to it. The order matters,
 * because later steps use pointers that earlier ones stored. The same scene name serves the
 * builder's registration and the lobby tile.
 */
#include "games/trick/twenty_nine/twenty_nine_scene.h"

#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "games/trick/twenty_nine/ai.h"
#include "games/trick/twenty_nine/bid_system_manager.h"
#include "games/trick/twenty_nine/card_distribution_manager.h"
#include "games/trick/twenty_nine/challenge_manager.h"
#include "games/trick/twenty_nine/deck_manager.h"
#include "games/trick/twenty_nine/game_dismiss_manager.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/hand_manager.h"
#include "games/trick/twenty_nine/last_hand_manager.h"
#include "games/trick/twenty_nine/marriage_manager.h"
#include "games/trick/twenty_nine/player.h"
#include "games/trick/twenty_nine/player_chat_text_manager.h"
#include "games/trick/twenty_nine/player_profile_generator.h"
#include "games/trick/twenty_nine/resume_gameplay_manager.h"
#include "games/trick/twenty_nine/round_manager.h"
#include "games/trick/twenty_nine/table_links.h"
#include "games/trick/twenty_nine/table_view.h"
#include "games/trick/twenty_nine/trump_manager.h"
#include "games/trick/twenty_nine/twenty_nine_art.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_registration.h"

namespace TwentyNine {

void BuildTwentyNineScene(engine::Scene& scene) {
    engine::SceneObject* root = engine::SceneObject::CreateIn("TwentyNine", scene);
    root->AddComponent<engine::Canvas>();
    // Built before the managers because the seat profiles below and the final LinkTable call both
    // read from it.
    const TableView view = BuildTableView(root);
    engine::SceneObject* managers = engine::SceneObject::Create("Managers", root);
    auto* game = managers->AddComponent<GameManager>();
    game->roundManager = managers->AddComponent<RoundManager>();
    game->deckManager = managers->AddComponent<DeckManager>();
    game->cardDistributionManager = managers->AddComponent<CardDistributionManager>();
    game->bidSystemManager = managers->AddComponent<BidSystemManager>();
    game->trumpManager = managers->AddComponent<TrumpManager>();
    game->marriageManager = managers->AddComponent<MarriageManager>();
    game->challengeManager = managers->AddComponent<ChallengeManager>();
    game->handManager = managers->AddComponent<HandManager>();
    game->lastHandManager = managers->AddComponent<LastHandManager>();
    game->gameDismissManager = managers->AddComponent<GameDismissManager>();
    game->playerChatTextManager = managers->AddComponent<PlayerChatTextManager>();
    // The links back to the hub. A new manager that calls into the game needs its line here as
    // well as its pointer in GameManager above.
    game->roundManager->gameManager = game;
    game->deckManager->gameManager = game;
    game->cardDistributionManager->gameManager = game;
    game->bidSystemManager->gameManager = game;
    game->trumpManager->gameManager = game;
    game->marriageManager->gameManager = game;
    game->challengeManager->gameManager = game;
    game->handManager->gameManager = game;
    game->lastHandManager->gameManager = game;
    game->gameDismissManager->gameManager = game;

    auto* profiles = managers->AddComponent<PlayerProfileGenerator>();
    // Profiles are added in the view's seat order and scripts in the loop's order, 0 to kSeatCount
    // - 1. The two lists are filled separately, so view.seats must stay in seat order for entry 2
    // of both to mean seat 2.
    for (const SeatView& s : view.seats) profiles->seatProfiles.emplace_back(s.playerProfile);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        engine::SceneObject* o = engine::SceneObject::Create(engine::Cat("Player", seat), root);
        PlayerAndAI* s = nullptr;
        // Seat 0 is the human's and is also kept as clientScript, typed as Player, because
        // autoplay needs PlayForHuman. The other seats get an AI; from here on all are handled
        // through PlayerAndAI.
        if (seat == 0) {
            game->clientScript = o->AddComponent<Player>();
            s = game->clientScript;
        } else {
            s = o->AddComponent<AI>();
        }
        s->playerIndex = seat;
        s->gameManager = game;
        game->playerScripts.push_back(s);
        profiles->playerScripts.push_back(s);
    }

    auto* autoplay = managers->AddComponent<Commons::AutoplaySeat>();
    // The pointer to the game is captured, but clientScript is read at each call, so the callback
    // does nothing while no human seat is set.
    autoplay->mPlayForHuman = [game] {
        if (game->clientScript) game->clientScript->PlayForHuman();
    };

    // The entry runs last, when every reference is in place.
    auto* resume = managers->AddComponent<ResumeGameplayManager>();
    resume->gameManager = game;
    game->resumeGameplayManager = resume;
    // Needs the finished game: the manager pointers, playerScripts and the resume manager are all
    // set by now, so the links to the view can be made in one pass.
    LinkTable(*game, view);
}

Commons::MiniGameDescriptor TwentyNineDescriptor() {
    // The table has its own close and emoji buttons.
    return Commons::CardTableDescriptor(TwentyNineArt::TileLogo(), kSceneName, "Twenty-Nine",
                                        {.navbar = false, .emojiButton = false});
}

// Both functions are handed over uncalled, so this line itself builds neither the scene nor the
// tile's picture.
void RegisterTwentyNine(engine::SceneManager& scenes) {
    Commons::RegisterGame(scenes, kSceneName, BuildTwentyNineScene, TwentyNineDescriptor);
}

}  // namespace TwentyNine
