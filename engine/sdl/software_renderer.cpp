#include "engine/sdl/software_renderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace engine::sdl {
namespace {

constexpr int kMostThreads = 4;
constexpr int kBandRows = 64;

struct Box {
    int x0, y0, x1, y1;  // pixels [x0, x1) x [y0, y1)
};

std::uint32_t Byte(float v) {
    return static_cast<std::uint32_t>(std::lround(mathf::Clamp01(v) * 255.0f));
}

// src over dst with coverage a (0..255); both R, G, B, A bytes. Red and blue, then green and
// alpha, are blended two at a time in one multiply.
inline std::uint32_t Over(std::uint32_t dst, std::uint32_t src, std::uint32_t a) {
    const std::uint32_t k = a + (a >> 7);  // 0..256
    const std::uint32_t ik = 256 - k;
    const std::uint32_t rb =
        (((src & 0x00FF00FFu) * k + (dst & 0x00FF00FFu) * ik) >> 8) & 0x00FF00FFu;
    const std::uint32_t ga =
        ((((src >> 8) & 0xFFu) | 0x00FF0000u) * k + ((dst >> 8) & 0x00FF00FFu) * ik) >> 8 &
        0x00FF00FFu;
    return rb | (ga << 8);
}

// x * y / 255 for bytes, exact at 0 and 255.
inline std::uint32_t Mul(std::uint32_t x, std::uint32_t y) {
    return (x * (y + 1)) >> 8;
}

struct Tint {
    std::uint32_t r, g, b, a;
    bool white;
};

inline std::uint32_t Tinted(std::uint32_t t, const Tint& c) {
    return Mul(t & 0xFFu, c.r) | Mul((t >> 8) & 0xFFu, c.g) << 8 |
           Mul((t >> 16) & 0xFFu, c.b) << 16 | Mul(t >> 24, c.a) << 24;
}

// Texels with their colour scaled by their alpha, so that filtering between an opaque and a
// clear texel keeps the opaque one's colour instead of darkening towards the clear one's.
inline std::uint32_t Premultiplied(std::uint32_t t) {
    const std::uint32_t a = t >> 24;
    const std::uint32_t k = a + 1;
    return (((t & 0x00FF00FFu) * k >> 8) & 0x00FF00FFu) |
           (((t & 0x0000FF00u) * k >> 8) & 0x0000FF00u) | (t & 0xFF000000u);
}

// Four texels weighed, the weights summing to 256; two bytes at a time in one multiply.
inline std::uint32_t Weigh(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                           std::uint32_t wa, std::uint32_t wb, std::uint32_t wc, std::uint32_t wd) {
    constexpr std::uint32_t m = 0x00FF00FFu;
    const std::uint32_t rb = ((a & m) * wa + (b & m) * wb + (c & m) * wc + (d & m) * wd) >> 8 & m;
    const std::uint32_t ga =
        (((a >> 8) & m) * wa + ((b >> 8) & m) * wb + ((c >> 8) & m) * wc + ((d >> 8) & m) * wd) &
        0xFF00FF00u;
    return rb | ga;
}

// A premultiplied src over dst.
inline void PutPremultiplied(std::uint32_t& dst, std::uint32_t src) {
    const std::uint32_t a = src >> 24;
    if (a == 0) return;
    if (a == 255) {
        dst = src;
        return;
    }
    const std::uint32_t ik = 256 - (a + (a >> 7));
    const std::uint32_t rb =
        (src & 0x00FF00FFu) + ((((dst & 0x00FF00FFu) * ik) >> 8) & 0x00FF00FFu);
    const std::uint32_t ga =
        ((src >> 8) & 0x00FF00FFu) + (((((dst >> 8) & 0x00FF00FFu) * ik) >> 8) & 0x00FF00FFu);
    dst = (rb & 0x00FF00FFu) | ((ga & 0x00FF00FFu) << 8);
}

// The rows of a convex quad: for a row's centre, where the centre line enters and leaves.
struct Edges {
    float x[4], y[4];
    // Each edge from its upper end, so the edge two neighbouring quads share is walked the same
    // way by both and they meet without a gap or an overlap.
    struct Edge {
        float xa, ya, yb, slope;
    };
    Edge edge[4];
    int count = 0;

