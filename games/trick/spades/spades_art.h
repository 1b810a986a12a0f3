// The Spades table's own pictures, drawn by our code: the lobby logo, a pill for the seats'
// trick labels, the bid buttons' boxes (red and green, small and big) and the settings
// switches' tracks. Everything else is the shell's and the card kit's art.
#pragma once

#include "engine/ui/sprite.h"

namespace Spades {

// The lobby logo; drawn when its tile is first listed. Needs the fonts.
engine::SpritePtr SpadesLogo();

struct SpadesArt {
    engine::SpritePtr pill;  // white nine-slice pill, tinted
    engine::SpritePtr redBox, greenBox, bigRedBox, bigGreenBox;
    engine::SpritePtr switchOnTrack, switchOffTrack;
    static const SpadesArt& Get();
};

}  // namespace Spades
