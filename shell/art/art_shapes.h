// Small pictures several tables draw alike, each under the name its table gives it.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/paint.h"
#include "engine/ui/sprite.h"

namespace Commons::ArtShapes {

// A pill on a 96 x 64 sheet, nine-sliced round its ends. White, it takes a tint for badges and
// tags; a track gives it its own paint.
engine::SpritePtr Pill(const std::string& name,
                       const engine::paint::Paint& fill = engine::Color::White());

// A white arrow pointing down with a soft shadow, 96 pixels square: it points at a pile.
engine::SpritePtr DownArrow(const std::string& name);

// A card-sized place for a pile: a rounded plate of fill, inset from the sheet's edge, and a rim
// of rimWidth in rim.
engine::SpritePtr CardSlot(const std::string& name, int width, int height, float inset,
                           engine::Color fill, engine::Color rim, float rimWidth = 3);

}  // namespace Commons::ArtShapes
