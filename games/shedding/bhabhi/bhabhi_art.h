// The Bhabhi table's own pictures and sound, made by our code: the lobby logo, the pick-up
// badge, a pill for the seats' card counts and the pick-up's slam. Everything else is the
// shell's and the card kit's.
#pragma once

#include "engine/audio.h"
#include "engine/ui/sprite.h"

namespace Bhabhi {

// The lobby logo; drawn when its tile is first listed. Needs the fonts.
engine::SpritePtr BhabhiLogo();

struct BhabhiArt {
    engine::SpritePtr badge;  // the red stamp of the pick-up badge, nine-sliced
    engine::SpritePtr pill;   // white nine-slice pill, tinted
    static const BhabhiArt& Get();
};

// A slap on the table and a falling groan: a seat must pick the hand up.
engine::SoundPtr ThollaSound();

}  // namespace Bhabhi
