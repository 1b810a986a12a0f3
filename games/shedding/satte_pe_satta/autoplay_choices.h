// What autoplay presses for the human seat: the card the bot would lay, tapped where it shows
// in the fan, or the Pass button; and on the scoreboard Next round, or Play again after the
// last round, once a player would have read it.
#pragma once

#include "engine/handle.h"
#include "engine/ui/button.h"

namespace SattePeSatta {

class Player;
class ScoreboardManager;

struct HumanControls {
    engine::Handle<Player> human;
    engine::Handle<ScoreboardManager> scoreboard;
    engine::Handle<engine::Button> passButton;
};

// Chooses what the table waits for from the human and hands it to the autoplay seat.
void PlayForHuman(const HumanControls& controls);

}  // namespace SattePeSatta
