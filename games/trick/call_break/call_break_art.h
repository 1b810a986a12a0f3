// The Call Break table's own pictures, drawn by our code: the two lobby logos, the table's title
// for each mode and a pill for the trick labels. Everything else is the shell's and the card
// kit's art.
#pragma once

#include "engine/ui/sprite.h"

namespace CallBreak {

// The lobby logos; each is drawn when its tile is first listed. Need the fonts.
engine::SpritePtr CallBreakLogo();
engine::SpritePtr CallBridgeLogo();

struct CallBreakArt {
    engine::SpritePtr callBreakTitle;   // "CALL BREAK" on a dark ribbon
    engine::SpritePtr callBridgeTitle;  // "CALL BRIDGE"
    engine::SpritePtr pill;             // white nine-slice pill, tinted
    // Built on first use; needs the fonts for the titles.
    static const CallBreakArt& Get();
};

}  // namespace CallBreak
