// The Solitaire table's own drawn pieces: the outline of an empty place and the lobby logo.
#pragma once

#include "engine/ui/sprite.h"

namespace Solitaire {

struct SolitaireArt {
    engine::SpritePtr place;   // a faint rounded outline where a pile or foundation lies
    engine::SpritePtr border;  // the gold outline a stock hint loops
    static const SolitaireArt& Get();
};

engine::SpritePtr SolitaireLogo();

}  // namespace Solitaire
