// What autoplay presses for the human seat: the bid the bots' estimate gives, through the bid
// panel's buttons; the bots' card, tapped where it shows in the fan; and the scoreboard's next
// round or play again button once a player would have read it.
#pragma once

#include "games/trick/shared/trick_autoplay.h"

namespace CallBreak {

class GameManager;
class Player;
class PlayerBidManager;
class ScoreboardManager;

using HumanControls =
    Trick::TrickControls<GameManager, Player, PlayerBidManager, ScoreboardManager>;

// Chooses what the table waits for from the human and hands it to the autoplay seat.
void PlayForHuman(const HumanControls& controls);

}  // namespace CallBreak
