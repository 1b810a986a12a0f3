// Every object of the Solitaire table, portrait: the score, clock and best score at the top,
// the stock, the waste's fan and the four foundations in a row beneath, the seven piles below
// them, and the new-game, undo, hint and auto-complete buttons along the bottom; over them the
// no-more-moves popup and the end panel. BuildSolitaireTable makes them with the managers wired.
#pragma once

#include "card_kit/card_template.h"
#include "engine/object.h"
#include "engine/ui/button.h"

namespace Solitaire {

class BoardManager;
class GameManager;
class HintManager;
class InputHandler;

struct SolitaireTable {
    engine::SceneObject* root = nullptr;
    BoardManager* board = nullptr;
    GameManager* game = nullptr;
    HintManager* hints = nullptr;
    InputHandler* input = nullptr;
    engine::Button* stockButton = nullptr;
    engine::Button* newGameButton = nullptr;
    engine::Button* undoButton = nullptr;
    engine::Button* hintButton = nullptr;
    engine::Button* autoCompleteButton = nullptr;
    engine::Button* playAgainButton = nullptr;
    engine::Button* lobbyButton = nullptr;
    Commons::CardKit kit;
};

SolitaireTable BuildSolitaireTable(engine::SceneObject* root);

}  // namespace Solitaire