    void Prepare() {
        count = 0;
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) & 3;
            float xa = x[i], ya = y[i], xb = x[j], yb = y[j];
            if (ya == yb) continue;
            if (ya > yb) {
                std::swap(xa, xb);
                std::swap(ya, yb);
            }
            edge[count++] = {xa, ya, yb, (xb - xa) / (yb - ya)};
        }
    }
    bool Span(float yc, float& left, float& right) const {
        left = 1e30f;
        right = -1e30f;
        for (int i = 0; i < count; ++i) {
            const Edge& e = edge[i];
            if (yc < e.ya || yc > e.yb) continue;
            const float at = e.xa + (yc - e.ya) * e.slope;
            left = std::min(left, at);
            right = std::max(right, at);
        }
        return left < right;
    }
};

// The texel position at a pixel as an affine function of the pixel, from the three corners
// that span the most area (two of a triangle's four corners coincide).
struct UvMap {
    float u0, v0, dudx, dudy, dvdx, dvdy, x0, y0;
    bool Solve(const Edges& e, const Vec2 uv[4], float tw, float th) {
        static constexpr int kTriples[4][3] = {{0, 1, 3}, {0, 1, 2}, {1, 2, 3}, {0, 2, 3}};
        int best = -1;
        float bestArea = 1e-6f;
        for (int i = 0; i < 4; ++i) {
            const int a = kTriples[i][0], b = kTriples[i][1], c = kTriples[i][2];
            const float area = std::fabs((e.x[b] - e.x[a]) * (e.y[c] - e.y[a]) -
                                         (e.y[b] - e.y[a]) * (e.x[c] - e.x[a]));
            if (area > bestArea) {
                bestArea = area;
                best = i;
            }
        }
        if (best < 0) return false;
        const int a = kTriples[best][0], b = kTriples[best][1], c = kTriples[best][2];
        const float ex1 = e.x[b] - e.x[a], ey1 = e.y[b] - e.y[a];
        const float ex2 = e.x[c] - e.x[a], ey2 = e.y[c] - e.y[a];
        const float det = ex1 * ey2 - ey1 * ex2;
        const float du1 = (uv[b].x - uv[a].x) * tw, du2 = (uv[c].x - uv[a].x) * tw;
        const float dv1 = (uv[b].y - uv[a].y) * th, dv2 = (uv[c].y - uv[a].y) * th;
        // (s, t) = inverse([e1 e2]) * (p - pa); uv = uva + s * d1 + t * d2.
        dudx = (du1 * ey2 - du2 * ey1) / det;
        dudy = (du2 * ex1 - du1 * ex2) / det;
        dvdx = (dv1 * ey2 - dv2 * ey1) / det;
        dvdy = (dv2 * ex1 - dv1 * ex2) / det;
        u0 = uv[a].x * tw;
        v0 = uv[a].y * th;
        x0 = e.x[a];
        y0 = e.y[a];
        return true;
    }
};

void FillSpan(std::uint32_t* row, int xs, int xe, std::uint32_t colour, std::uint32_t a) {
    if (a >= 255) {
        std::fill(row + xs, row + xe, colour | 0xFF000000u);
        return;
    }
    for (int x = xs; x < xe; ++x) row[x] = Over(row[x], colour, a);
}

inline void Put(std::uint32_t& dst, std::uint32_t t) {
    const std::uint32_t a = t >> 24;
    if (a == 255) {
        dst = t;
    } else if (a != 0) {
        dst = Over(dst, t, a);
    }
}

template <bool kWhite>
inline std::uint32_t Texel(std::uint32_t t, const Tint& tint) {
    if constexpr (kWhite) {
        return t;
    } else {
        return t >> 24 ? Tinted(t, tint) : 0;
    }
}

