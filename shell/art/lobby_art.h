// The lobby's own pictures, drawn by our code once and shared: the filler tile that promises
// more games, the shine band, the header and footer bands, the profile panel's tabs, field and
// selection glow, the pencil, and the rating prompt's stars and faces.
#pragma once

#include <array>

#include "engine/ui/sprite.h"

namespace Commons {

struct LobbyArt {
    engine::SpritePtr moreGamesSoon;       // one tile wide (450 x 400)
    engine::SpritePtr moreGamesSoonLarge;  // across a row of its own (935 x 400)
    engine::SpritePtr shine;               // a soft diagonal band of light on clear
    engine::SpritePtr headerBar;           // nine-slice dark band with a gold seam below
    engine::SpritePtr footerShade;         // clear at the top to dark at the bottom; stretch it
    engine::SpritePtr tab;                 // nine-slice tab with rounded top corners, light
    engine::SpritePtr field;               // nine-slice white text field with an inner shadow
    engine::SpritePtr selectionGlow;       // nine-slice gold glow around a chosen tile
    engine::SpritePtr editIcon;            // a pencil, white on clear, 96 pixels square
    engine::SpritePtr starOn;
    engine::SpritePtr starOff;
    // By rating level: 0 before a star is chosen, then one to five stars.
    std::array<engine::SpritePtr, 6> ratingFaces;

    // Built on first use; needs the fonts (engine::sdl::InstallFonts) for the filler's text.
    static const LobbyArt& Get();
};

}  // namespace Commons
