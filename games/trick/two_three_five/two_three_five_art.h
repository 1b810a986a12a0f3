// The 2-3-5 table's own pictures, drawn by our code once: the lobby logo, a pill for the seats'
// labels, and a white card-shaped tile for the trump panel's suits and the trading places.
#pragma once

#include "engine/ui/sprite.h"

namespace TwoThreeFive {

struct TwoThreeFiveArt {
    engine::SpritePtr logo;
    engine::SpritePtr pill;  // white nine-slice pill, tinted
    engine::SpritePtr tile;  // white rounded card, nine-slice
    // Built on first use; needs the fonts for the letters drawn into the logo.
    static const TwoThreeFiveArt& Get();
};

}  // namespace TwoThreeFive