template <bool kWhite>
void TextureSpan(std::uint32_t* row, int xs, int xe, const std::uint32_t* tex, int tw, int th,
                 std::int32_t u, std::int32_t v, std::int32_t du, std::int32_t dv,
                 const Tint& tint) {
    const int umax = tw - 1, vmax = th - 1;
    const int n = xe - xs;
    const std::int32_t ul = u + du * (n - 1), vl = v + dv * (n - 1);
    auto inside = [&](std::int32_t a, std::int32_t b, int max) {
        return a >= 0 && b >= 0 && (a >> 16) <= max && (b >> 16) <= max;
    };
    row += xs;
    // Texel steps are linear, so when both ends of the span sample inside the texture every
    // pixel between does, and the clamping can go.
    if (inside(u, ul, umax) && inside(v, vl, vmax)) {
        if (dv == 0) {
            const std::uint32_t* line = tex + (v >> 16) * tw;
            for (int i = 0; i < n; ++i, u += du) Put(row[i], Texel<kWhite>(line[u >> 16], tint));
        } else {
            for (int i = 0; i < n; ++i, u += du, v += dv) {
                Put(row[i], Texel<kWhite>(tex[(v >> 16) * tw + (u >> 16)], tint));
            }
        }
        return;
    }
    for (int i = 0; i < n; ++i, u += du, v += dv) {
        const int ui = std::clamp(u >> 16, 0, umax);
        const int vi = std::clamp(v >> 16, 0, vmax);
        Put(row[i], Texel<kWhite>(tex[vi * tw + ui], tint));
    }
}

// The texels a quad samples: its own part of the texture, so that filtering never reaches a
// neighbouring slice of a sliced image or another picture of a sheet.
struct Texels {
    const std::uint32_t* pixels;
    int width;
    int u0, u1, v0, v1;  // texel columns [u0, u1], rows [v0, v1]
};

// The texture filtered between its four nearest texels, as a GPU samples a smooth texture:
// scaled-down cards keep their fine lines instead of losing every other one. u and v are
// texel positions less half a texel, 16.16.
template <bool kWhite>
void FilteredSpan(std::uint32_t* row, int xs, int xe, const Texels& t, std::int32_t u,
                  std::int32_t v, std::int32_t du, std::int32_t dv, const Tint& tint) {
    const int n = xe - xs;
    const std::int32_t ul = u + du * (n - 1), vl = v + dv * (n - 1);
    auto inside = [](std::int32_t a, std::int32_t b, int lo, int hi) {
        return std::min(a, b) >= lo * 65536 && (std::max(a, b) >> 16) < hi;
    };
    const bool clamp = !(inside(u, ul, t.u0, t.u1) && inside(v, vl, t.v0, t.v1));
    row += xs;
    for (int i = 0; i < n; ++i, u += du, v += dv) {
        int x0 = u >> 16, y0 = v >> 16, x1 = x0 + 1, y1 = y0 + 1;
        if (clamp) {
            x0 = std::clamp(x0, t.u0, t.u1);
            x1 = std::clamp(x1, t.u0, t.u1);
            y0 = std::clamp(y0, t.v0, t.v1);
            y1 = std::clamp(y1, t.v0, t.v1);
        }
        const std::uint32_t* r0 = t.pixels + y0 * t.width;
        const std::uint32_t* r1 = t.pixels + y1 * t.width;
        const std::uint32_t fx = (static_cast<std::uint32_t>(u) >> 8) & 0xFFu;
        const std::uint32_t fy = (static_cast<std::uint32_t>(v) >> 8) & 0xFFu;
        const std::uint32_t a = r0[x0], b = r0[x1], c = r1[x0], d = r1[x1];
        std::uint32_t p;
        if (a == b && a == c && a == d) {
            p = Premultiplied(a);  // a plain stretch of the picture
        } else {
            const std::uint32_t wd = (fx * fy) >> 8, wb = fx - wd, wc = fy - wd;
            const std::uint32_t wa = 256 - fx - fy + wd;
            if ((a & b & c & d) >> 24 == 255) {
                p = Weigh(a, b, c, d, wa, wb, wc, wd);  // opaque: no alpha to weigh by
            } else if ((a | b | c | d) >> 24 == 0) {
                continue;
            } else {
                p = Weigh(Premultiplied(a), Premultiplied(b), Premultiplied(c), Premultiplied(d),
                          wa, wb, wc, wd);
            }
        }
        if constexpr (!kWhite) p = Tinted(p, tint);
        PutPremultiplied(row[i], p);
    }
}

