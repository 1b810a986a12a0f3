/*
 * Paints shapes, gradients, images and text into textures on the CPU and wraps the results as
 * sprites. Texture bytes hold straight colour with alpha last; blending and filtering load them as
 * premultiplied floats and divide the alpha out again when storing. Shapes reach the pixels
 * through a coverage mask, text is rendered to a texture of its own and then stamped, and Painter
 * maps its own units to pixels before calling the free functions. Painting functions finish with
 * Touch once the bytes have changed. Edge bleeding belongs after the painting, since storing a
 * clear pixel wipes its colour.
 */
#include "engine/paint.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/log.h"

namespace engine::paint {
namespace {

// A premultiplied colour.
struct Pre {
    // Colour channels are already multiplied by a, so sums and averages weight colour by opacity
    // and clear pixels add no tint. The default is fully clear.
    float r = 0, g = 0, b = 0, a = 0;
};

std::uint8_t* Bytes(Texture& t) {
    return reinterpret_cast<std::uint8_t*>(t.pixels());
}
const std::uint8_t* Bytes(const Texture& t) {
    return reinterpret_cast<const std::uint8_t*>(t.pixels());
}

// A pixel with zero alpha loads as all zeros, so any colour kept in its bytes plays no part in
// blending or filtering.
Pre Load(const std::uint8_t* q) {
    const float a = q[3] / 255.0f;
    return {q[0] / 255.0f * a, q[1] / 255.0f * a, q[2] / 255.0f * a, a};
}

// Clamps to 0..1 and rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128. The negated test catches
// NaN, because every ordered comparison with NaN is false.
std::uint8_t ToByte(float v) {
    if (!(v > 0)) return 0;  // NaN too
    return static_cast<std::uint8_t>(std::min(v, 1.0f) * 255.0f + 0.5f);
}

void StorePre(std::uint8_t* q, Pre p) {
    // Alpha below half a byte step would round to 0 anyway. Leaving here also keeps the division
    // below away from zero.
    if (p.a < 0.5f / 255.0f) {
        q[0] = q[1] = q[2] = q[3] = 0;
        return;
    }
    // Colour must be divided by the exact alpha before either is rounded; dividing by the rounded
    // byte would shift faint colours.
    const float inv = 1.0f / p.a;
    q[0] = ToByte(p.r * inv);
    q[1] = ToByte(p.g * inv);
    q[2] = ToByte(p.b * inv);
    q[3] = ToByte(p.a);
}

Pre Premultiply(Color c, float alpha) {
    const float a = c.a * alpha;
    return {c.r * a, c.g * a, c.b * a, a};
}

// Both inputs are premultiplied. Over adds the source to what shows through it: alpha 0.5 on alpha
// 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. Atop weights the source by the target's alpha and leaves that
// alpha alone, so paint stays inside what is already there. Erase and Mask use the source's alpha
// and ignore its colour.
Pre BlendPre(Pre d, Pre s, Blend blend) {
    switch (blend) {
        case Blend::Over: {
            const float k = 1 - s.a;
            return {s.r + d.r * k, s.g + d.g * k, s.b + d.b * k, s.a + d.a * k};
        }
        case Blend::Atop: {
            const float k = 1 - s.a;
            return {s.r * d.a + d.r * k, s.g * d.a + d.g * k, s.b * d.a + d.b * k, d.a};
        }
        case Blend::Erase: {
            const float k = 1 - s.a;
            return {d.r * k, d.g * k, d.b * k, d.a * k};
        }
        case Blend::Mask:
            return {d.r * s.a, d.g * s.a, d.b * s.a, d.a * s.a};
    }
    return d;
}

void BlendPixel(std::uint8_t* q, Pre s, Blend blend) {
    // A clear source changes nothing in the other modes, and skipping it spares the pixel a round
    // trip through floats. Under Mask it means "keep nothing", so it has to go through and wipe
    // the pixel.
    if (s.a <= 0 && blend != Blend::Mask) return;
    StorePre(q, BlendPre(Load(q), s, blend));
}

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

Rect IntersectRect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that merely touch count as empty, and the result is then the default rectangle
    // rather than one with a negative size.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

Mask MaskOver(const Texture& t, const Shape& s) {
    Rect r = IntersectRect(s.bounds,
                           {0, 0, static_cast<float>(t.width()), static_cast<float>(t.height())});
    // Rounds outwards so that partly covered edge pixels are included: x from 1.2 to 3.5 becomes
    // pixels 1 to 3, a width of 3. As the bounds were clipped to the texture first, callers can
    // index texture pixels by mask position without further checks.
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.xMax())),
              y1 = static_cast<int>(std::ceil(r.yMax()));
    return Rasterize(s, x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

// Float planes of premultiplied colour for filters.
struct Planes {
    int w = 0, h = 0;
    std::vector<Pre> px;
};

Planes ToPlanes(const Texture& t) {
    Planes p{t.width(), t.height(), {}};
    p.px.resize(static_cast<size_t>(p.w) * p.h);
    const std::uint8_t* b = Bytes(t);
    for (size_t i = 0; i < p.px.size(); ++i) p.px[i] = Load(b + i * 4);
    return p;
}

// One box pass of radius r along rows (stride 1) or columns; outside counts as clear.
void BoxPass(std::vector<Pre>& data, int w, int h, int r, bool horizontal) {
    if (r <= 0) return;
    const int n = horizontal ? w : h, lines = horizontal ? h : w;
    // Distance in the array between neighbours on a line: 1 along a row, the width w down a
    // column. One loop can then serve both directions.
    const size_t stride = horizontal ? 1 : static_cast<size_t>(w);
    // The line with r clear pixels on each side and one more at the end.
    std::vector<Pre> line(static_cast<size_t>(n + 2 * r + 1));
    const float inv = 1.0f / static_cast<float>(2 * r + 1);
    for (int l = 0; l < lines; ++l) {
        const size_t base = horizontal ? static_cast<size_t>(l) * w : static_cast<size_t>(l);
        Pre* pad = line.data();
        // Only the middle n entries are rewritten for each line, so the padding stays clear from
        // its construction and the buffer can be reused.
        for (int i = 0; i < n; ++i) pad[r + i] = data[base + i * stride];
        Pre sum;
        // The first window covers pad[0] to pad[2r], which is centred on pixel 0.
        for (int i = 0; i <= 2 * r; ++i) {
            sum.r += pad[i].r;
            sum.g += pad[i].g;
            sum.b += pad[i].b;
            sum.a += pad[i].a;
        }
        for (int i = 0; i < n; ++i) {
            // The running sum gathers rounding error as values are added and removed, and may end
            // slightly below zero; the clamp keeps negative colour out of the next pass.
            data[base + i * stride] = {std::max(0.0f, sum.r * inv), std::max(0.0f, sum.g * inv),
                                       std::max(0.0f, sum.b * inv), std::max(0.0f, sum.a * inv)};
            // Slides the window by one, so the cost per pixel does not depend on r. At i = n - 1
            // this reads pad[n + 2r], the extra entry at the end of the buffer.
            const Pre& in = pad[i + 2 * r + 1];
            const Pre& out = pad[i];
            sum.r += in.r - out.r;
            sum.g += in.g - out.g;
            sum.b += in.b - out.b;
            sum.a += in.a - out.a;
        }
    }
}

Pre SampleBilinear(const Texture& t, Vec2 q) {
    // Pixel centres lie at half coordinates, hence the shift. For q = (1.0, 0.5), u is 0.5 and v
    // is 0, giving half of pixel 0 and half of pixel 1 in the top row.
    const float u = q.x - 0.5f, v = q.y - 0.5f;
    const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
    const float fx = u - static_cast<float>(x0), fy = v - static_cast<float>(y0);
    const std::uint8_t* b = Bytes(t);
    auto at = [&](int x, int y) -> Pre {
        // Neighbours outside the texture count as clear, which gives a stamped image soft borders
        // instead of smeared edge pixels.
        if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) return {};
        return Load(b + (static_cast<size_t>(y) * t.width() + x) * 4);
    };
    const Pre p00 = at(x0, y0), p10 = at(x0 + 1, y0), p01 = at(x0, y0 + 1),
              p11 = at(x0 + 1, y0 + 1);
    const float w00 = (1 - fx) * (1 - fy), w10 = fx * (1 - fy), w01 = (1 - fx) * fy, w11 = fx * fy;
    return {p00.r * w00 + p10.r * w10 + p01.r * w01 + p11.r * w11,
            p00.g * w00 + p10.g * w10 + p01.g * w01 + p11.g * w11,
            p00.b * w00 + p10.b * w10 + p01.b * w01 + p11.b * w11,
            p00.a * w00 + p10.a * w10 + p01.a * w01 + p11.a * w11};
}

// Area-averaged resampling of one axis: n values along each of the lines to newN, read by
// at(line, k) and handed to put(line, i, value).
template <class At, class Put>
void ResampleAxis(int n, int lines, int newN, At at, Put put) {
    // Source length covered by one output value. Going from 5 to 2 gives 2.5: output 0 takes
    // source 0 and 1 whole and half of 2, output 1 takes the other half of 2 and then 3 and 4.
    // When enlarging, step is below 1 and source values are largely repeated, not interpolated.
    const float step = static_cast<float>(n) / static_cast<float>(newN);
    for (int l = 0; l < lines; ++l) {
        for (int i = 0; i < newN; ++i) {
            const float a = static_cast<float>(i) * step, bnd = a + step;
            Pre sum;
            float total = 0;
            for (int k = static_cast<int>(std::floor(a));
                 k < static_cast<int>(std::ceil(bnd)) && k < n; ++k) {
                const float wgt =
                    std::min(bnd, static_cast<float>(k + 1)) - std::max(a, static_cast<float>(k));
                if (wgt <= 0) continue;
                const Pre v = at(l, k);
                sum.r += v.r * wgt;
                sum.g += v.g * wgt;
                sum.b += v.b * wgt;
                sum.a += v.a * wgt;
                total += wgt;
            }
            // Divides by the weight actually gathered instead of by step, so a window cut short at
            // the end is not darkened.
            if (total > 0) {
                sum.r /= total;
                sum.g /= total;
                sum.b /= total;
                sum.a /= total;
            }
            put(l, i, sum);
        }
    }
}

// Spreads edge colours into clear pixels so that filtered drawing shows no dark fringe.
void BleedEdges(Texture& t) {
    const int w = t.width(), h = t.height();
    std::uint8_t* b = Bytes(t);
    std::vector<std::uint8_t> known(static_cast<size_t>(w) * h);
    // A pixel is known when it has some opacity; its colour is then real and may be passed on.
    for (size_t i = 0; i < known.size(); ++i) known[i] = b[i * 4 + 3] > 0;
    // Two passes carry colour two pixels out. Alpha is never written, so the filled pixels stay
    // invisible by themselves.
    for (int pass = 0; pass < 2; ++pass) {
        // Newly filled pixels are marked in a copy, so they cannot feed their neighbours until the
        // next pass. Marking them in place would drag colour along the scan direction.
        std::vector<std::uint8_t> next = known;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const size_t i = static_cast<size_t>(y) * w + x;
                if (known[i]) continue;
                int r = 0, g = 0, bl = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        const size_t j = static_cast<size_t>(ny) * w + nx;
                        if (!known[j]) continue;
                        r += b[j * 4];
                        g += b[j * 4 + 1];
                        bl += b[j * 4 + 2];
                        ++n;
                    }
                }
                if (n == 0) continue;
                b[i * 4] = static_cast<std::uint8_t>(r / n);
                b[i * 4 + 1] = static_cast<std::uint8_t>(g / n);
                b[i * 4 + 2] = static_cast<std::uint8_t>(bl / n);
                next[i] = 1;
            }
        }
        known.swap(next);
    }
    t.Touch();
}

