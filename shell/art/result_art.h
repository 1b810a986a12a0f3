// The result panels' pictures, drawn by our code once and shared: the gold and grey crowns, the
// glow rays that turn behind them, the won and lost panel cards, the scoreboard's card and its
// row backgrounds.
#pragma once

#include "engine/ui/sprite.h"

namespace Commons {

struct ResultArt {
    engine::SpritePtr goldCrown;
    engine::SpritePtr grayCrown;
    engine::SpritePtr glowRays;  // white, tinted gold or grey

    // Nine-slice cards.
    engine::SpritePtr winPanel;    // deep violet with a gold rim
    engine::SpritePtr losePanel;   // slate with a silver rim
    engine::SpritePtr boardPanel;  // the scoreboard's navy card with a gold rim
    engine::SpritePtr clientRow;   // the human's row: bright green
    engine::SpritePtr normalRow;   // the other rows: a faint light band

    // Built on first use; needs no fonts.
    static const ResultArt& Get();
    // Makes sure the art cache holds these pictures (drawing any it lacks) without keeping them
    // in memory: a later Get loads them.
    static void StoreInCache();
};

}  // namespace Commons
