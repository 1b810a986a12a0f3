/*
 * Collects changed shapes as marks on a grid of tiles and turns the marks into rectangles to
 * redraw. Add marks a box directly, while AddQuad and AddDisc hand MarkRows a function that tells
 * how far the shape reaches across one row of tiles. Shapes come in with y up and are flipped to y
 * down before marking. Areas then joins marked tiles into runs and runs into rectangles, without
 * changing the grid.
 */
#include "engine/sdl/dirty_region.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {
// Pixels of margin around a changed box: filtered texels reach a pixel past a quad's edge.
constexpr int kMargin = 2;
}  // namespace

DirtyRegion::DirtyRegion(const Viewport& viewport) : _viewport(viewport) {
    // An empty viewport leaves no tiles; the marking calls then return early and Areas gives an
    // empty list.
    if (viewport.width <= 0 || viewport.height <= 0) return;
    // Rounds up, so a partly covered last tile counts: a width of 100 gives 7 columns, the last
    // one 4 pixels wide.
    _columns = (viewport.width + kTile - 1) / kTile;
    _rows = (viewport.height + kTile - 1) / kTile;
    _tiles.assign(static_cast<size_t>(_columns) * static_cast<size_t>(_rows), 0);
}

// In a 100 by 100 viewport, a box with x 20 to 30 and y 10 to 20 grows to x 18 to 32 and, flipped,
// y 78 to 92. That marks column 1 in rows 4 and 5.
void DirtyRegion::Add(const Rect& r) {
    if (_tiles.empty() || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) ||
        !std::isfinite(r.height)) {
        return;
    }
    // Viewport pixels from its top-left.
    const float h = static_cast<float>(_viewport.height);
    const float w = static_cast<float>(_viewport.width);
    const float left = std::clamp(std::floor(r.xMin()) - kMargin, 0.0f, w);
    const float right = std::clamp(std::ceil(r.xMax()) + kMargin, 0.0f, w);
    const float top = std::clamp(std::floor(h - r.yMax()) - kMargin, 0.0f, h);
    const float bottom = std::clamp(std::ceil(h - r.yMin()) + kMargin, 0.0f, h);
    // A box wholly outside is clamped to nothing and ends here.
    if (left >= right || top >= bottom) return;
    const int c0 = static_cast<int>(left) / kTile;
    // The right edge is exclusive: 32 still ends in column 1, not in column 2.
    const int c1 = (static_cast<int>(right) - 1) / kTile;
    const int r0 = static_cast<int>(top) / kTile;
    const int r1 = (static_cast<int>(bottom) - 1) / kTile;
    for (int row = r0; row <= r1; ++row) {
        std::uint8_t* line = _tiles.data() + static_cast<size_t>(row) * _columns;
        for (int c = c0; c <= c1; ++c) {
            // Counts a tile only the first time it is marked, since empty and Covered rely on the
            // number of distinct tiles.
            _marked += line[c] == 0;
            line[c] = 1;
        }
    }
}

// Expects y already flipped. Callers must first rule out an empty grid and values that are not
// finite, as the clamps and casts here do not check for them.
template <class Across>
void DirtyRegion::MarkRows(float yMin, float yMax, Across across) {
    const float h = static_cast<float>(_viewport.height);
    const float w = static_cast<float>(_viewport.width);
    const float top = std::clamp(std::floor(yMin) - kMargin, 0.0f, h);
    const float bottom = std::clamp(std::ceil(yMax) + kMargin, 0.0f, h);
    if (top >= bottom) return;
    const int r0 = static_cast<int>(top) / kTile;
    const int r1 = (static_cast<int>(bottom) - 1) / kTile;
    for (int row = r0; row <= r1; ++row) {
        // The row's band, its margin included.
        const float ya = static_cast<float>(row * kTile) - kMargin;
        const float yb = static_cast<float>((row + 1) * kTile) + kMargin;
        float x0 = 0, x1 = 0;
        if (!across(ya, yb, x0, x1)) continue;
        const float left = std::clamp(std::floor(x0) - kMargin, 0.0f, w);
        const float right = std::clamp(std::ceil(x1) + kMargin, 0.0f, w);
        if (left >= right) continue;
        const int c0 = static_cast<int>(left) / kTile;
        const int c1 = (static_cast<int>(right) - 1) / kTile;
        std::uint8_t* line = _tiles.data() + static_cast<size_t>(row) * _columns;
        for (int c = c0; c <= c1; ++c) {
            _marked += line[c] == 0;
            line[c] = 1;
        }
    }
}