std::uint32_t Mix32(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// Brings v into 0..period-1 for negative values too: -1 with period 4 has remainder -1 and becomes
// 3. A period of zero or less turns wrapping off.
int Wrap(int v, int period) {
    if (period <= 0) return v;
    const int m = v % period;
    return m < 0 ? m + period : m;
}

}  // namespace

// ---- Colours ------------------------------------------------------------------------------

Color Hex(std::uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            alpha};
}

Color Shade(Color c, float amount) {
    if (amount >= 0) {
        return {mathf::Lerp(c.r, 1, amount), mathf::Lerp(c.g, 1, amount),
                mathf::Lerp(c.b, 1, amount), c.a};
    }
    const float k = 1 + amount;
    return {c.r * k, c.g * k, c.b * k, c.a};
}

Color PixelAt(const Texture& t, int x, int y) {
    if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) return Color::Clear();
    const std::uint8_t* q = Bytes(t) + (static_cast<size_t>(y) * t.width() + x) * 4;
    return Color::Bytes(q[0], q[1], q[2], q[3]);
}

// Overwrites the pixel, alpha included, instead of blending. A position outside the texture is
// ignored.
void SetPixel(Texture& t, int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) return;
    std::uint8_t* q = Bytes(t) + (static_cast<size_t>(y) * t.width() + x) * 4;
    q[0] = ToByte(c.r);
    q[1] = ToByte(c.g);
    q[2] = ToByte(c.b);
    q[3] = ToByte(c.a);
    t.Touch();
}

