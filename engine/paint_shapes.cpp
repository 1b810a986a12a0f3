// Shapes for paint.h: paths, outlines, strokes, their combinations and their pixel coverage.
#include "engine/paint.h"

#include <algorithm>
#include <cmath>

namespace engine::paint {
namespace {

// Builds shapes and turns them into anti-aliased coverage between 0 and 1 per pixel. Constructors
// reduce a picture element to a distance function, lists of points or a list of parts, plus a box
// in texture pixels; Rasterize then zeroes a mask and RasterInto picks a method by kind, calling
// itself for the parts of a combination. Distances and filled outlines are drawn only inside their
// box, so it must hold the whole shape and its soft edge. Curves become straight pieces as soon as
// they join a path, so later transforms only move points.
float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Clamping the projection h to 0..1 measures points beyond an end to that end, which gives strokes
// round caps and joints. For a = (0, 0), b = (10, 0), p = (13, 4), h is 130/100 clamped to 1 and
// the result is 5. A segment of zero length takes h = 0 and acts as a dot.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a, ap = p - a;
    const float len2 = Dot(ab, ab);
    const float h = len2 > 0 ? mathf::Clamp01(Dot(ap, ab) / len2) : 0;
    return (ap - ab * h).Length();
}

Rect BoundsOf(const std::vector<std::vector<Vec2>>& contours, float pad) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const auto& c : contours) {
        for (Vec2 p : c) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    }
    // With no points at all the start values are still crossed, and the result is an empty box.
    if (x0 > x1) return {};
    return {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
}

