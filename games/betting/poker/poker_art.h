// Poker's own pictures, drawn once: the lobby logo, the dealer and blind badges, the chip and
// the strength bar's segment. The felt, buttons and panels come from the shell's art.
#pragma once

#include "engine/ui/sprite.h"

namespace Poker {

struct PokerArt {
    engine::SpritePtr logo;
    engine::SpritePtr dealerBadge;
    engine::SpritePtr bigBlindBadge;
    engine::SpritePtr smallBlindBadge;
    engine::SpritePtr chip;
    engine::SpritePtr segment;  // white, tinted per segment
    engine::SpritePtr slot;     // the faint outline of a community card's place

    static const PokerArt& Get();
    // The lobby tile's picture alone, from the art cache: the lobby shows it without making
    // the rest.
    static engine::SpritePtr TileLogo();
};

}  // namespace Poker