// ---- Paint --------------------------------------------------------------------------------

Paint::Paint(Color c) : stops{{0, c}} {}

Paint Paint::Linear(Vec2 from, Vec2 to, Color start, Color end) {
    Paint p(start);
    p.kind = Kind::Linear;
    p.from = from;
    p.to = to;
    p.stops = {{0, start}, {1, end}};
    return p;
}

Paint Paint::Radial(Vec2 center, float radius, Color inner, Color outer) {
    return Radial(center, Vec2{radius, radius}, inner, outer);
}

Paint Paint::Radial(Vec2 center, Vec2 radii, Color inner, Color outer) {
    Paint p(inner);
    p.kind = Kind::Radial;
    p.from = center;
    // For a radial paint, "to" holds the two radii and not a point. The lower limit keeps At from
    // dividing by zero.
    p.to = {std::max(radii.x, 1e-3f), std::max(radii.y, 1e-3f)};
    p.stops = {{0, inner}, {1, outer}};
    return p;
}

Paint& Paint::With(float at, Color c) {
    const Stop s{mathf::Clamp01(at), c};
    // Keeps the stops sorted, as At requires. A stop with an equal position goes after the
    // existing one, so two stops at 0.5 make a hard edge: exactly 0.5 gives the first colour,
    // anything just above starts from the second.
    auto it = std::upper_bound(stops.begin(), stops.end(), s.at,
                               [](float v, const Stop& o) { return v < o.at; });
    stops.insert(it, s);
    return *this;
}

Color Paint::At(Vec2 p) const {
    if (kind == Kind::Solid || stops.size() == 1) return stops.front().color;
    float t = 0;
    if (kind == Kind::Linear) {
        const Vec2 dir = to - from;
        const float len2 = Dot(dir, dir);
        // Projects p onto the gradient line: 0 at from, 1 at to, and constant across the line. If
        // both ends coincide, t stays 0 and the first colour is used.
        t = len2 > 0 ? Dot(p - from, dir) / len2 : 0;
    } else {
        // Distance from the centre measured in radii, so t is 1 on the ellipse itself.
        t = Vec2{(p.x - from.x) / to.x, (p.y - from.y) / to.y}.Length();
    }
    t = mathf::Clamp01(t);
    if (t <= stops.front().at) return stops.front().color;
    for (size_t i = 1; i < stops.size(); ++i) {
        // The first stop at or beyond t ends the segment that holds t; with t past the last stop,
        // the loop falls through to the last colour.
        if (t <= stops[i].at) {
            const float span = stops[i].at - stops[i - 1].at;
            const float k = span > 0 ? (t - stops[i - 1].at) / span : 1;
            return mathf::Lerp(stops[i - 1].color, stops[i].color, k);
        }
    }
    return stops.back().color;
}

TexturePtr NewTexture(int width, int height, std::string name) {
    auto t = std::make_shared<Texture>(width, height);
    t->name = std::move(name);
    return t;
}

