// The card pictures, drawn by our code once and shared: suit symbols, court pictures, the back,
// the face's background and border, the shadows and the dark cover.
#pragma once

#include <array>

#include "engine/ui/sprite.h"

namespace Commons {

struct CardArt {
    // Indexed by suit: Spade 0, Heart 1, Club 2, Diamond 3.
    std::array<engine::SpritePtr, 4> suitSymbols;
    std::array<engine::SpritePtr, 4> jacks;
    std::array<engine::SpritePtr, 4> queens;
    std::array<engine::SpritePtr, 4> kings;
    engine::SpritePtr back;            // the back's picture (tinted by the builder)
    engine::SpritePtr faceBackground;  // white rounded face (tinted by ColorCard)
    engine::SpritePtr border;          // thin rounded outline, white (tinted red or black)
    engine::SpritePtr leftShadow;      // a soft shadow along the left edge
    engine::SpritePtr overallShadow;   // a soft shadow around the whole card
    engine::SpritePtr darkOverlay;     // rounded dark cover for unplayable cards
    // The size cards are drawn at, in canvas units (the template's size).
    float cardWidth = 150;
    float cardHeight = 210;

    // Built on first use; needs the fonts (engine::sdl::InstallFonts) for the glyph shapes.
    static const CardArt& Get();
    // Makes sure the art cache holds these pictures (drawing any it lacks) without keeping them
    // in memory: a later Get loads them.
    static void StoreInCache();
};

}  // namespace Commons