Rect UnionRect(Rect a, Rect b) {
    // A box without area is passed over, so an empty part cannot stretch the union towards its own
    // position.
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

Rect IntersectRect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// The box must reach past the zero line of fn by at least half a pixel, as coverage fades out up
// to distance 0.5.
Shape DistanceShape(Rect bounds, std::function<float(Vec2)> fn) {
    Shape s;
    s.kind = Shape::Kind::Distance;
    s.bounds = bounds;
    s.distance = std::move(fn);
    return s;
}

struct PixelBox {
    int x0, y0, x1, y1;  // x1, y1 excluded
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Rounds outwards so that partly covered pixels are kept: x from 2.3 to 3.7 becomes pixels 2 and
// 3. When r misses the mask the result has crossed limits, so callers test empty() before looping.
PixelBox Clip(const Mask& m, Rect r) {
    PixelBox b{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
               static_cast<int>(std::ceil(r.xMax())), static_cast<int>(std::ceil(r.yMax()))};
    b.x0 = std::max(b.x0, m.x);
    b.y0 = std::max(b.y0, m.y);
    b.x1 = std::min(b.x1, m.x + m.width);
    b.y1 = std::min(b.y1, m.y + m.height);
    return b;
}

void RasterDistance(const Shape& s, Mask& m) {
    const PixelBox b = Clip(m, s.bounds);
    if (b.empty()) return;
    for (int y = b.y0; y < b.y1; ++y) {
        float* row = m.coverage.data() + static_cast<size_t>(y - m.y) * m.width;
        for (int x = b.x0; x < b.x1;) {
            const float d = s.distance({x + 0.5f, y + 0.5f});
            // The edge is a ramp one pixel wide: distance 0 at the pixel centre gives 0.5, -0.5 or
            // less gives 1, 0.5 or more gives 0.
            row[x - m.x] = mathf::Clamp01(0.5f - d);
            ++x;
            // A distance promises its neighbours' side of the edge; skip (or fill) what it
            // covers, with room for distances that are only near true.
            const int run = static_cast<int>(std::abs(d) * 0.7f) - 1;
            if (run <= 0) continue;
            const int end = std::min(b.x1, x + run);
            // Only the inside needs writing; skipped pixels outside keep the zero the mask started
            // with.
            if (d < 0) std::fill(row + (x - m.x), row + (end - m.x), 1.0f);
            x = end;
        }
    }
}

// Stored with y0 < y1; dir remembers which way the contour ran, +1 for growing y and -1 for the
// reverse.
struct Edge {
    float x0, y0, x1, y1;
    int dir;
};

// Adds the span a..b to a row, each pixel by the fraction it covers times weight. For 2.25 to 4.5,
// pixel 2 gets 0.75, pixel 3 gets 1 and pixel 4 gets 0.5 of the weight. Only pixels lo to hi - 1
// are touched.
void AddSpan(float* acc, int lo, int hi, float a, float b, float weight) {
    a = std::max(a, static_cast<float>(lo));
    b = std::min(b, static_cast<float>(hi));
    if (b <= a) return;
    const int ia = static_cast<int>(std::floor(a));
    const int ib = static_cast<int>(std::floor(b));
    if (ia == ib) {
        acc[ia] += (b - a) * weight;
        return;
    }
    acc[ia] += (static_cast<float>(ia + 1) - a) * weight;
    for (int i = ia + 1; i < ib; ++i) acc[i] += weight;
    // A span clamped to hi ends exactly on the excluded pixel, which must not be written.
    if (ib < hi) acc[ib] += (b - static_cast<float>(ib)) * weight;
}

// Scanlines with sub-rows and exact horizontal coverage; the non-zero rule.
void RasterOutline(const Shape& s, Mask& m) {
    const PixelBox b = Clip(m, s.bounds);
    if (b.empty()) return;
    std::vector<Edge> edges;
    for (const auto& c : s.contours) {
        const size_t n = c.size();
        if (n < 3) continue;
        for (size_t i = 0; i < n; ++i) {
            // The modulo joins the last point to the first, so a contour is filled as closed
            // whether or not it repeats its first point.
            Vec2 p = c[i], q = c[(i + 1) % n];
            // A level edge never crosses a sample row, and its zero height would be a divisor
            // below.
            if (p.y == q.y) continue;
            int dir = 1;
            if (p.y > q.y) {
                std::swap(p, q);
                dir = -1;
            }
            edges.push_back({p.x, p.y, q.x, q.y, dir});
        }
    }
    if (edges.empty()) return;
    constexpr int kSub = 16;
    std::vector<float> acc(static_cast<size_t>(m.width));
    std::vector<const Edge*> active;
    std::vector<std::pair<float, int>> xs;
    const int lo = b.x0 - m.x, hi = b.x1 - m.x;
    for (int y = b.y0; y < b.y1; ++y) {
        active.clear();
        for (const Edge& e : edges) {
            // Picks the edges that touch this pixel row once, so the sub-rows do not each walk the
            // full list.
            if (e.y0 < static_cast<float>(y + 1) && e.y1 > static_cast<float>(y)) {
                active.push_back(&e);
            }
        }
        if (active.empty()) continue;
        std::fill(acc.begin() + lo, acc.begin() + hi, 0.0f);
        for (int sub = 0; sub < kSub; ++sub) {
            // Sample rows sit in the middle of each sixteenth: y + 1/32, y + 3/32 and so on.
            const float sy = static_cast<float>(y) + (static_cast<float>(sub) + 0.5f) / kSub;
            xs.clear();
            for (const Edge* e : active) {
                // The range is half open, so a vertex shared by an edge above and one below counts
                // once; counting it twice would upset the winding.
                if (sy < e->y0 || sy >= e->y1) continue;
                const float t = (sy - e->y0) / (e->y1 - e->y0);
                // Crossings are kept relative to the mask's left edge, matching the indices of
                // acc, lo and hi.
                xs.emplace_back(e->x0 + (e->x1 - e->x0) * t - static_cast<float>(m.x), e->dir);
            }
            std::sort(xs.begin(), xs.end());
            int winding = 0;
            float start = 0;
            for (auto [x, dir] : xs) {
                const int before = winding;
                winding += dir;
                // A span opens when the winding leaves 0 and closes when it returns. Crossings
                // 2(+1), 4(+1), 6(-1), 8(-1) give one span 2..8; with the inner contour reversed,
                // 2(+1), 4(-1), 6(+1), 8(-1) leave a hole from 4 to 6.
                if (before == 0 && winding != 0) start = x;
                if (before != 0 && winding == 0) AddSpan(acc.data(), lo, hi, start, x, 1.0f / kSub);
            }
        }
        float* row = m.coverage.data() + static_cast<size_t>(y - m.y) * m.width;
        for (int x = lo; x < hi; ++x) row[x] = std::min(1.0f, acc[static_cast<size_t>(x)]);
    }
}

// Each segment is drawn as a distance with its own pixel box, and the largest coverage wins.
// Adding instead would make joints and crossings of soft edges too heavy.
void RasterStrokes(const Shape& s, Mask& m) {
    const float half = s.width / 2;
    for (const auto& c : s.contours) {
        for (size_t i = 0; i + 1 < c.size(); ++i) {
            const Vec2 a = c[i], bpt = c[i + 1];
            Rect r{std::min(a.x, bpt.x), std::min(a.y, bpt.y), std::abs(a.x - bpt.x),
                   std::abs(a.y - bpt.y)};
            // Half the line width plus a pixel of room for the soft edge.
            const float reach = half + 1;
            const PixelBox b = Clip(m, Grow(r, reach));
            if (b.empty()) continue;
            for (int y = b.y0; y < b.y1; ++y) {
                // Only the stretch of the row near the segment: a long slanted line stays cheap.
                int xa = b.x0, xb = b.x1;
                // Finds the part of the segment whose y lies within reach of this row and visits
                // only the x range round it. For (0, 0) to (100, 100) with width 2, reach is 2;
                // row 50 uses t from 0.48 to 0.53 and so pixels 46 to 54. A level segment keeps
                // the full box, which also avoids dividing by zero.
                if (a.y != bpt.y) {
                    const float ya = static_cast<float>(y) - reach,
                                yb = static_cast<float>(y + 1) + reach;
                    float t0 = (ya - a.y) / (bpt.y - a.y), t1 = (yb - a.y) / (bpt.y - a.y);
                    if (t0 > t1) std::swap(t0, t1);
                    t0 = mathf::Clamp01(t0);
                    t1 = mathf::Clamp01(t1);
                    const float x0 = a.x + (bpt.x - a.x) * t0, x1 = a.x + (bpt.x - a.x) * t1;
                    xa = std::max(b.x0, static_cast<int>(std::floor(std::min(x0, x1) - reach)));
                    xb = std::min(b.x1, static_cast<int>(std::ceil(std::max(x0, x1) + reach)));
                }
                float* row = m.coverage.data() + static_cast<size_t>(y - m.y) * m.width;
                for (int x = xa; x < xb; ++x) {
                    const float d = SegmentDistance({x + 0.5f, y + 0.5f}, a, bpt) - half;
                    float& v = row[x - m.x];
                    v = std::max(v, mathf::Clamp01(0.5f - d));
                }
            }
        }
    }
}

void RasterInto(const Shape& s, Mask& m);

// The same window and size, so coverage of both masks can be merged index by index.
Mask EmptyLike(const Mask& m) {
    Mask o;
    o.x = m.x;
    o.y = m.y;
    o.width = m.width;
    o.height = m.height;
    o.coverage.assign(m.coverage.size(), 0.0f);
    return o;
}

// Expects m to be all zero, since the rasterizers leave pixels they do not reach untouched. A
// combination without parts, or a Distance without a function, leaves it blank.
void RasterInto(const Shape& s, Mask& m) {
    switch (s.kind) {
        case Shape::Kind::Distance:
            if (s.distance) RasterDistance(s, m);
            return;
        case Shape::Kind::Outline:
            RasterOutline(s, m);
            return;
        case Shape::Kind::Strokes:
            RasterStrokes(s, m);
            return;
        case Shape::Kind::Union:
        case Shape::Kind::Intersect:
        case Shape::Kind::Subtract:
            break;
    }
    // Combinations: the first part, then each other part merged in by coverage.
    for (size_t k = 0; k < s.parts.size(); ++k) {
        if (k == 0) {
            RasterInto(s.parts[0], m);
            continue;
        }
        // Each further part needs a blank mask of its own, and the merge runs over the whole
        // window because Intersect must also clear pixels the part never reached.
        Mask part = EmptyLike(m);
        RasterInto(s.parts[k], part);
        for (size_t i = 0; i < m.coverage.size(); ++i) {
            float& v = m.coverage[i];
            const float c = part.coverage[i];
            // With v = 0.8 and c = 0.3, Union keeps 0.8, Intersect gives 0.3 and Subtract gives
            // min(0.8, 0.7) = 0.7.
            v = s.kind == Shape::Kind::Union       ? std::max(v, c)
                : s.kind == Shape::Kind::Intersect ? std::min(v, c)
                                                   : std::min(v, 1 - c);
        }
    }
}

}  // namespace

// ---- Transforms and paths -----------------------------------------------------------------

Transform2 Transform2::Inverse() const {
    const float det = a * d - b * c;
    // A map that flattens the plane cannot be undone; the identity is returned in its place.
    if (std::abs(det) < 1e-12f) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The new offset is the old one sent through the inverted linear part and negated.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Transform2::Apply(Rect r) const {
    // All four corners are needed, as a rotation or mirroring can make any of them the extreme
    // one; the resulting width and height are never negative.
    const Vec2 corners[4] = {Apply(Vec2{r.x, r.y}), Apply(Vec2{r.xMax(), r.y}),
                             Apply(Vec2{r.x, r.yMax()}), Apply(Vec2{r.xMax(), r.yMax()})};
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (Vec2 c : corners) {
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Order matters: moving by (10, 0) and then scaling by 2 about the origin takes x = 1 to 22, the
// other order takes it to 12.
Transform2 Transform2::Then(const Transform2& n) const {
    return {n.a * a + n.c * b, n.b * a + n.d * b,          n.a * c + n.c * d,
            n.b * c + n.d * d, n.a * tx + n.c * ty + n.tx, n.b * tx + n.d * ty + n.ty};
}

Transform2 Transform2::Translate(Vec2 by) {
    return {1, 0, 0, 1, by.x, by.y};
}

// Positive angles look clockwise because y points down: 90 degrees about the origin takes (1, 0)
// to (0, 1), which is below. The offsets keep the pivot in place.
Transform2 Transform2::Rotate(Vec2 pivot, float degrees) {
    const float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    // p' = pivot + R (p - pivot), with R = [cs -sn; sn cs]
    return {cs,
            sn,
            -sn,
            cs,
            pivot.x - cs * pivot.x + sn * pivot.y,
            pivot.y - sn * pivot.x - cs * pivot.y};
}

Transform2 Transform2::Scale(Vec2 pivot, Vec2 f) {
    // The offset holds the pivot still: pivot 10 with factor 3 gives -20, and 10 * 3 - 20 = 10.
    return {f.x, 0, 0, f.y, pivot.x - f.x * pivot.x, pivot.y - f.y * pivot.y};
}

// Starts a new contour when there is none or the last was closed, and adds its flag at the same
// time, since both lists share their indices. The reference holds only until another contour is
// added.
std::vector<Vec2>& Path::Current() {
    if (_contours.empty() || _closed) {
        _contours.emplace_back();
        _closedFlags.push_back(false);
        _closed = false;
    }
    return _contours.back();
}

Path& Path::MoveTo(Vec2 p) {
    _contours.push_back({p});
    _closedFlags.push_back(false);
    _closed = false;
    return *this;
}

Path& Path::LineTo(Vec2 p) {
    Current().push_back(p);
    return *this;
}

Path& Path::QuadTo(Vec2 control, Vec2 p) {
    auto& c = Current();
    // Without a current point the control point serves as the start.
    const Vec2 s = c.empty() ? control : c.back();
    const float len = (control - s).Length() + (p - control).Length();
    // The control polygon is at least as long as the curve, so pieces come out at about 3 units or
    // less until the limit of 64 is hit; a length of 30 gives 10 pieces.
    const int n = std::clamp(static_cast<int>(std::ceil(len / 3.0f)), 4, 64);
    // Begins at 1 because the start point is already the last one in the contour.
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n), u = 1 - t;
        c.push_back(s * (u * u) + control * (2 * u * t) + p * (t * t));
    }
    return *this;
}

Path& Path::CubicTo(Vec2 c1, Vec2 c2, Vec2 p) {
    auto& c = Current();
    const Vec2 s = c.empty() ? c1 : c.back();
    const float len = (c1 - s).Length() + (c2 - c1).Length() + (p - c2).Length();
    // As for QuadTo, with a finer minimum since a cubic can bend twice.
    const int n = std::clamp(static_cast<int>(std::ceil(len / 3.0f)), 6, 96);
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n), u = 1 - t;
        c.push_back(s * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) +
                    p * (t * t * t));
    }
    return *this;
}