void Clear(Texture& t, Color c) {
    const std::uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    std::uint8_t* b = Bytes(t);
    const size_t n = static_cast<size_t>(t.width()) * t.height();
    for (size_t i = 0; i < n; ++i) std::memcpy(b + i * 4, px, 4);
    t.Touch();
}

// Coverage, paint alpha and opacity are multiplied into one source alpha per pixel. The paint is
// evaluated at pixel centres in texture coordinates, so a gradient does not move with the shape
// unless the caller moves it too.
void FillShape(Texture& t, const Shape& s, const Paint& p, float opacity, Blend blend) {
    if (blend == Blend::Mask) {
        // Keeping by coverage touches every pixel, covered or not.
        const Mask m = Rasterize(s, 0, 0, t.width(), t.height());
        std::uint8_t* b = Bytes(t);
        for (int y = 0; y < t.height(); ++y) {
            for (int x = 0; x < t.width(); ++x) {
                const float cov = m.coverage[static_cast<size_t>(y) * t.width() + x];
                const Color c = p.At({x + 0.5f, y + 0.5f});
                const float a = cov * c.a * opacity;
                std::uint8_t* q = b + (static_cast<size_t>(y) * t.width() + x) * 4;
                StorePre(q, BlendPre(Load(q), {0, 0, 0, a}, Blend::Mask));
            }
        }
        t.Touch();
        return;
    }
    const Mask m = MaskOver(t, s);
    std::uint8_t* b = Bytes(t);
    for (int y = m.y; y < m.y + m.height; ++y) {
        for (int x = m.x; x < m.x + m.width; ++x) {
            // The mask has its own origin and row width, so texture coordinates are shifted by m.x
            // and m.y before indexing it.
            const float cov = m.coverage[static_cast<size_t>(y - m.y) * m.width + (x - m.x)];
            if (cov <= 0) continue;
            const Color c = p.At({x + 0.5f, y + 0.5f});
            BlendPixel(b + (static_cast<size_t>(y) * t.width() + x) * 4,
                       Premultiply(c, cov * opacity), blend);
        }
    }
    t.Touch();
}

void DropShadow(Texture& t, const Shape& s, Color c, float blur, Vec2 offset) {
    // The margin around the shifted shape leaves room for the blur to fade out. Working on a layer
    // of just this area keeps the blur away from what is already painted on t.
    const Rect area =
        IntersectRect(Grow(Translated(s, offset).bounds, blur * 3 + 2),
                      {0, 0, static_cast<float>(t.width()), static_cast<float>(t.height())});
    if (area.width <= 0 || area.height <= 0) return;
    const int x0 = static_cast<int>(std::floor(area.x)), y0 = static_cast<int>(std::floor(area.y));
    const int x1 = static_cast<int>(std::ceil(area.xMax()));
    const int y1 = static_cast<int>(std::ceil(area.yMax()));
    Texture layer(x1 - x0, y1 - y0);
    // Subtracting x0 and y0 turns texture coordinates into layer coordinates; Composite adds them
    // back.
    FillShape(layer, Translated(s, offset - Vec2{static_cast<float>(x0), static_cast<float>(y0)}),
              c);
    Blur(layer, blur);
    Composite(t, layer, x0, y0);
}

void Blur(Texture& t, float sigma) {
    if (sigma <= 0.01f) return;
    // Three box passes approximate a Gaussian.
    constexpr int kPasses = 3;
    // Picks odd box widths whose combined spread is near the wanted sigma: wl for the first m
    // passes and wu for the rest. Sigma 2 gives ideal = sqrt(17), about 4.1, so wl is 3 and wu is
    // 5; mIdeal is 1.5, m is 2, and the radii are 1, 1 and 2 with a reach of 4.
    const float ideal = std::sqrt(12 * sigma * sigma / kPasses + 1);
    int wl = static_cast<int>(std::floor(ideal));
    // A box needs an odd width to stay centred on its pixel; an even one would shift the image.
    if (wl % 2 == 0) --wl;
    const int wu = wl + 2;
    const float mIdeal =
        (12 * sigma * sigma - kPasses * wl * wl - 4.0f * kPasses * wl - 3.0f * kPasses) /
        (-4.0f * wl - 4);
    const int m = static_cast<int>(std::lround(mIdeal));
    int radii[kPasses], reach = 0;
    for (int i = 0; i < kPasses; ++i) {
        radii[i] = ((i < m ? wl : wu) - 1) / 2;
        reach += radii[i];
    }
    // Only the painted area and the reach of the blur around it change.
    const Rect ink = InkBounds(t);
    if (ink.width <= 0) return;
    const int x0 = std::max(0, static_cast<int>(ink.x) - reach);
    const int y0 = std::max(0, static_cast<int>(ink.y) - reach);
    const int x1 = std::min(t.width(), static_cast<int>(ink.xMax()) + reach);
    const int y1 = std::min(t.height(), static_cast<int>(ink.yMax()) + reach);
    Planes p{x1 - x0, y1 - y0, {}};
    p.px.resize(static_cast<size_t>(p.w) * p.h);
    std::uint8_t* b = Bytes(t);
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
            p.px[static_cast<size_t>(y) * p.w + x] =
                Load(b + (static_cast<size_t>(y + y0) * t.width() + (x + x0)) * 4);
        }
    }
    for (int r : radii) {
        // Rows and columns are separate passes, which together act as a square box at a fraction
        // of its cost.
        BoxPass(p.px, p.w, p.h, r, true);
        BoxPass(p.px, p.w, p.h, r, false);
    }
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
            StorePre(b + (static_cast<size_t>(y + y0) * t.width() + (x + x0)) * 4,
                     p.px[static_cast<size_t>(y) * p.w + x]);
        }
    }
    t.Touch();
}

