// Every object of the Crazy Eights table, portrait: the human at the bottom with the hand on a
// wide arc, seat 3 on the left, seat 2 at the top and seat 1 on the right (clockwise play goes
// 0, 3, 2, 1), each bot's face-down hand fanned towards the middle with its card count, the draw
// pile and the discard pile in the middle with the badge beside it, the turn arrows round them,
// the human's buttons above the hand, the suit picker, the two toasts and the ranked
// scoreboard. BuildCrazyEightsTable makes them with the flow, the seats and the table's
// components wired to each other.
#pragma once

#include <array>

#include "card_kit/card_template.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "shell/overlay/player_profile.h"
#include "shell/overlay/scoreboard_manager.h"

namespace CrazyEights {

class CardsManager;
class GameLoop;
class GameManager;
class PenaltyManager;
class Player;
class PlayerAndAI;
class PlayerUIManager;
class ScoreboardManager;
class UIManager;

struct CrazyEightsTable {
    engine::SceneObject* root = nullptr;
    GameManager* game = nullptr;
    GameLoop* loop = nullptr;
    CardsManager* cards = nullptr;
    PenaltyManager* penalty = nullptr;
    ScoreboardManager* scoreboard = nullptr;
    PlayerUIManager* controls = nullptr;
    UIManager* arrows = nullptr;
    Player* human = nullptr;
    std::array<PlayerAndAI*, 4> seats{};
    std::array<Commons::PlayerProfile*, 4> profiles{};
    engine::Button* drawButton = nullptr;
    engine::Button* pickupButton = nullptr;
    engine::Button* lastCardButton = nullptr;
    engine::Button* deckButton = nullptr;
    engine::Button* scoreboardButton = nullptr;
    std::array<engine::Button*, 4> suitButtons{};
    engine::Button* nextRoundButton = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Button* playAgainButton = nullptr;
    engine::Button* lobbyButton = nullptr;
    Commons::HelperScene::ScoreboardManager* rankedBoard = nullptr;
    Commons::CardKit kit;
};

// Builds the table under root, a root object of the scene being built.
CrazyEightsTable BuildCrazyEightsTable(engine::SceneObject* root);

}  // namespace CrazyEights