void DirtyRegion::AddQuad(const Vec2 corner[4]) {
    float x[4], y[4];
    const float h = static_cast<float>(_viewport.height);
    for (int i = 0; i < 4; ++i) {
        x[i] = corner[i].x;
        y[i] = h - corner[i].y;
        if (!std::isfinite(x[i]) || !std::isfinite(y[i])) return;
    }
    if (_tiles.empty()) return;
    MarkRows(std::min({y[0], y[1], y[2], y[3]}), std::max({y[0], y[1], y[2], y[3]}),
             [&](float ya, float yb, float& x0, float& x1) {
                 // The corners' hull across the band: its corners there and where the lines
                 // between any two of them cross the band's edges, hull edges among them.
                 x0 = 1e30f;
                 x1 = -1e30f;
                 auto take = [&](float at) {
                     x0 = std::min(x0, at);
                     x1 = std::max(x1, at);
                 };
                 for (int i = 0; i < 4; ++i) {
                     if (y[i] >= ya && y[i] <= yb) take(x[i]);
                     for (int j = i + 1; j < 4; ++j) {
                         for (const float edge : {ya, yb}) {
                             // True only when the two corners lie on different sides of the edge,
                             // so y[j] - y[i] cannot be zero. From (0, 10) to (20, 30), the edge
                             // at 14 is crossed at x = 4. Diagonals are tried as well, which is
                             // harmless because they stay inside the hull.
                             if ((y[i] < edge) != (y[j] < edge)) {
                                 take(x[i] + (x[j] - x[i]) * (edge - y[i]) / (y[j] - y[i]));
                             }
                         }
                     }
                 }
                 return x0 <= x1;
             });
}

void DirtyRegion::AddDisc(Vec2 centre, float radius) {
    const float cx = centre.x, cy = static_cast<float>(_viewport.height) - centre.y;
    if (_tiles.empty() || !std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(radius) ||
        radius < 0) {
        return;
    }
    MarkRows(cy - radius, cy + radius, [&](float ya, float yb, float& x0, float& x1) {
        // The disc is widest across the band at the band's row nearest its centre.
        const float dy = cy < ya ? ya - cy : (cy > yb ? cy - yb : 0.0f);
        // Also keeps the square root below from a negative argument.
        if (dy > radius) return false;
        const float half = std::sqrt(radius * radius - dy * dy);
        x0 = cx - half;
        x1 = cx + half;
        return true;
    });
}

// Tiles cut off by the viewport's edge weigh as much as whole ones, so this is a share of tiles,
// not of pixels.
double DirtyRegion::Covered() const {
    return _tiles.empty() ? 0.0 : static_cast<double>(_marked) / static_cast<double>(_tiles.size());
}

std::vector<Viewport> DirtyRegion::Areas() const {
    struct Run {
        int c0, c1, r0, r1;  // tiles [c0, c1) x [r0, r1)
    };
    // Open holds the rectangles that reach down to the row above and may still grow; done holds
    // those that can grow no more.
    std::vector<Run> done, open;
    for (int row = 0; row < _rows; ++row) {
        const std::uint8_t* line = _tiles.data() + static_cast<size_t>(row) * _columns;
        std::vector<Run> next;
        for (int c = 0; c < _columns;) {
            if (!line[c]) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < _columns && line[c]) ++c;
            // A run under one of the same width lengthens it.
            auto same = std::find_if(open.begin(), open.end(), [&](const Run& o) {
                return o.c0 == start && o.c1 == c && o.r1 == row;
            });
            if (same != open.end()) {
                Run grown = *same;
                grown.r1 = row + 1;
                // Taken out of open, so what remains there after the row was not continued and is
                // finished.
                open.erase(same);
                next.push_back(grown);
            } else {
                next.push_back({start, c, row, row + 1});
            }
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    // Rectangles that reach the last row are still open when the loop ends.
    done.insert(done.end(), open.begin(), open.end());

    // Cuts the last column and row to the viewport, then adds its origin: in a width of 100, the
    // tile from 96 to 112 ends at 100.
    auto pixels = [this](const Run& t) {
        const int x0 = t.c0 * kTile, y0 = t.r0 * kTile;
        const int x1 = std::min(t.c1 * kTile, _viewport.width);
        const int y1 = std::min(t.r1 * kTile, _viewport.height);
        return Viewport{_viewport.x + x0, _viewport.y + y0, x1 - x0, y1 - y0};
    };
    std::vector<Viewport> areas;
    if (static_cast<int>(done.size()) > kMostAreas) {
        Run all = done.front();
        for (const Run& t : done) {
            all = {std::min(all.c0, t.c0), std::max(all.c1, t.c1), std::min(all.r0, t.r0),
                   std::max(all.r1, t.r1)};
        }
        areas.push_back(pixels(all));
        return areas;
    }
    areas.reserve(done.size());
    for (const Run& t : done) areas.push_back(pixels(t));
    return areas;
}

}  // namespace engine::sdl
