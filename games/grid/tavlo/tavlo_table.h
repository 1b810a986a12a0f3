// The Tavlo table, portrait: the bot's seat, score, face-down hand and the round banner along the
// top under the navigation bar, the five by five board in the middle, the human's seat, hand of
// four, score and hint button along the bottom with the match line between them and the board,
// and the end panel over all.
// BuildTavloTable makes every object and component and wires them together.
#pragma once

#include <array>

#include "card_kit/card_template.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "games/grid/tavlo/rules/tavlo_rules.h"
#include "shell/overlay/player_profile.h"

namespace Tavlo {

class AI;
class GameEndManager;
class GameManager;
class GridManager;
class HintManager;
class Player;
class PlayerAndAi;
class UIManager;

struct TavloTable {
    engine::SceneObject* root = nullptr;
    Commons::CardKit kit;
    GameManager* game = nullptr;
    GridManager* grid = nullptr;
    UIManager* ui = nullptr;
    GameEndManager* end = nullptr;
    HintManager* hints = nullptr;
    Player* human = nullptr;
    AI* bot = nullptr;
    std::array<Commons::PlayerProfile*, kSeatCount> profiles{};
    engine::Button* hintButton = nullptr;
    engine::Button* homeButton = nullptr;
    engine::Button* playAgainButton = nullptr;
};

// Builds the table under root, a root object of the scene being built; a root without a canvas
// is given a portrait one.
TavloTable BuildTavloTable(engine::SceneObject* root);

}  // namespace Tavlo
