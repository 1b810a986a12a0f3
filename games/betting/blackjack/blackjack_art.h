// Blackjack's drawn pictures, made by our code once and kept in the art cache: the betting chip
// (white, tinted per denomination), the bet label's backing and the lobby tile's logo.
#pragma once

#include "engine/ui/sprite.h"

namespace Blackjack {

struct BlackjackArt {
    engine::SpritePtr chip;     // a round chip with edge stripes, light so a tint colours it
    engine::SpritePtr betPill;  // dark rounded pill, nine-sliced
    engine::SpritePtr banner;   // rounded banner, light so a tint colours it, nine-sliced
    engine::SpritePtr logo;     // the lobby tile's picture

    static const BlackjackArt& Get();
};

}  // namespace Blackjack