Path& Path::ArcTo(Vec2 center, float radius, float startDegrees, float endDegrees) {
    auto& c = Current();
    const float sweep = (endDegrees - startDegrees) * kDeg2Rad;
    // The sweep is taken as given, without wrapping: 350 to 10 runs back through 340 degrees. A
    // quarter circle of radius 20 is 31.4 long and gets 11 pieces.
    const int n = std::clamp(static_cast<int>(std::ceil(std::abs(sweep) * radius / 3.0f)), 4, 128);
    // Begins at 0, so the arc's own first point is added and a straight line joins it to whatever
    // came before.
    for (int i = 0; i <= n; ++i) {
        const float a = startDegrees * kDeg2Rad + sweep * static_cast<float>(i) / n;
        c.push_back({center.x + std::cos(a) * radius, center.y + std::sin(a) * radius});
    }
    return *this;
}

// Only marks the contour; no point is added here. Stroked uses the mark to draw the closing line,
// and the next LineTo begins a fresh contour instead of continuing from this one.
Path& Path::Close() {
    if (!_contours.empty() && !_closed) _closedFlags.back() = true;
    _closed = true;
    return *this;
}

// ---- Shapes -------------------------------------------------------------------------------

float Mask::At(int px, int py) const {
    // px and py are texture coordinates, not offsets into the mask.
    if (px < x || py < y || px >= x + width || py >= y + height) return 0;
    return coverage[static_cast<size_t>(py - y) * width + (px - x)];
}

