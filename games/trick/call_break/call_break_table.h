// Every object of the Call Break table, portrait: the human at the bottom with the hand fanned
// beneath, seat 3 on the left, seat 2 at the top and seat 1 on the right (play goes round
// clockwise), the played cards in the middle, the title at the top, the trick labels by the
// seats, the bid panel and the scoreboard. BuildCallBreakTable makes them under the scene's root
// with the flow, the seats and the table's components wired to each other.
#pragma once

#include <array>

#include "card_kit/card_template.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "shell/overlay/player_profile.h"

namespace CallBreak {

class GameManager;
class GameAnimations;
class PlayerAndAI;
class Player;
class PlayerBidManager;
class ScoreboardManager;

struct CallBreakTable {
    engine::SceneObject* root = nullptr;
    GameManager* game = nullptr;
    GameAnimations* animations = nullptr;
    Player* human = nullptr;
    std::array<PlayerAndAI*, 4> seats{};
    std::array<Commons::PlayerProfile*, 4> profiles{};
    std::array<engine::Text*, 4> trickLabels{};
    PlayerBidManager* bidPanel = nullptr;
    ScoreboardManager* scoreboard = nullptr;
    engine::Button* scoreboardButton = nullptr;
    engine::Button* nextRoundButton = nullptr;
    engine::Button* playAgainButton = nullptr;
    engine::Button* homeButton = nullptr;
    engine::Image* title = nullptr;
    Commons::CardKit kit;
};

// Builds the table under root, a root object of the scene being built; a root without a canvas
// is given a portrait one.
CallBreakTable BuildCallBreakTable(engine::SceneObject* root);

}  // namespace CallBreak