void Dilate(Texture& t, float radius) {
    if (radius <= 0) return;
    // Rounded up for the row range and the margins; the fractional radius is still used for the
    // disc's shape below.
    const int r = static_cast<int>(std::ceil(radius));
    const Rect ink = InkBounds(t);
    if (ink.width <= 0) return;
    const int x0 = std::max(0, static_cast<int>(ink.x) - r - 1);
    const int y0 = std::max(0, static_cast<int>(ink.y) - r - 1);
    const int x1 = std::min(t.width(), static_cast<int>(ink.xMax()) + r + 1);
    const int y1 = std::min(t.height(), static_cast<int>(ink.yMax()) + r + 1);
    if (x0 > 0 || y0 > 0 || x1 < t.width() || y1 < t.height()) {
        // Only the painted area and its reach change: work on that part alone.
        TexturePtr part = Crop(t, x0, y0, x1 - x0, y1 - y0);
        // Recurses once at most: the cropped part is no larger than its ink plus the margin, so
        // the bounds found there span the whole part and this branch is not taken again.
        Dilate(*part, radius);
        for (int y = 0; y < part->height(); ++y) {
            std::memcpy(Bytes(t) + (static_cast<size_t>(y + y0) * t.width() + x0) * 4,
                        Bytes(*part) + static_cast<size_t>(y) * part->width() * 4,
                        static_cast<size_t>(part->width()) * 4);
        }
        t.Touch();
        return;
    }
    // Reading from a copy is essential, because results are written to t while other pixels still
    // need the old values.
    const Planes src = ToPlanes(t);
    const int w = src.w, h = src.h;
    // Per chord of the disc: a sliding maximum along rows, then the strongest chord wins. The
    // colour comes with the pixel that gave the maximum.
    std::vector<float> bestA(static_cast<size_t>(w) * h, -1.0f);
    std::vector<int> bestAt(static_cast<size_t>(w) * h, -1);
    std::vector<int> window(static_cast<size_t>(w));
    for (int dy = -r; dy <= r; ++dy) {
        // Half a pixel is added so the disc reaches the outer pixel centres. With radius 2, row
        // offset 0 gives sqrt(6.25), so 2 pixels to each side, and offset 2 gives sqrt(2.25), so
        // 1.
        const float chord2 = (radius + 0.5f) * (radius + 0.5f) - static_cast<float>(dy * dy);
        if (chord2 < 0) continue;
        const int half = static_cast<int>(std::sqrt(chord2));
        for (int y = 0; y < h; ++y) {
            const int sy = y + dy;
            if (sy < 0 || sy >= h) continue;
            const Pre* row = src.px.data() + static_cast<size_t>(sy) * w;
            size_t head = 0, tail = 0;  // a queue of indices with falling alpha
            int next = 0;
            for (int x = 0; x < w; ++x) {
                for (; next <= std::min(w - 1, x + half); ++next) {
                    while (tail > head && row[window[tail - 1]].a <= row[next].a) --tail;
                    // Entries with no more alpha than the new one were dropped first: they are
                    // further left and would leave the window sooner, so they can never be the
                    // maximum again. This keeps the strongest pixel at the head, and each index
                    // enters once per row.
                    window[tail++] = next;
                }
                while (window[head] < x - half) ++head;
                const int at = window[head];
                const size_t o = static_cast<size_t>(y) * w + x;
                // Strictly greater, so on equal alpha the first chord to reach the value keeps its
                // colour.
                if (row[at].a > bestA[o]) {
                    bestA[o] = row[at].a;
                    bestAt[o] = sy * w + at;
                }
            }
        }
    }
    bestA = {};
    std::uint8_t* b = Bytes(t);
    for (size_t i = 0; i < src.px.size(); ++i) {
        StorePre(b + i * 4, src.px[bestAt[i] >= 0 ? static_cast<size_t>(bestAt[i]) : i]);
    }
    t.Touch();
}

void Multiply(Texture& t, Color c) {
    std::uint8_t* b = Bytes(t);
    const size_t n = static_cast<size_t>(t.width()) * t.height();
    // Works on straight bytes, so colour and alpha scale independently: halving c.a fades the
    // image without darkening it. Factors above 1 are clamped by ToByte.
    for (size_t i = 0; i < n; ++i) {
        std::uint8_t* q = b + i * 4;
        q[0] = ToByte(q[0] / 255.0f * c.r);
        q[1] = ToByte(q[1] / 255.0f * c.g);
        q[2] = ToByte(q[2] / 255.0f * c.b);
        q[3] = ToByte(q[3] / 255.0f * c.a);
    }
    t.Touch();
}

