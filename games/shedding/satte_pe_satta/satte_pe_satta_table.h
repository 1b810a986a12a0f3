// Every object of the Satte Pe Satta table, portrait: the human at the bottom with the hand on a
// fan beneath, seat 1 on the left, seat 2 at the top and seat 3 on the right (turns go round
// clockwise), each with its small face-down fan and a plate of its cards and total; the four
// suit rows in the middle (spades, hearts, clubs, diamonds, top to bottom, each built from its
// seven with the lower cards to the left and the higher to the right); the Pass button, the
// instruction bubble and the scores button; and the scoreboard over a dark overlay.
// BuildSattePeSattaTable makes them under the scene's root with the flow, the seats and the
// table's components wired together.
#pragma once

#include <array>

#include "card_kit/card_template.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "shell/overlay/player_profile.h"

namespace SattePeSatta {

class AI;
class DeckManager;
class GameLoop;
class GameManager;
class Player;
class PlayerAndAI;
class ScoreboardManager;
class SuitStacksManager;

struct SattePeSattaTable {
    engine::SceneObject* root = nullptr;
    GameManager* game = nullptr;
    GameLoop* loop = nullptr;
    DeckManager* deck = nullptr;
    SuitStacksManager* rows = nullptr;
    ScoreboardManager* scoreboard = nullptr;
    Player* human = nullptr;
    std::array<PlayerAndAI*, 4> seats{};
    std::array<Commons::PlayerProfile*, 4> profiles{};
    engine::Button* passButton = nullptr;
    engine::Button* scoresButton = nullptr;
    engine::Button* nextRoundButton = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Button* lobbyButton = nullptr;
    engine::Button* playAgainButton = nullptr;
    Commons::CardKit kit;
};

// Builds the table under root, a root object of the scene being built.
SattePeSattaTable BuildSattePeSattaTable(engine::SceneObject* root);

}  // namespace SattePeSatta
