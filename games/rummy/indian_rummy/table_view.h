// Every visual object of the Indian Rummy table, landscape: the human's hand along the bottom
// with its group labels and buttons, the stock and the open pile in the middle with the wild
// joker under the stock, the bots around the top, the notice, and the end scoreboard.
// BuildTableView makes the objects and the table's components and wires them together.
#pragma once

#include <array>
#include <vector>

#include "engine/object.h"
#include "engine/ui/button.h"

namespace IndianRummy {

class Ai;
class BoardCardsManager;
class CardCombosManager;
class GameManager;
class InputHandler;
class Player;
class PlayerUIManager;
class ScoreboardManager;
class UIManager;

struct TableView {
    engine::SceneObject* root = nullptr;
    GameManager* game = nullptr;
    BoardCardsManager* board = nullptr;
    UIManager* ui = nullptr;
    Player* human = nullptr;
    std::array<Ai*, 3> bots{};
    InputHandler* input = nullptr;
    PlayerUIManager* buttons = nullptr;
    CardCombosManager* combos = nullptr;
    ScoreboardManager* scoreboard = nullptr;
    engine::Button* groupButton = nullptr;
    engine::Button* discardButton = nullptr;
    engine::Button* declareButton = nullptr;
    engine::Button* dropButton = nullptr;
    engine::Button* revertButton = nullptr;
    engine::Button* playAgainButton = nullptr;
    engine::Button* lobbyButton = nullptr;
    engine::Button* closeButton = nullptr;
};

// Builds the table under root, a root object of the scene being built; a root without a canvas
// is given a landscape one.
TableView BuildTableView(engine::SceneObject* root);
// Places the seats that play, once the seat count is known.
void PlaceSeats(const TableView& view, int playerCount);

}  // namespace IndianRummy
