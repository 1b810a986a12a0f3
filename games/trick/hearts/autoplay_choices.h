// What autoplay presses for the human seat: the bots' pass choice, tapped into the pass panel's
// slots card by card and sent with the pass button (or Continue in a round without passing); the
// bots' card, tapped where it shows in the fan; and the scoreboard's Next or Play Again once a
// player would have read it.
#pragma once

#include "games/trick/shared/trick_autoplay.h"

namespace Hearts {

class GameManager;
class Player;
class ScoreboardManager;
class UIManager;

using HumanControls = Trick::TrickControls<GameManager, Player, UIManager, ScoreboardManager>;

// Chooses what the table waits for from the human and hands it to the autoplay seat.
void PlayForHuman(const HumanControls& controls);

}  // namespace Hearts