void DrawOne(const DrawQuad& q, const PixelTarget& target, const Box& clip, float ox, float oy) {
    Edges e;
    for (int i = 0; i < 4; ++i) {
        e.x[i] = ox + q.corner[i].x;
        e.y[i] = oy - q.corner[i].y;
        if (!std::isfinite(e.x[i]) || !std::isfinite(e.y[i])) return;
    }
    const float top = std::min({e.y[0], e.y[1], e.y[2], e.y[3]});
    const float bottom = std::max({e.y[0], e.y[1], e.y[2], e.y[3]});
    // Rows whose centres lie in [top, bottom).
    const int y0 = std::max(clip.y0, static_cast<int>(std::ceil(top - 0.5f)));
    const int y1 = std::min(clip.y1, static_cast<int>(std::ceil(bottom - 0.5f)));
    if (y0 >= y1) return;
    e.Prepare();

    const Tint tint{Byte(q.color.r), Byte(q.color.g), Byte(q.color.b), Byte(q.color.a), false};
    const Texture* tex = q.texture.get();
    UvMap map{};
    if (tex &&
        !map.Solve(e, q.uv, static_cast<float>(tex->width()), static_cast<float>(tex->height()))) {
        return;
    }
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    const std::uint32_t solid = tint.r | tint.g << 8 | tint.b << 16;
    const std::int32_t du = static_cast<std::int32_t>(std::lround(map.dudx * 65536.0f));
    const std::int32_t dv = static_cast<std::int32_t>(std::lround(map.dvdx * 65536.0f));
    // Texels drawn one to a pixel, upright and on the pixel grid, look the same unfiltered.
    bool filtered = false;
    if (tex && tex->smooth) {
        auto near = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
        auto centred = [&](float t) { return near(t - std::floor(t), 0.5f); };
        const float uc = map.u0 + map.dudx * (0.5f - map.x0) + map.dudy * (0.5f - map.y0);
        const float vc = map.v0 + map.dvdx * (0.5f - map.x0) + map.dvdy * (0.5f - map.y0);
        filtered = !(near(std::fabs(map.dudx), 1) && near(std::fabs(map.dvdy), 1) &&
                     near(map.dudy, 0) && near(map.dvdx, 0) && centred(uc) && centred(vc));
    }
    // Filtered texels are premultiplied, so the tint's alpha scales their colour too.
    const Tint scaled{Mul(tint.r, tint.a), Mul(tint.g, tint.a), Mul(tint.b, tint.a), tint.a, false};
    Texels texels{};
    if (filtered) {
        float umin = q.uv[0].x, umax = umin, vmin = q.uv[0].y, vmax = vmin;
        for (const Vec2& uv : q.uv) {
            umin = std::min(umin, uv.x);
            umax = std::max(umax, uv.x);
            vmin = std::min(vmin, uv.y);
            vmax = std::max(vmax, uv.y);
        }
        const int tw = tex->width(), th = tex->height();
        auto first = [](float f, int size) {
            return std::clamp(static_cast<int>(std::floor(f * size + 1e-3f)), 0, size - 1);
        };
        auto last = [](float f, int size) {
            return std::clamp(static_cast<int>(std::ceil(f * size - 1e-3f)) - 1, 0, size - 1);
        };
        texels = {tex->pixels(), tw, first(umin, tw), last(umax, tw), first(vmin, th),
                  last(vmax, th)};
        texels.u1 = std::max(texels.u1, texels.u0);
        texels.v1 = std::max(texels.v1, texels.v0);
    }

    for (int y = y0; y < y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        float left, right;
        if (!e.Span(yc, left, right)) continue;
        const int xs = std::max(clip.x0, static_cast<int>(std::ceil(left - 0.5f)));
        const int xe = std::min(clip.x1, static_cast<int>(std::ceil(right - 0.5f)));
        if (xs >= xe) continue;
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        if (!tex) {
            FillSpan(row, xs, xe, solid, tint.a);
            continue;
        }
        const float xc = static_cast<float>(xs) + 0.5f;
        const float u = map.u0 + map.dudx * (xc - map.x0) + map.dudy * (yc - map.y0);
        const float v = map.v0 + map.dvdx * (xc - map.x0) + map.dvdy * (yc - map.y0);
        const float half = filtered ? 0.5f : 0.0f;
        const auto fu =
            static_cast<std::int32_t>(std::clamp(u - half, -16384.0f, 16384.0f) * 65536.0f);
        const auto fv =
            static_cast<std::int32_t>(std::clamp(v - half, -16384.0f, 16384.0f) * 65536.0f);
        if (filtered) {
            if (white) {
                FilteredSpan<true>(row, xs, xe, texels, fu, fv, du, dv, scaled);
            } else {
                FilteredSpan<false>(row, xs, xe, texels, fu, fv, du, dv, scaled);
            }
        } else if (white) {
            TextureSpan<true>(row, xs, xe, tex->pixels(), tex->width(), tex->height(), fu, fv, du,
                              dv, tint);
        } else {
            TextureSpan<false>(row, xs, xe, tex->pixels(), tex->width(), tex->height(), fu, fv, du,
                               dv, tint);
        }
    }
}

