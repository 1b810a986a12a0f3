// The Satte Pe Satta table's own pictures, made by our code: the lobby logo, a white pill for
// plates and row backgrounds, and the two scoreboard row backgrounds. Everything else is the
// shell's and the card kit's.
#pragma once

#include "engine/ui/sprite.h"

namespace SattePeSatta {

// The lobby logo; drawn when its tile is first listed. Needs the fonts.
engine::SpritePtr SattePeSattaLogo();

struct SattePeSattaArt {
    engine::SpritePtr pill;       // white nine-slice pill, tinted
    engine::SpritePtr clientRow;  // the human's scoreboard row: warm gold
    engine::SpritePtr otherRow;   // a bot's scoreboard row: pale cream
    static const SattePeSattaArt& Get();
};

}  // namespace SattePeSatta
