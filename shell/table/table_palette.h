// The colours the tables share, so a gold figure or a label's dark edge reads the same at every
// game.
#pragma once

#include "engine/math.h"

namespace Commons::TablePalette {

// Figures that count: chips, points, titles.
inline constexpr auto kGold = engine::Color(1.0f, 0.84f, 0.32f, 1);
// Text on the cream panels.
inline constexpr auto kInk = engine::Color(0.29f, 0.20f, 0.13f, 1);
// Light text on the dark plates.
inline constexpr auto kCream = engine::Color(1.0f, 0.98f, 0.93f, 1);
// The edge round a label that stands on the felt.
inline constexpr auto kOutline = engine::Color(0, 0, 0, 0.6f);

}  // namespace Commons::TablePalette
