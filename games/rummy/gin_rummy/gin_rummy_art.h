// Gin Rummy's own pictures, drawn by our code once: the lobby logo, a pill for badges and the
// pile arrow. Everything else comes from the shell's and the card kit's art.
#pragma once

#include "engine/ui/sprite.h"

namespace GinRummy {

struct GinRummyArt {
    engine::SpritePtr logo;
    engine::SpritePtr pill;   // white nine-slice pill, tinted
    engine::SpritePtr arrow;  // a white arrow pointing down
    engine::SpritePtr slot;   // a card-sized rounded outline for an empty pile
    // Built on first use; needs the fonts for the letters drawn into the logo.
    static const GinRummyArt& Get();
    // The lobby tile's picture alone, from the art cache: the lobby shows it without making
    // the rest.
    static engine::SpritePtr TileLogo();
};

}  // namespace GinRummy
