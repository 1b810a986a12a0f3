// The bot seat: over the board's neighbouring empty slots it plays its best placement a little
// more than half the time, else a random card in a random neighbouring slot, after 0.7 to 1.7 s.
#pragma once

#include "engine/random.h"
#include "games/grid/tavlo/player_and_ai.h"

namespace Tavlo {

class AI : public PlayerAndAi {
public:
    float cardPlayMinTime = 0.7f;
    float cardPlayMaxTime = 1.7f;

    void GiveCard() override;

private:
    engine::Rng _random = engine::Rng::FromRoot();
};

}  // namespace Tavlo
