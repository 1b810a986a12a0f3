// The Tavlo table's own pictures, drawn by our code once: the lobby logo, a board slot, a pill
// for labels and the hint's pointer.
#pragma once

#include "engine/ui/sprite.h"

namespace Tavlo {

struct TavloArt {
    engine::SpritePtr logo;
    engine::SpritePtr slot;     // a white rounded card outline with a faint fill, tinted
    engine::SpritePtr pill;     // white nine-slice pill, tinted
    engine::SpritePtr pointer;  // a white arrow with a dark edge, tip at the upper left
    // Built on first use; needs the fonts for the letters drawn into the logo.
    static const TavloArt& Get();
};

}  // namespace Tavlo
