// Every object of the Hearts table, portrait: the human at the bottom with the hand fanned
// beneath, seat 1 on the right, seat 2 at the top and seat 3 on the left (play goes round
// counter-clockwise, passing to the left goes to seat 3), each bot's hand face down behind its
// seat, every seat's heart counter (and spade counter once it takes the queen), the played cards
// in the middle, the pass panel and the scoreboard. BuildHeartsTable makes them under the scene's
// root with the flow, the seats and the table's components wired to each other.
#pragma once

#include <array>

#include "card_kit/card_template.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "shell/overlay/player_profile.h"

namespace Hearts {

class GameManager;
class PlayerAndAi;
class Player;
class ScoreboardManager;
class UIManager;

struct HeartsTable {
    engine::SceneObject* root = nullptr;
    GameManager* game = nullptr;
    UIManager* ui = nullptr;
    Player* human = nullptr;
    std::array<PlayerAndAi*, 4> seats{};
    std::array<Commons::PlayerProfile*, 4> profiles{};
    ScoreboardManager* scoreboard = nullptr;
    engine::Button* passButton = nullptr;
    engine::Button* nextRoundButton = nullptr;
    engine::Button* playAgainButton = nullptr;
    engine::Button* homeButton = nullptr;
    Commons::CardKit kit;
};

// Builds the table under root, a root object of the scene being built; a root without a canvas
// is given a portrait one.
HeartsTable BuildHeartsTable(engine::SceneObject* root);

}  // namespace Hearts
