// Draws a frame's quads into RGBA pixels on the CPU: texel sampling (filtered for smooth
// textures), tint, alpha blend and clip, with the same pixel rules as a GPU (a pixel is drawn
// when its centre lies in the quad). SDL's own software renderer is an order of magnitude
// slower on turned quads, too slow for a full table in a frame; screenshots, and the window
// where there is no GPU, draw with this one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/sdl/renderer.h"
#include "engine/ui/draw_list.h"

namespace engine::sdl {

// Pixels with bytes R, G, B, A, rows from the top, pitch in pixels.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

// Clears the target to opaque black and draws the list into the viewport, with bands of rows
// shared among up to `threads` threads (0: as many as the machine has, up to four; small areas
// are drawn on the calling thread alone). Given areas (target pixels), only those parts are
// cleared and drawn; the rest is kept. Given a first quad, the areas already hold the quads
// before it and are not cleared: only the quads from it on are drawn over them. Each pixel
// comes out the same whether it is drawn alone, in parts or with the whole frame.
void DrawSoftware(const DrawList& list, const PixelTarget& target, const Viewport& viewport,
                  int threads = 0, std::span<const Viewport> areas = {}, size_t firstQuad = 0);

}  // namespace engine::sdl
