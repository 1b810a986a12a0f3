// The Hearts table's own pictures, drawn by our code: the lobby logo, a pass slot's outline and
// its mark, and the point counters' plate. The hearts and spades that fly to the counters are
// the card kit's suit symbols; everything else is the shell's art.
#pragma once

#include "engine/ui/sprite.h"

namespace Hearts {

// The lobby logo; drawn when the tile is first listed. Needs the fonts.
engine::SpritePtr HeartsLogo();

struct HeartsArt {
    engine::SpritePtr slot;          // a card-sized dashed-looking outline on a faint fill
    engine::SpritePtr slotMark;      // a gold rim around a card in its slot
    engine::SpritePtr counter;       // a dark rounded plate for a counter's icon and number
    engine::SpritePtr lightCounter;  // the same, cream, for the black spade
    static const HeartsArt& Get();
};

}  // namespace Hearts
