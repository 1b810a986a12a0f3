// What autoplay presses for the human seat: the bid the hint gives, through the bid panel's
// hint and Bid buttons; the bot's card, tapped where it shows in the fan; and the scoreboard's
// Next round or Play again once a player would have read it.
#pragma once

#include "games/trick/shared/trick_autoplay.h"

namespace Spades {

class GameManager;
class Player;
class UIManager;
class ScoreboardManager;

using HumanControls = Trick::TrickControls<GameManager, Player, UIManager, ScoreboardManager>;

// Chooses what the table waits for from the human and hands it to the autoplay seat.
void PlayForHuman(const HumanControls& controls);

}  // namespace Spades