// The window shares the shape's coordinates, so a shape is cut off at its sides, not shifted.
// Negative sizes count as 0 and give an empty mask.
Mask Rasterize(const Shape& s, int x, int y, int width, int height) {
    Mask m;
    m.x = x;
    m.y = y;
    m.width = std::max(0, width);
    m.height = std::max(0, height);
    m.coverage.assign(static_cast<size_t>(m.width) * m.height, 0.0f);
    if (m.width > 0 && m.height > 0) RasterInto(s, m);
    return m;
}

Shape Rectangle(Rect r) {
    return RoundRect(r, 0);
}

Shape RoundRect(Rect r, float radius) {
    const Vec2 c = r.center(), h{r.width / 2, r.height / 2};
    // Limits the radius to half the shorter side, where the ends become half circles. Width and
    // height must not be negative, because std::clamp needs its limits in order.
    const float rad = std::clamp(radius, 0.0f, std::min(h.x, h.y));
    return DistanceShape(Grow(r, 1), [c, h, rad](Vec2 p) {
        const float qx = std::abs(p.x - c.x) - h.x + rad, qy = std::abs(p.y - c.y) - h.y + rad;
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        // Distance to a box shrunk by rad, less rad: the root serves points outside that box, the
        // min term points inside. With half sizes (10, 5), rad 2 and a point 13 to the right of
        // the centre, qx = 5 and qy = -3, giving 5 + 0 - 2 = 3.
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - rad;
    });
}

