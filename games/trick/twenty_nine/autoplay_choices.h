// The choices autoplay makes for the human seat, each pressed on the table as a person presses
// it (Player::PlayForHuman builds them from the bots' decisions).
#pragma once

#include "engine/handle.h"
#include "shell/services/autoplay.h"

namespace TwentyNine {

class GameManager;
class Player;

// A bid (kPass: the pass) with its panel button. A bid the auction refuses changes nothing on
// the table, which the seat reports; its handler then passes.
Commons::AutoplayChoice BidChoice(GameManager& gm, engine::Handle<Player> self, int call);

}  // namespace TwentyNine
