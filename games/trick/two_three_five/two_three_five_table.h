// The 2-3-5 table, portrait: the human at the bottom with the hand in a row, the two bots at the
// upper left and right with their fans along the sides, the three played cards in the middle,
// the round and the trump at the top; the trump panel, the trading panel and the score card over
// the table. BuildTwoThreeFiveTable makes every object and component and wires them together.
#pragma once

#include <array>

#include "card_kit/card_template.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "games/trick/two_three_five/rules/two_three_five_rules.h"
#include "shell/overlay/player_profile.h"

namespace TwoThreeFive {

class AI;
class CardTradingManager;
class DeckManager;
class GameManager;
class HandManager;
class Player;
class PlayerAndAI;
class ScoreCardManager;
class UIManager;

struct TwoThreeFiveTable {
    engine::SceneObject* root = nullptr;
    Commons::CardKit kit;
    GameManager* game = nullptr;
    DeckManager* deck = nullptr;
    HandManager* hands = nullptr;
    CardTradingManager* trading = nullptr;
    UIManager* ui = nullptr;
    ScoreCardManager* scoreCard = nullptr;
    Player* human = nullptr;
    std::array<PlayerAndAI*, kSeatCount> seats{};
    std::array<Commons::PlayerProfile*, kSeatCount> profiles{};
    std::array<engine::Button*, 4> trumpButtons{};
    engine::Button* readyButton = nullptr;
    engine::Button* nextRoundButton = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Button* playAgainButton = nullptr;
    engine::Button* lobbyButton = nullptr;
    engine::Button* scoreCardButton = nullptr;
};

// Builds the table under root, a root object of the scene being built; a root without a canvas
// is given a portrait one.
TwoThreeFiveTable BuildTwoThreeFiveTable(engine::SceneObject* root);

}  // namespace TwoThreeFive