Shape Circle(Vec2 center, float radius) {
    return DistanceShape(Grow({center.x - radius, center.y - radius, 2 * radius, 2 * radius}, 1),
                         [center, radius](Vec2 p) { return (p - center).Length() - radius; });
}

Shape Ellipse(Vec2 center, Vec2 radii) {
    if (radii.x == radii.y) return Circle(center, radii.x);
    const Rect b = Grow({center.x - radii.x, center.y - radii.y, 2 * radii.x, 2 * radii.y}, 1);
    return DistanceShape(b, [center, radii](Vec2 p) {
        const Vec2 q = p - center;
        const float k0 = Vec2{q.x / radii.x, q.y / radii.y}.Length();
        const float k1 = Vec2{q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)}.Length();
        // At the centre the quotient below would be 0 / 0, so the depth is given directly as the
        // smaller radius.
        if (k1 <= 1e-9f) return -std::min(radii.x, radii.y);
        // An estimate of the distance that is zero exactly on the edge, where k0 is 1. For radii
        // (10, 5) and q = (12, 0), k0 = 1.2 and k1 = 0.12 give 2.
        return k0 * (k0 - 1) / k1;
    });
}

Shape Ring(Vec2 center, float radius, float width) {
    const float outer = radius + width / 2;
    return DistanceShape(Grow({center.x - outer, center.y - outer, 2 * outer, 2 * outer}, 1),
                         [center, radius, width](Vec2 p) {
                             // With radius 10 and width 4, a point 9 from the centre gives 1 - 2 =
                             // -1, inside; one at 7 gives 3 - 2 = 1, outside.
                             return std::abs((p - center).Length() - radius) - width / 2;
                         });
}

