// The parts of a frame that changed, as a few rectangles of target pixels. Changes are marked
// on a grid of small tiles over the viewport, so two small changes far apart stay two small
// areas instead of one box spanning both.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/sdl/renderer.h"

namespace engine::sdl {

class DirtyRegion {
public:
    static constexpr int kTile = 16;
    // Beyond this many rectangles, they are drawn as the one box around them all.
    static constexpr int kMostAreas = 32;

    explicit DirtyRegion(const Viewport& viewport);

    // A changed box in screen pixels (y up from the viewport's bottom), grown a little for the
    // filtering at its edges.
    void Add(const Rect& screenBox);
    // A changed convex quad (screen pixels, y up), marked row of tiles by row of tiles as far
    // as it reaches across each: a turned picture marks about its own area, not its box's.
    void AddQuad(const Vec2 corner[4]);
    // A changed disc (screen pixels, y up), marked row of tiles by row of tiles as far as it
    // reaches across each: what a round picture turning about its centre sweeps.
    void AddDisc(Vec2 centre, float radius);
    bool empty() const { return _marked == 0; }
    // The changed tiles as rectangles of target pixels inside the viewport, none overlapping.
    std::vector<Viewport> Areas() const;
    // The share of the viewport's tiles marked.
    double Covered() const;

private:
    // Marks the rows of tiles from yMin to yMax (pixels from the viewport's top, grown by the
    // margin), each as far as across(ya, yb, x0, x1) gives the change reaching across the
    // band of pixel rows [ya, yb]; false: not at all.
    template <class Across>
    void MarkRows(float yMin, float yMax, Across across);

    Viewport _viewport;
    int _columns = 0, _rows = 0;
    std::vector<std::uint8_t> _tiles;  // row by row from the viewport's top
    int _marked = 0;
};

}  // namespace engine::sdl