void AddNoise(Texture& t, float amount, int cell, std::uint32_t seed) {
    cell = std::max(1, cell);
    // The noise wraps only if whole cells fit, so the texture tiles: width 64 with cell 8 gives
    // period 8, while width 60 gives 0 and no wrapping.
    const int px = t.width() % cell == 0 ? t.width() / cell : 0;
    const int py = t.height() % cell == 0 ? t.height() / cell : 0;
    std::uint8_t* b = Bytes(t);
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            std::uint8_t* q = b + (static_cast<size_t>(y) * t.width() + x) * 4;
            if (q[3] == 0) continue;
            const float n = cell == 1 ? Hash01(x, y, seed)
                                      : ValueNoise(static_cast<float>(x) / cell,
                                                   static_cast<float>(y) / cell, px, py, seed);
            // Maps n from 0..1 to -amount..amount. The same delta goes to red, green and blue,
            // which varies brightness and leaves alpha alone.
            const float delta = (n - 0.5f) * 2 * amount;
            for (int k = 0; k < 3; ++k) q[k] = ToByte(q[k] / 255.0f + delta);
        }
    }
    t.Touch();
}

// ---- Stamps -------------------------------------------------------------------------------

void StampTexture(Texture& target, const Texture& source, const Stamp& how) {
    const Texture* src = &source;
    TexturePtr shrunk;
    Vec2 scale = how.scale;
    const float ax = std::abs(scale.x), ay = std::abs(scale.y);
    // A scale this close to zero would leave nothing visible and a transform that cannot sensibly
    // be inverted.
    if (ax < 1e-6f || ay < 1e-6f) return;
    if (ax < 0.7f || ay < 0.7f) {
        // Bilinear sampling alone skips texels when shrinking; average first.
        const int nw =
            std::max(1, static_cast<int>(std::lround(source.width() * std::min(ax, 1.0f))));
        const int nh =
            std::max(1, static_cast<int>(std::lround(source.height() * std::min(ay, 1.0f))));
        shrunk = Resized(source, nw, nh);
        src = shrunk.get();
        // Makes up for the shrinking already done, including the rounding to whole pixels. Width
        // 10 at scale 0.33 shrinks to 3, leaving 0.33 * 10 / 3 = 1.1. The sign survives, so a
        // negative scale still mirrors.
        scale = {scale.x * static_cast<float>(source.width()) / nw,
                 scale.y * static_cast<float>(source.height()) / nh};
    }
    const Vec2 half{src->width() / 2.0f, src->height() / 2.0f};
    // Source pixel -> target pixel: centre + R * S * (q - half).
    const Transform2 fwd = Transform2::Translate(-half)
                               .Then(Transform2::Scale({0, 0}, scale))
                               .Then(Transform2::Rotate({0, 0}, how.rotationDegrees))
                               .Then(Transform2::Translate(how.center));
    // Drawing runs backwards, from each target pixel to its place in the source, so rotation or
    // enlargement leaves no holes.
    const Transform2 inv = fwd.Inverse();
    const Rect box = fwd.Apply(Rect{0, 0, half.x * 2, half.y * 2});
    const int ix0 = std::max(0, static_cast<int>(std::floor(box.x)) - 1);
    const int iy0 = std::max(0, static_cast<int>(std::floor(box.y)) - 1);
    const int ix1 = std::min(target.width(), static_cast<int>(std::ceil(box.xMax())) + 1);
    const int iy1 = std::min(target.height(), static_cast<int>(std::ceil(box.yMax())) + 1);
    std::uint8_t* b = Bytes(target);
    for (int y = iy0; y < iy1; ++y) {
        for (int x = ix0; x < ix1; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            const Pre s = SampleBilinear(*src, inv.Apply(p));
            if (s.a <= 0 && how.blend != Blend::Mask) continue;
            Pre o;
            if (how.paint) {
                // With a paint, the source supplies just its alpha and acts as a stencil. The
                // paint is evaluated at the target position, and of the tint only alpha still
                // counts.
                o = Premultiply(how.paint->At(p), s.a * how.tint.a * how.opacity);
            } else {
                const float k = how.tint.a * how.opacity;
                o = {s.r * how.tint.r * k, s.g * how.tint.g * k, s.b * how.tint.b * k, s.a * k};
            }
            BlendPixel(b + (static_cast<size_t>(y) * target.width() + x) * 4, o, how.blend);
        }
    }
    target.Touch();
}

// Parts of the source beyond the target are skipped, so x and y may be negative. Target pixels
// that the source does not overlap stay as they are, even under Mask.
void Composite(Texture& target, const Texture& source, int x, int y, float opacity, Blend blend) {
    std::uint8_t* d = Bytes(target);
    const std::uint8_t* s = Bytes(source);
    for (int sy = 0; sy < source.height(); ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= target.height()) continue;
        for (int sx = 0; sx < source.width(); ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= target.width()) continue;
            const std::uint8_t* q = s + (static_cast<size_t>(sy) * source.width() + sx) * 4;
            if (q[3] == 0 && blend != Blend::Mask) continue;
            Pre p = Load(q);
            // Opacity scales all four channels because the colour is premultiplied; scaling alpha
            // alone would brighten it.
            p = {p.r * opacity, p.g * opacity, p.b * opacity, p.a * opacity};
            BlendPixel(d + (static_cast<size_t>(ty) * target.width() + tx) * 4, p, blend);
        }
    }
    target.Touch();
}

