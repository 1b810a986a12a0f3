// What autoplay presses for the human seat, as the bots would choose: the one-card button when
// the play leaves one card, then the card itself where it shows in the fan; the draw or pickup
// button when nothing is played; the suit's button in the picker; and the scoreboard's next
// round or play again once a player would have read it.
#pragma once

#include "games/shedding/crazy_eights/crazy_eights_table.h"

namespace CrazyEights {

void PlayForHuman(const CrazyEightsTable& table);

}  // namespace CrazyEights
