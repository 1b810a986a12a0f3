// The lobby tiles' pictures of the two arranging games, drawn by our code once and shared.
#pragma once

#include "engine/ui/sprite.h"

namespace Arranging {

struct ArrangingArt {
    engine::SpritePtr hazariLogo;
    engine::SpritePtr nineCardLogo;
    engine::SpritePtr glow;  // behind a winning group

    static const ArrangingArt& Get();
    // The lobby tiles' pictures alone, from the art cache: the lobby shows them without making
    // the rest.
    static engine::SpritePtr HazariTileLogo();
    static engine::SpritePtr NineCardTileLogo();
};

}  // namespace Arranging
