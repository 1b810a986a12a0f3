// Teen Patti's drawn pictures, made once by our code and shared: the lobby tile's logo, the
// chip that marks the pot and the payments, and the winner badge.
#pragma once

#include "engine/ui/sprite.h"

namespace TeenPatti {

struct TeenPattiArt {
    engine::SpritePtr logo;
    engine::SpritePtr chip;
    engine::SpritePtr winnerBadge;
    engine::SpritePtr potPlate;

    static const TeenPattiArt& Get();
    // The lobby tile's picture alone, from the art cache: the lobby shows it without making
    // the rest.
    static engine::SpritePtr TileLogo();
};

}  // namespace TeenPatti