TexturePtr Resized(const Texture& t, int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // Rows straight from the texture's bytes, columns straight into the result's: the one
    // float plane held is the rows' result.
    const int w = t.width(), h = t.height();
    const std::uint8_t* from = Bytes(t);
    // Holds the new width but still the old height; the second pass then averages its columns.
    std::vector<Pre> rows(static_cast<size_t>(width) * h);
    ResampleAxis(
        w, h, width,
        [&](int row, int k) { return Load(from + (static_cast<size_t>(row) * w + k) * 4); },
        [&](int row, int i, Pre v) { rows[static_cast<size_t>(row) * width + i] = v; });
    auto out = NewTexture(width, height, t.name);
    std::uint8_t* to = Bytes(*out);
    ResampleAxis(
        h, width, height,
        [&](int column, int k) { return rows[static_cast<size_t>(k) * width + column]; },
        [&](int column, int i, Pre v) {
            StorePre(to + (static_cast<size_t>(i) * width + column) * 4, v);
        });
    out->Touch();
    return out;
}

TexturePtr Crop(const Texture& t, int x, int y, int width, int height) {
    auto out = NewTexture(width, height, t.name);
    const std::uint8_t* s = Bytes(t);
    std::uint8_t* d = Bytes(*out);
    for (int row = 0; row < out->height(); ++row) {
        for (int col = 0; col < out->width(); ++col) {
            const int sx = x + col, sy = y + row;
            // The requested area may reach past the source; such pixels are not written. Inside,
            // bytes are copied as they are, so colour stored under zero alpha survives.
            if (sx < 0 || sy < 0 || sx >= t.width() || sy >= t.height()) continue;
            std::memcpy(d + (static_cast<size_t>(row) * out->width() + col) * 4,
                        s + (static_cast<size_t>(sy) * t.width() + sx) * 4, 4);
        }
    }
    return out;
}

Rect InkBounds(const Texture& t) {
    const std::uint8_t* b = Bytes(t);
    // The limits start reversed, so the first pixel with any alpha sets all four. x1 still being
    // -1 afterwards means the texture is entirely clear.
    int x0 = t.width(), y0 = t.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            if (b[(static_cast<size_t>(y) * t.width() + x) * 4 + 3] == 0) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {};
    // The +1 turns the last pixel into an exclusive edge: a single pixel at (3, 5) gives {3, 5, 1,
    // 1}. Callers test for a width of 0 to detect an empty texture.
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
            static_cast<float>(y1 - y0 + 1)};
}

// ---- Text ---------------------------------------------------------------------------------

TexturePtr RenderText(const TextRequest& r) {
    FontRasterizer* fonts = Fonts::Get();
    if (!fonts) {
        static std::atomic<bool> reported{false};
        // exchange returns the old value, so exactly one call logs even if several threads arrive
        // together.
        if (!reported.exchange(true)) {
            Log::Error("__PaintText: no fonts installed; text paints as nothing");
        }
        return NewTexture(1, 1);
    }
    TexturePtr t = fonts->RenderOnce(r);
    return t ? t : NewTexture(1, 1);
}

Rect DrawText(Texture& t, const TextRequest& r, Vec2 at, Vec2 pivot, const Paint& paint,
              float opacity) {
    const TexturePtr tex = RenderText(r);
    const Rect ink = InkBounds(*tex);
    if (ink.width <= 0) return {};
    // Whole-pixel placement keeps the glyph edges as the font drew them.
    const float left = std::round(at.x - pivot.x * ink.width);
    const float top = std::round(at.y - pivot.y * ink.height);
    Stamp s;
    // StampTexture places the texture's centre, so this converts from the wanted corner of the ink
    // by way of the ink's offset inside the texture.
    s.center = {left - ink.x + tex->width() / 2.0f, top - ink.y + tex->height() / 2.0f};
    s.paint = &paint;
    s.opacity = opacity;
    StampTexture(t, *tex, s);
    return {left, top, ink.width, ink.height};
}

Rect FitText(Texture& t, const std::string& text, Rect box, const Paint& paint, bool bold) {
    TextRequest r;
    r.text = text;
    r.bold = bold;
    r.pixelSize = 100;
    // A trial at size 100 measures the ink. For a box of 200 by 50 and ink of 160 by 80, the
    // tighter ratio is 0.625, so the text is rendered again at 62.5.
    const Rect probe = InkBounds(*RenderText(r));
    if (probe.width <= 0 || probe.height <= 0) return {};
    r.pixelSize = 100 * std::min(box.width / probe.width, box.height / probe.height);
    const TexturePtr tex = RenderText(r);
    const Rect ink = InkBounds(*tex);
    if (ink.width <= 0) return {};
    // Ink need not grow exactly in step with font size, so the second rendering is measured too
    // and the remaining difference is made up by scaling.
    const float k = std::min(box.width / ink.width, box.height / ink.height);
    const Vec2 inkCenter = ink.center() - Vec2{tex->width() / 2.0f, tex->height() / 2.0f};
    Stamp s;
    // Centres the ink rather than the texture in the box. The ink's offset from the texture's
    // centre is scaled by k because the stamp scales about that centre.
    s.center = box.center() - inkCenter * k;
    s.scale = {k, k};
    s.paint = &paint;
    StampTexture(t, *tex, s);
    const Vec2 c = box.center();
    return {c.x - ink.width * k / 2, c.y - ink.height * k / 2, ink.width * k, ink.height * k};
}

// ---- Patterns -----------------------------------------------------------------------------