Shape Polygon(std::vector<Vec2> points) {
    Shape s;
    s.kind = Shape::Kind::Outline;
    s.contours.push_back(std::move(points));
    s.bounds = BoundsOf(s.contours, 1);
    return s;
}

// The path's closed flags play no part, as filling joins each contour's ends. Contours act
// together through their winding, so an inner one running the other way cuts a hole.
Shape Filled(const Path& path) {
    Shape s;
    s.kind = Shape::Kind::Outline;
    s.contours = path.contours();
    s.bounds = BoundsOf(s.contours, 1);
    return s;
}

Shape Line(Vec2 from, Vec2 to, float width) {
    return Polyline({from, to}, width);
}

Shape Polyline(std::vector<Vec2> points, float width) {
    Shape s;
    s.kind = Shape::Kind::Strokes;
    s.width = width;
    // Strokes are drawn from pairs of points, so a lone point is doubled to show as a round dot.
    if (points.size() == 1) points.push_back(points[0]);
    s.contours.push_back(std::move(points));
    s.bounds = BoundsOf(s.contours, width / 2 + 1);
    return s;
}

Shape Stroked(const Path& path, float width) {
    Shape s;
    s.kind = Shape::Kind::Strokes;
    s.width = width;
    for (size_t i = 0; i < path.contours().size(); ++i) {
        auto c = path.contours()[i];
        if (c.empty()) continue;
        // Repeating the first point draws the closing side. It comes before the single-point test,
        // so a closed contour of one point already has its pair.
        if (path.closed()[i]) c.push_back(c.front());
        if (c.size() == 1) c.push_back(c[0]);
        s.contours.push_back(std::move(c));
    }
    s.bounds = BoundsOf(s.contours, width / 2 + 1);
    return s;
}

Shape Arc(Vec2 center, float radius, float startDegrees, float endDegrees, float width) {
    Path p;
    p.MoveTo({center.x + std::cos(startDegrees * kDeg2Rad) * radius,
              center.y + std::sin(startDegrees * kDeg2Rad) * radius});
    p.ArcTo(center, radius, startDegrees, endDegrees);
    return Stroked(p, width);
}

Shape Star(Vec2 center, float outerRadius, float innerRadius, int points, float rotation) {
    std::vector<Vec2> pts;
    // Tips and notches alternate, so 5 points make 10 corners, 36 degrees apart; the first tip, at
    // -90 degrees, points up.
    const int n = std::max(2, points) * 2;
    for (int i = 0; i < n; ++i) {
        const float a = (-90.0f + rotation) * kDeg2Rad + kPi * 2 * static_cast<float>(i) / n;
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        pts.push_back({center.x + std::cos(a) * r, center.y + std::sin(a) * r});
    }
    return Polygon(std::move(pts));
}

Shape Heart(Vec2 center, float size) {
    std::vector<Vec2> raw;
    constexpr int kSteps = 120;
    float y0 = 1e9f, y1 = -1e9f;
    for (int i = 0; i < kSteps; ++i) {
        const float t = kPi * 2 * static_cast<float>(i) / kSteps;
        const float s = std::sin(t);
        // The y formula is negated because y points down; the tip, at t = pi, lands at y = 17, the
        // largest value.
        const Vec2 p{16 * s * s * s, -(13 * std::cos(t) - 5 * std::cos(2 * t) -
                                       2 * std::cos(3 * t) - std::cos(4 * t))};
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
        raw.push_back(p);
    }
    // The height is measured from the sampled points, so the heart is exactly `size` tall and
    // centred vertically; its width follows from the same factor.
    const float k = size / (y1 - y0), mid = (y0 + y1) / 2;
    for (Vec2& p : raw) p = {center.x + p.x * k, center.y + (p.y - mid) * k};
    return Polygon(std::move(raw));
}

