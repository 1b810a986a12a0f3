// The shell's generic pictures, drawn by our code once and shared by every scene: panels,
// buttons, tiles, the table felt, the splash logo, small shapes and icons.
#pragma once

#include "engine/ui/sprite.h"

namespace Commons {

// The felt's own colour, which its cloth texture mottles: a window shows it before any art.
inline constexpr engine::Color kFeltColor = engine::Color::Bytes(0x1d, 0x6b, 0x3b);

struct UiArt {
    // Nine-slice panels; their soft shadow lies inside the sprite's edge.
    engine::SpritePtr panel;          // warm cream, for popups and cards of text
    engine::SpritePtr darkPanel;      // charcoal, for overlays on the table
    engine::SpritePtr popupTitleBar;  // red band with rounded top corners, on top of a panel

    // Nine-slice pill buttons with a darker lip below.
    engine::SpritePtr greenButton;  // primary
    engine::SpritePtr redButton;    // secondary (red-orange)
    engine::SpritePtr blueButton;
    engine::SpritePtr greyButton;   // disabled
    engine::SpritePtr roundButton;  // light round button for an icon; tint to colour it

    engine::SpritePtr tile;  // nine-slice lobby tile, light so a tint colours it

    // White shapes for tinting.
    engine::SpritePtr whitePixel;  // solid rectangles and the dark cover
    engine::SpritePtr softCircle;  // a disc with a soft edge
    engine::SpritePtr ring;
    engine::SpritePtr glow;      // radial, bright in the middle and fading out
    engine::SpritePtr confetti;  // one small ribbon piece

    engine::SpritePtr toast;  // nine-slice dark translucent pill

    // The table: felt that tiles seamlessly (for a scrolling texture offset), and a vignette to
    // stretch over it.
    engine::SpritePtr tableFelt;
    engine::SpritePtr tableVignette;

    // White icons on clear, 96 pixels square.
    engine::SpritePtr backIcon;
    engine::SpritePtr closeIcon;
    engine::SpritePtr settingsIcon;
    engine::SpritePtr shareIcon;
    engine::SpritePtr plusIcon;
    engine::SpritePtr minusIcon;
    engine::SpritePtr checkIcon;
    engine::SpritePtr chevronLeft;
    engine::SpritePtr chevronRight;
    engine::SpritePtr star;  // rating star
    engine::SpritePtr soundOn;
    engine::SpritePtr soundOff;
    engine::SpritePtr musicOn;
    engine::SpritePtr musicOff;
    engine::SpritePtr vibrationOn;
    engine::SpritePtr vibrationOff;

    // Built on first use.
    static const UiArt& Get();
    // "Cardroom" over a fan of aces. Only the splash shows it, so it is not kept here: each call
    // draws it (or loads it from the art cache), and it is freed with the splash. Needs the
    // fonts (engine::sdl::InstallFonts) for its text.
    static engine::SpritePtr SplashLogo();
};

}  // namespace Commons
