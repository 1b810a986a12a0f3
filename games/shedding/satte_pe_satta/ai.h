// A bot seat of the Satte Pe Satta table (seats 1 to 3): its hand lies face down on a small arc
// at its seat; in its turn it waits a short random time, then lays its highest-valued playable
// card (the one dealt first between equals) or passes.
#pragma once

#include "engine/math.h"
#include "engine/random.h"
#include "games/shedding/satte_pe_satta/player_and_ai.h"

namespace SattePeSatta {

class AI : public PlayerAndAI {
public:
    // Bounds of the bot's delay, in seconds; both ends may come up.
    engine::Vec2 mMinMaxResponseDelay{0.25f, 0.5f};

    void GiveCard(GiveCardCallback callback) override;

private:
    void Answer(GiveCardCallback callback);

    engine::Rng _random = engine::Rng::FromRoot();
};

}  // namespace SattePeSatta