float Hash01(int x, int y, std::uint32_t seed) {
    // Mixing x before y is brought in makes the order count, so (1, 2) and (2, 1) are hashed
    // differently. The same inputs always give the same value.
    std::uint32_t h = Mix32(static_cast<std::uint32_t>(x) * 0x9e3779b9U ^ seed);
    h = Mix32(h ^ (static_cast<std::uint32_t>(y) * 0x85ebca6bU));
    // Keeps 24 bits, which a float holds exactly, so the largest result is 16777215 / 16777216 and
    // 1 is never reached.
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

float ValueNoise(float x, float y, int periodX, int periodY, std::uint32_t seed) {
    const float fx0 = std::floor(x), fy0 = std::floor(y);
    const int x0 = static_cast<int>(fx0), y0 = static_cast<int>(fy0);
    float fx = x - fx0, fy = y - fy0;
    // Eases the fraction so the slope is zero at lattice points, which hides the cell borders:
    // 0.25 becomes 0.15625 and 0.5 stays 0.5.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    // Wrapping the lattice points makes the noise repeat: with period 8, the right neighbour of
    // cell 7 is point 0 again.
    auto h = [&](int ix, int iy) { return Hash01(Wrap(ix, periodX), Wrap(iy, periodY), seed); };
    const float a = mathf::Lerp(h(x0, y0), h(x0 + 1, y0), fx);
    const float c = mathf::Lerp(h(x0, y0 + 1), h(x0 + 1, y0 + 1), fx);
    return mathf::Lerp(a, c, fy);
}

// ---- Drawing in units of one's own ------------------------------------------------------

Paint Transformed(const Paint& p, const Transform2& t) {
    Paint o = p;
    if (p.kind == Paint::Kind::Linear) {
        o.from = t.Apply(p.from);
        o.to = t.Apply(p.to);
    } else if (p.kind == Paint::Kind::Radial) {
        // Square root of the factor by which the transform changes area; a uniform scale of 3 has
        // determinant 9 and gives 3. Radii are lengths, so they take this factor and no
        // translation.
        const float k = std::sqrt(std::abs(t.a * t.d - t.b * t.c));
        o.from = t.Apply(p.from);
        o.to = p.to * k;
    }
    return o;
}

float Painter::scale() const {
    return std::sqrt(std::abs(_view.a * _view.d - _view.b * _view.c));
}

Rect Painter::ToPixels(Rect r) const {
    return _view.Apply(r);
}

void Painter::Fill(const Shape& s, const Paint& p, float opacity, Blend blend) {
    FillShape(_t, Transformed(s, _view), Transformed(p, _view), opacity, blend);
}

void Painter::Fill(const Shape& s, const Paint& p, Color outline, float outlineWidth) {
    const Shape moved = Transformed(s, _view);
    // The outline is painted second and so covers the edge of the fill. It is built from the
    // transformed shape, which is why its width must be brought to pixels separately.
    FillShape(_t, moved, Transformed(p, _view));
    FillShape(_t, Outline(moved, outlineWidth * scale()), outline);
}

void Painter::Shadow(const Shape& s, Color c, float blur, Vec2 offset) {
    const float k = scale();
    // Blur and offset are scaled as lengths. The view's rotation does not turn the offset, so the
    // shadow falls in the same pixel direction whatever the view.
    DropShadow(_t, Transformed(s, _view), c, blur * k, offset * k);
}

Rect Painter::FitText(const std::string& text, Rect box, const Paint& p, bool bold) {
    // The qualifier is needed because the member's own name hides the free function. The rectangle
    // returned is in pixels, not in the painter's units.
    return paint::FitText(_t, text, ToPixels(box), Transformed(p, _view), bold);
}

// ---- Sprites ------------------------------------------------------------------------------

SpritePtr ToSprite(std::string name, TexturePtr t, float pixelsPerUnit) {
    return ToSlicedSprite(std::move(name), std::move(t), 0, 0, 0, 0, pixelsPerUnit);
}

SpritePtr ToSlicedSprite(std::string name, TexturePtr t, float left, float bottom, float right,
                         float top, float pixelsPerUnit) {
    // Changes the given texture in place, so anyone else holding it sees the bled colours. The
    // pointer must not be null.
    BleedEdges(*t);
    // Has to come before name is moved into the sprite, as the string is still read here. A
    // texture that already has a name keeps it.
    if (t->name.empty()) t->name = name;
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->rect = {0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())};
    s->texture = std::move(t);
    s->border[0] = {left, bottom};
    s->border[1] = {right, top};
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

SpritePtr ToSlicedSprite(std::string name, TexturePtr t, float border, float pixelsPerUnit) {
    return ToSlicedSprite(std::move(name), std::move(t), border, border, border, border,
                          pixelsPerUnit);
}

Paint Vertical(Color top, Color bottom, float y0, float y1) {
    // Both ends share the same x, so the colour depends on y alone; above y0 and below y1 the end
    // colours continue.
    return Paint::Linear({0, y0}, {0, y1}, top, bottom);
}

Rect Grow(Rect r, float by) {
    // The centre stays put: growing {10, 10, 4, 4} by 2 gives {8, 8, 8, 8}. A negative amount
    // shrinks the rectangle.
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

TexturePtr NewUnitTexture(float widthUnits, float heightUnits, float density, std::string name) {
    // Rounds to the nearest whole pixel: 1.5 units at density 64 gives 96.
    return NewTexture(static_cast<int>(std::lround(widthUnits * density)),
                      static_cast<int>(std::lround(heightUnits * density)), std::move(name));
}

Painter InUnits(Texture& t, float density) {
    // Scales about the texture's (0, 0) corner, so a unit position times density is the pixel
    // position. Use the density the texture was made with, or the drawing will not match its size.
    return Painter(t, Transform2::Scale({0, 0}, {density, density}));
}

}  // namespace engine::paint
