// Every object of the Bhabhi table, portrait: the human at the bottom with the hand in a row
// beneath, seat 1 on the left, seat 2 at the top and seat 3 on the right (play goes round
// clockwise), each seat's card count and pick-up badge, the cards of the hand in the middle,
// the discard pile at the top left, the two viewer buttons, and the panels over a dark
// overlay: the remaining cards, the last hands and the scoreboard. BuildBhabhiTable makes them
// under the scene's root with the flow, the seats and the table's components wired together.
#pragma once

#include <array>

#include "card_kit/card_template.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "shell/overlay/player_profile.h"

namespace Bhabhi {

class AI;
class CardStackManager;
class GameAnimations;
class GameLogic;
class GameManager;
class LastHandManager;
class Player;
class PlayerAndAI;
class RemainingCardsPanelManager;
class ScoreboardManager;

struct BhabhiTable {
    engine::SceneObject* root = nullptr;
    GameManager* game = nullptr;
    GameLogic* logic = nullptr;
    GameAnimations* animations = nullptr;
    CardStackManager* pile = nullptr;
    LastHandManager* lastHands = nullptr;
    RemainingCardsPanelManager* remaining = nullptr;
    ScoreboardManager* scoreboard = nullptr;
    Player* human = nullptr;
    std::array<PlayerAndAI*, 4> seats{};
    std::array<Commons::PlayerProfile*, 4> profiles{};
    std::array<engine::Text*, 4> cardCounts{};
    engine::Button* lastHandsButton = nullptr;
    engine::Button* remainingButton = nullptr;
    engine::Button* closeLastHandsButton = nullptr;
    engine::Button* closeRemainingButton = nullptr;
    engine::Button* prevHandButton = nullptr;
    engine::Button* nextHandButton = nullptr;
    engine::Button* playAgainButton = nullptr;
    engine::Button* homeButton = nullptr;
    Commons::CardKit kit;
};

// Builds the table under root, a root object of the scene being built; a root without a canvas
// is given a portrait one.
BhabhiTable BuildBhabhiTable(engine::SceneObject* root);

}  // namespace Bhabhi