// Clears and draws the rows [rowBegin, rowEnd) of the target, between columns [x0, x1).
void DrawRows(const DrawList& list, const PixelTarget& target, const Viewport& vp, int rowBegin,
              int rowEnd, int x0, int x1) {
    for (int y = rowBegin; y < rowEnd; ++y) {
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        std::fill(row + x0, row + x1, 0xFF000000u);
    }
    const Box whole{std::max(x0, vp.x), std::max(rowBegin, vp.y), std::min(x1, vp.x + vp.width),
                    std::min(rowEnd, vp.y + vp.height)};
    const float ox = static_cast<float>(vp.x);
    const float oy = static_cast<float>(vp.y + vp.height);
    int clipIndex = -2;
    Box clip = whole;
    for (const DrawQuad& q : list.quads) {
        if (q.clip != clipIndex) {
            clipIndex = q.clip;
            clip = whole;
            if (clipIndex >= 0 && clipIndex < static_cast<int>(list.clips.size())) {
                const Rect& c = list.clips[static_cast<size_t>(clipIndex)];
                clip.x0 = std::max(clip.x0, static_cast<int>(std::lround(ox + c.xMin())));
                clip.x1 = std::min(clip.x1, static_cast<int>(std::lround(ox + c.xMax())));
                clip.y0 = std::max(clip.y0, static_cast<int>(std::lround(oy - c.yMax())));
                clip.y1 = std::min(clip.y1, static_cast<int>(std::lround(oy - c.yMin())));
            }
        }
        if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) continue;
        DrawOne(q, target, clip, ox, oy);
    }
}

}  // namespace

void DrawSoftware(const DrawList& list, const PixelTarget& target, const Viewport& vp, int threads,
                  const Viewport* area) {
    if (!target.pixels || target.width <= 0 || target.height <= 0) return;
    Box box{0, 0, target.width, target.height};
    if (area) {
        box = {std::max(0, area->x), std::max(0, area->y),
               std::min(target.width, area->x + area->width),
               std::min(target.height, area->y + area->height)};
        if (box.x0 >= box.x1 || box.y0 >= box.y1) return;
    }
    if (threads <= 0) {
        threads =
            std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
    }
    const int rows = box.y1 - box.y0;
    const int bands = (rows + kBandRows - 1) / kBandRows;
    threads = std::min(threads, bands);
    if (threads <= 1) {
        DrawRows(list, target, vp, box.y0, box.y1, box.x0, box.x1);
        return;
    }
    // Bands of rows are independent: every worker takes the next free band until none is left.
    std::atomic<int> next{0};
    auto work = [&] {
        for (int b = next++; b < bands; b = next++) {
            const int y = box.y0 + b * kBandRows;
            DrawRows(list, target, vp, y, std::min(box.y1, y + kBandRows), box.x0, box.x1);
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(static_cast<size_t>(threads - 1));
    for (int i = 1; i < threads; ++i) helpers.emplace_back(work);
    work();
    for (std::thread& t : helpers) t.join();
}

}  // namespace engine::sdl
