// Table timings every game shares, in seconds.
#pragma once

namespace Commons {

struct CommonGameData {
    // A card's move across the table.
    static constexpr float CardMoveDur = 0.35f;
    // The pause per seat while dealing.
    static constexpr float DelayPerPlayerToDistributeCards = 0.25f;
};

}  // namespace Commons
