// The Crazy Eights table's own pictures, drawn once: the lobby logo, the turn arrow that curves
// round the piles, the arrow that points at the draw pile, the badge plate, the block mark and
// the pill behind the count labels.
#pragma once

#include "engine/ui/sprite.h"

namespace CrazyEights {

struct CrazyEightsArt {
    engine::SpritePtr logo;
    // A quarter circle with its head at the end, turning counterclockwise; mirrored, clockwise.
    engine::SpritePtr turnArrow;
    engine::SpritePtr downArrow;
    engine::SpritePtr badge;
    engine::SpritePtr block;
    engine::SpritePtr pill;

    static const CrazyEightsArt& Get();
};

}  // namespace CrazyEights
