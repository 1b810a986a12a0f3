// The table's own pictures, drawn once: the printed joker's face, the mark on a card turned
// joker by the wild card, and the lobby logo.
#pragma once

#include "engine/ui/sprite.h"

namespace IndianRummy {

struct IndianRummyArt {
    engine::SpritePtr jokerFace;
    engine::SpritePtr jokerSign;
    engine::SpritePtr logo;

    static const IndianRummyArt& Get();
    // The lobby tile's picture alone, from the art cache: the lobby shows it without making
    // the rest.
    static engine::SpritePtr TileLogo();
};

}  // namespace IndianRummy
