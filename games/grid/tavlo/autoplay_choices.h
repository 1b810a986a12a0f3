// What autoplay does for the human seat: the bot's placement, dragged from the hand onto its
// slot, with any other placement and the paid hint for the seat's exploring; Play Again on the
// end panel once a player would have read it.
#pragma once

#include "engine/handle.h"
#include "engine/object.h"

namespace Tavlo {

class GameEndManager;
class GameManager;
class GridManager;
class HintManager;
class Player;
struct TavloTable;

struct HumanControls {
    engine::Handle<GameManager> game;
    engine::Handle<GridManager> grid;
    engine::Handle<Player> human;
    engine::Handle<GameEndManager> end;
    engine::Handle<HintManager> hints;
    engine::Handle<engine::SceneObject> playAgainButton;
    engine::Handle<engine::SceneObject> hintButton;
};

HumanControls ControlsOf(const TavloTable& table);

// Chooses what the table waits for from the human and hands it to the autoplay seat.
void PlayForHuman(const HumanControls& controls);

}  // namespace Tavlo
