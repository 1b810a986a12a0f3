// Every object of the Spades table, portrait: the human at the bottom with the hand fanned
// beneath, the partner (seat 2) at the top, seat 1 on the left and seat 3 on the right (play
// goes round clockwise), each bot's face-down fan along its edge, the trick in the middle, the
// seats' "tricks / bid" labels, the bid panel and the scoreboard sliding in over a dark overlay,
// and the game's settings panel. BuildSpadesTable makes them under the scene's root with the
// flow, the seats and the table's components wired to each other.
#pragma once

#include <array>

#include "card_kit/card_template.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "shell/overlay/player_profile.h"

namespace Spades {

class GameManager;
class PlayerAndAi;
class Player;
class UIManager;
class ScoreboardManager;
class SettingsManager;

struct SpadesTable {
    engine::SceneObject* root = nullptr;
    GameManager* game = nullptr;
    UIManager* ui = nullptr;
    ScoreboardManager* scoreboard = nullptr;
    SettingsManager* settings = nullptr;
    Player* human = nullptr;
    std::array<PlayerAndAi*, 4> seats{};
    std::array<Commons::PlayerProfile*, 4> profiles{};
    std::array<engine::Text*, 4> bidLabels{};
    engine::Button* hintButton = nullptr;
    engine::Button* bidButton = nullptr;
    engine::Button* nextRoundButton = nullptr;
    engine::Button* playAgainButton = nullptr;
    engine::Button* homeButton = nullptr;
    engine::Button* settingsButton = nullptr;
    Commons::CardKit kit;
};

// Builds the table under root, a root object of the scene being built; a root without a canvas
// is given a portrait one.
SpadesTable BuildSpadesTable(engine::SceneObject* root);

}  // namespace Spades
