// Draws a frame's quads into RGBA pixels on the CPU: texel sampling (filtered for smooth
// textures), tint, alpha blend and clip, with the same pixel rules as a GPU (a pixel is drawn
// when its centre lies in the quad). SDL's own software renderer is an order of magnitude
// slower on turned quads, too slow for a full table in a frame; screenshots, and the window
// where there is no GPU, draw with this one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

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
// before it and are not cleared: only the quads from it on are drawn over them. Given an end,
// the quads from it on are left to an Overlay laid over the areas afterwards (pixels they
// hide may be left undrawn). Each pixel comes out the same whether it is drawn alone, in parts
// or with the whole frame.
void DrawSoftware(const DrawList& list, const PixelTarget& target, const Viewport& viewport,
                  int threads = 0, std::span<const Viewport> areas = {}, size_t firstQuad = 0,
                  size_t endQuad = SIZE_MAX);

// How far from the picture's centre its texels that are not clear reach, as a share of its
// size (0.5 for a disc that fills it, about 0.71 when its corners show; 0 when all is clear),
// counting each such texel whole.
float VisibleReach(const TexturePtr& texture);

// The last quads of a list over some tiles of the target, kept as the steps drawing them takes
// on each pixel (set to a value, blend a colour over, lay a premultiplied one over), so that
// they can go over pixels that changed below them again without a texel sampled: to the bit
// what drawing them gives. A pixel whose steps start from an opaque one keeps one value. Each
// tile is recorded at its first use with a count of quads on top.
class Overlay {
public:
    static constexpr int kTile = 16;

    // Forgets every tile: the lists to come are drawn into this viewport.
    void Reset(const Viewport& viewport);
    const Viewport& viewport() const { return _viewport; }
    // Starts a frame's changed areas.
    void NextFrame() { ++_frame; }
    // To be asked for every changed area, with the count of quads on top that did not change
    // there (0: none): whether the area's tiles changed in the last frame with that count too
    // or not at all, as a top that stays the same from frame to frame does (one worth
    // recording). Notes the count, and lets go of tiles recorded with another.
    bool Steady(const Viewport& area, size_t count);
    // Lays the list's last `count` quads over the area (target pixels), recording the tiles
    // not recorded with that count from this list. The caller sees to it that a tile asked
    // for with that count in every frame since it was recorded saw none of those quads that
    // reach it change (move, turn, take another texture or a new version of it), and that the
    // list's clips are the same.
    void Lay(const DrawList& list, const PixelTarget& target, const Viewport& area, size_t count);
    // Memory the recorded tiles hold.
    size_t bytes() const { return _bytes; }

private:
    struct Tile {
        size_t count = 0;  // of quads on top recorded; 0: none
        size_t asked = 0;  // the count the tile was last asked for, in that frame
        std::uint64_t askedIn = 0;
        std::vector<std::uint32_t> code;
    };
    template <class Visit>
    void EachTile(const Viewport& area, Visit visit);

    Viewport _viewport;
    int _columns = 0, _rows = 0;
    int _pitch = 0, _width = 0, _height = 0;
    std::vector<Tile> _tiles;  // row by row from the viewport's top
    size_t _bytes = 0;
    std::uint64_t _frame = 1;
};

}  // namespace engine::sdl