Shape Outline(const Shape& s, float width) {
    switch (s.kind) {
        case Shape::Kind::Distance: {
            auto fn = s.distance;
            // Folding the distance at the edge makes a band on both sides of it: for width 4, d =
            // -1 gives -1 (inside) and d = 3 gives 1 (outside). The box already had its margin, so
            // half the width is enough to add.
            return DistanceShape(Grow(s.bounds, width / 2),
                                 [fn, width](Vec2 p) { return std::abs(fn(p)) - width / 2; });
        }
        case Shape::Kind::Outline: {
            Shape o;
            o.kind = Shape::Kind::Strokes;
            o.width = width;
            for (auto c : s.contours) {
                if (c.empty()) continue;
                c.push_back(c.front());
                o.contours.push_back(std::move(c));
            }
            o.bounds = BoundsOf(o.contours, width / 2 + 1);
            return o;
        }
        case Shape::Kind::Strokes: {
            // A band round the lines' edge.
            auto lines = s.contours;
            const float half = s.width / 2;
            // Captures the lines by value, so the new shape does not depend on s. Every evaluation
            // walks all segments.
            return DistanceShape(Grow(s.bounds, width / 2), [lines, half, width](Vec2 p) {
                float d = 1e30f;
                for (const auto& c : lines) {
                    for (size_t i = 0; i + 1 < c.size(); ++i) {
                        d = std::min(d, SegmentDistance(p, c[i], c[i + 1]));
                    }
                }
                return std::abs(d - half) - width / 2;
            });
        }
        default: {
            // The outlines of the parts: good for shapes side by side, not for overlaps.
            std::vector<Shape> parts;
            for (const Shape& p : s.parts) parts.push_back(Outline(p, width));
            return Union(std::move(parts));
        }
    }
}

Shape Union(std::vector<Shape> parts) {
    Shape s;
    s.kind = Shape::Kind::Union;
    // The boxes must be read before the parts are moved away below.
    for (const Shape& p : parts) s.bounds = UnionRect(s.bounds, p.bounds);
    s.parts = std::move(parts);
    return s;
}

Shape Intersect(std::vector<Shape> parts) {
    Shape s;
    s.kind = Shape::Kind::Intersect;
    for (size_t i = 0; i < parts.size(); ++i) {
        // The first part has to seed the box; intersecting with the empty starting box would leave
        // nothing.
        s.bounds = i == 0 ? parts[i].bounds : IntersectRect(s.bounds, parts[i].bounds);
    }
    s.parts = std::move(parts);
    return s;
}

Shape Subtract(Shape from, std::vector<Shape> cut) {
    Shape s;
    s.kind = Shape::Kind::Subtract;
    s.bounds = from.bounds;
    // `from` has to be part 0, which RasterInto takes as the base; cutting cannot enlarge it, so
    // its box serves for the result.
    s.parts.push_back(std::move(from));
    for (Shape& c : cut) s.parts.push_back(std::move(c));
    return s;
}

Shape Transformed(const Shape& s, const Transform2& t) {
    Shape o;
    o.kind = s.kind;
    const float k = std::sqrt(std::abs(t.a * t.d - t.b * t.c));
    o.bounds = t.Apply(s.bounds);
    o.width = s.width * k;
    switch (s.kind) {
        case Shape::Kind::Distance: {
            auto fn = s.distance;
            const Transform2 inv = t.Inverse();
            // Looks the pixel up in the old shape, then multiplies by k to turn the distance back
            // into pixels. This is exact for equal scaling and an approximation when the axes
            // differ.
            o.distance = [fn, inv, k](Vec2 p) { return fn(inv.Apply(p)) * k; };
            break;
        }
        case Shape::Kind::Outline:
        case Shape::Kind::Strokes:
            o.contours = s.contours;
            for (auto& c : o.contours) {
                // Moves the existing points only, so a curve enlarged a lot shows its straight
                // pieces; build it at its final size for a smooth edge.
                for (Vec2& p : c) p = t.Apply(p);
            }
            break;
        default:
            for (const Shape& p : s.parts) o.parts.push_back(Transformed(p, t));
            break;
    }
    return o;
}

Shape Translated(const Shape& s, Vec2 by) {
    return Transformed(s, Transform2::Translate(by));
}

Shape Rotated(const Shape& s, Vec2 pivot, float degreesClockwise) {
    return Transformed(s, Transform2::Rotate(pivot, degreesClockwise));
}

// A negative factor mirrors. That reverses every contour alike, so holes in filled outlines stay
// holes.
Shape Scaled(const Shape& s, Vec2 pivot, Vec2 factor) {
    return Transformed(s, Transform2::Scale(pivot, factor));
}

}  // namespace engine::paint
