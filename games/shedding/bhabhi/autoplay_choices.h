// What autoplay presses for the human seat: the bot's card, tapped where it shows in the row,
// and the scoreboard's Play again once a player would have read it.
#pragma once

#include "engine/handle.h"

namespace Bhabhi {

class GameManager;
class Player;
class ScoreboardManager;

struct HumanControls {
    engine::Handle<GameManager> game;
    engine::Handle<Player> human;
    engine::Handle<ScoreboardManager> scoreboard;
};

// Chooses what the table waits for from the human and hands it to the autoplay seat.
void PlayForHuman(const HumanControls& controls);

}  // namespace Bhabhi
