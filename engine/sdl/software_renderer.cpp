#include "engine/sdl/software_renderer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {
namespace {

constexpr int kMostThreads = 4;
constexpr int kBandRows = 64;
constexpr long long kThreadedPixels = 100'000;
// Texels a pixel steps over, along both of its axes, from which a turned soft picture reads its
// half level (shown there at three quarters of a texel a pixel or more).
constexpr float kHalfLevelStep = 1.5f;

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

// A premultiplied src over dst, src neither clear nor opaque.
inline std::uint32_t Laid(std::uint32_t dst, std::uint32_t src) {
    const std::uint32_t a = src >> 24;
    const std::uint32_t ik = 256 - (a + (a >> 7));
    const std::uint32_t rb =
        (src & 0x00FF00FFu) + ((((dst & 0x00FF00FFu) * ik) >> 8) & 0x00FF00FFu);
    const std::uint32_t ga =
        ((src >> 8) & 0x00FF00FFu) + (((((dst >> 8) & 0x00FF00FFu) * ik) >> 8) & 0x00FF00FFu);
    return (rb & 0x00FF00FFu) | ((ga & 0x00FF00FFu) << 8);
}

// Where the drawn pixels go. Every pixel a quad touches takes one of three steps: set to an
// opaque value, src blended over it with a coverage, or a premultiplied src laid over it.
struct Direct {
    static void Set(std::uint32_t* p, std::uint32_t v) { *p = v; }
    static void Fill(std::uint32_t* p, int n, std::uint32_t v) { std::fill(p, p + n, v); }
    static void Blend(std::uint32_t* p, std::uint32_t src, std::uint32_t a) {
        *p = Over(*p, src, a);
    }
    static void Lay(std::uint32_t* p, std::uint32_t src) { *p = Laid(*p, src); }
};

// The steps themselves, in the order they were taken, for pixels of a target. A blend's
// coverage goes in its src's alpha byte, which the blend does not read.
struct Step {
    enum Kind : std::uint32_t { kSet, kBlend, kLay };
    std::uint32_t at;  // pixel index in the target
    std::uint32_t src;
    Kind kind;
};

struct Recorder {
    const std::uint32_t* origin;
    std::vector<Step>* steps;
    std::uint32_t At(const std::uint32_t* p) const {
        return static_cast<std::uint32_t>(p - origin);
    }
    void Set(std::uint32_t* p, std::uint32_t v) { steps->push_back({At(p), v, Step::kSet}); }
    void Fill(std::uint32_t* p, int n, std::uint32_t v) {
        for (int i = 0; i < n; ++i) Set(p + i, v);
    }
    void Blend(std::uint32_t* p, std::uint32_t src, std::uint32_t a) {
        steps->push_back({At(p), (src & 0x00FFFFFFu) | a << 24, Step::kBlend});
    }
    void Lay(std::uint32_t* p, std::uint32_t src) { steps->push_back({At(p), src, Step::kLay}); }
};

inline std::uint32_t Take(std::uint32_t dst, std::uint32_t src, Step::Kind kind) {
    switch (kind) {
        case Step::kSet:
            return src;
        case Step::kBlend:
            return Over(dst, src, src >> 24);
        default:
            return Laid(dst, src);
    }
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

template <class Out>
void FillSpan(Out& out, std::uint32_t* row, int xs, int xe, std::uint32_t colour, std::uint32_t a) {
    if (a >= 255) {
        out.Fill(row + xs, xe - xs, colour | 0xFF000000u);
        return;
    }
    for (int x = xs; x < xe; ++x) out.Blend(row + x, colour, a);
}

template <class Out>
inline void Put(Out& out, std::uint32_t* dst, std::uint32_t t) {
    const std::uint32_t a = t >> 24;
    if (a == 255) {
        out.Set(dst, t);
    } else if (a != 0) {
        out.Blend(dst, t, a);
    }
}

// A premultiplied src over dst.
template <class Out>
inline void PutLaid(Out& out, std::uint32_t* dst, std::uint32_t src) {
    const std::uint32_t a = src >> 24;
    if (a == 255) {
        out.Set(dst, src);
    } else if (a != 0) {
        out.Lay(dst, src);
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

template <bool kWhite, class Out>
void TextureSpan(Out& out, std::uint32_t* row, int xs, int xe, const std::uint32_t* tex, int tw,
                 int th, std::int32_t u, std::int32_t v, std::int32_t du, std::int32_t dv,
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
            for (int i = 0; i < n; ++i, u += du)
                Put(out, row + i, Texel<kWhite>(line[u >> 16], tint));
        } else {
            for (int i = 0; i < n; ++i, u += du, v += dv) {
                Put(out, row + i, Texel<kWhite>(tex[(v >> 16) * tw + (u >> 16)], tint));
            }
        }
        return;
    }
    for (int i = 0; i < n; ++i, u += du, v += dv) {
        const int ui = std::clamp(u >> 16, 0, umax);
        const int vi = std::clamp(v >> 16, 0, vmax);
        Put(out, row + i, Texel<kWhite>(tex[vi * tw + ui], tint));
    }
}

// The texels a quad samples: its own part of the texture, so that filtering never reaches a
// neighbouring slice of a sliced image or another picture of a sheet.
struct Texels {
    const std::uint32_t* pixels;
    int width;
    int u0, u1, v0, v1;  // texel columns [u0, u1], rows [v0, v1]
    // The same texels premultiplied (Premultiplied), where a copy is kept; else none.
    const std::uint32_t* premultiplied = nullptr;
};

// What is kept of a texture for filtered spans: its texels premultiplied (Premultiplied), or its
// half level, each texel the mean of a square of four premultiplied ones.
enum class Kept { kPremultiplied, kHalf };
using KeptTexels = std::shared_ptr<const std::vector<std::uint32_t>>;

// Kept per texture and version: a turning glow samples every texel of its box in every frame;
// premultiplying them once takes that work off each sample, and a half level read instead of a
// picture shown much smaller than its size keeps the samples in the cache. Small textures
// only, up to a total of 4 MB, so that the copies hold little memory; none for the others.
KeptTexels KeptCopy(const TexturePtr& texture, Kept kind) {
    constexpr long long kMostTexels = 256 * 256;
    constexpr size_t kMostKeptTexels = 1u << 20;
    const int w = texture->width(), h = texture->height();
    const long long texels = static_cast<long long>(w) * h;
    if (texels <= 0 || texels > kMostTexels) return nullptr;
    if (kind == Kept::kHalf && (w % 2 != 0 || h % 2 != 0)) return nullptr;
    struct Known {
        std::weak_ptr<Texture> texture;
        std::uint64_t version;
        KeptTexels copies[2];
    };
    static std::mutex lock;
    static std::unordered_map<const Texture*, Known> known;
    static size_t kept = 0;
    const std::lock_guard<std::mutex> hold(lock);
    auto size = [](const Known& k) {
        size_t n = 0;
        for (const KeptTexels& c : k.copies) n += c ? c->size() : 0;
        return n;
    };
    auto forget = [&](std::unordered_map<const Texture*, Known>::iterator at) {
        kept -= size(at->second);
        return known.erase(at);
    };
    const size_t which = kind == Kept::kHalf ? 1 : 0;
    auto it = known.find(texture.get());
    if (it != known.end() &&
        (it->second.version != texture->version() || it->second.texture.lock() != texture)) {
        forget(it);
        it = known.end();
    }
    if (it != known.end() && it->second.copies[which]) return it->second.copies[which];
    const size_t wanted = static_cast<size_t>(kind == Kept::kHalf ? texels / 4 : texels);
    if (kept + wanted > kMostKeptTexels) {
        for (auto at = known.begin(); at != known.end();) {
            at = at->second.texture.expired() ? forget(at) : std::next(at);
        }
        if (kept + wanted > kMostKeptTexels) return nullptr;
        it = known.find(texture.get());
    }
    const std::uint32_t* px = texture->pixels();
    auto copy = std::make_shared<std::vector<std::uint32_t>>(wanted);
    if (kind == Kept::kPremultiplied) {
        for (size_t i = 0; i < wanted; ++i) (*copy)[i] = Premultiplied(px[i]);
    } else {
        const int hw = w / 2;
        for (int y = 0; y < h / 2; ++y) {
            const std::uint32_t* r0 = px + static_cast<std::ptrdiff_t>(2 * y) * w;
            const std::uint32_t* r1 = r0 + w;
            for (int x = 0; x < hw; ++x) {
                const std::uint32_t t[4] = {Premultiplied(r0[2 * x]), Premultiplied(r0[2 * x + 1]),
                                            Premultiplied(r1[2 * x]), Premultiplied(r1[2 * x + 1])};
                std::uint32_t mean = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    std::uint32_t sum = 2;
                    for (const std::uint32_t v : t) sum += (v >> shift) & 0xFFu;
                    mean |= (sum >> 2) << shift;
                }
                (*copy)[static_cast<size_t>(y) * hw + x] = mean;
            }
        }
    }
    if (it == known.end()) {
        it = known.emplace(texture.get(), Known{texture, texture->version(), {}}).first;
    }
    it->second.copies[which] = copy;
    kept += copy->size();
    return copy;
}

#if defined(__SSE2__)
// The filtered span drawn straight into the target with each channel in a 16-bit lane, a
// pixel's two texels of a row side by side: the same products, sums and truncations as the
// scalar steps below, so the same bytes. Its one path gives what their special cases give (a
// texel repeated, all opaque, all clear, a result opaque or clear): premultiplying an opaque
// texel keeps it, weights summing to 256 keep a repeated one, and a clear result lays nothing.
template <bool kWhite, bool kPremultiplied>
void FilteredSpanDirect(std::uint32_t* row, int n, const Texels& t, std::int32_t u, std::int32_t v,
                        std::int32_t du, std::int32_t dv, bool clamp, const Tint& tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i colour = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i one = _mm_set1_epi16(1);
    const __m128i bytes = _mm_set1_epi16(0xFF);
    const __m128i full = _mm_set1_epi16(256);
    const auto s = [](std::uint32_t c) { return static_cast<short>(c + 1); };
    const __m128i tinted = _mm_set_epi16(0, 0, 0, 0, s(tint.a), s(tint.b), s(tint.g), s(tint.r));
    auto alphas = [](__m128i x) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)),
                                   _MM_SHUFFLE(3, 3, 3, 3));
    };
    // Two texels, bytes to lanes, premultiplied.
    auto texels = [&](__m128i eight) {
        const __m128i x = _mm_unpacklo_epi8(eight, zero);
        if constexpr (kPremultiplied) {
            return x;
        } else {
            const __m128i p = _mm_srli_epi16(_mm_mullo_epi16(x, _mm_add_epi16(alphas(x), one)), 8);
            return _mm_or_si128(_mm_and_si128(p, colour), _mm_andnot_si128(colour, x));
        }
    };
    // Two weights, each over a texel's four lanes.
    auto weights = [](std::uint32_t first, std::uint32_t second) {
        const __m128i w = _mm_cvtsi32_si128(static_cast<int>(first | second << 16));
        const __m128i twice = _mm_unpacklo_epi16(w, w);
        return _mm_unpacklo_epi32(twice, twice);
    };
    const std::uint32_t* px = kPremultiplied ? t.premultiplied : t.pixels;
    // A pixel's two texels of each row.
    auto fetch = [&](std::int32_t fu, std::int32_t fv, __m128i& top, __m128i& bottom) {
        const int x0 = fu >> 16, y0 = fv >> 16;
        if (!clamp || (x0 >= t.u0 && x0 < t.u1 && y0 >= t.v0 && y0 < t.v1)) {
            const std::uint32_t* r0 = px + y0 * t.width + x0;
            top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0));
            bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + t.width));
            return;
        }
        const int cx0 = std::clamp(x0, t.u0, t.u1), cx1 = std::clamp(x0 + 1, t.u0, t.u1);
        const int cy0 = std::clamp(y0, t.v0, t.v1), cy1 = std::clamp(y0 + 1, t.v0, t.v1);
        const std::uint32_t* r0 = px + cy0 * t.width;
        const std::uint32_t* r1 = px + cy1 * t.width;
        top = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(r0[cx0])),
                                 _mm_cvtsi32_si128(static_cast<int>(r0[cx1])));
        bottom = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(r1[cx0])),
                                    _mm_cvtsi32_si128(static_cast<int>(r1[cx1])));
    };
    // Four clear texels lay nothing: most of a glow's box round its ring.
    auto clear = [&](__m128i top, __m128i bottom) {
        return (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(top, bottom), zero)) & 0x88) == 0x88;
    };
    // The weighed texels, a pixel's two halves still to be added together.
    auto weighed = [&](std::int32_t fu, std::int32_t fv, __m128i top, __m128i bottom) {
        const std::uint32_t fx = (static_cast<std::uint32_t>(fu) >> 8) & 0xFFu;
        const std::uint32_t fy = (static_cast<std::uint32_t>(fv) >> 8) & 0xFFu;
        const std::uint32_t wd = (fx * fy) >> 8;
        return _mm_add_epi16(_mm_mullo_epi16(texels(top), weights(256 - fx - fy + wd, fx - wd)),
                             _mm_mullo_epi16(texels(bottom), weights(fy - wd, wd)));
    };
    // The sums of one pixel or two (four lanes each) over the destination's, packed to bytes.
    const __m128i tinted2 = _mm_unpacklo_epi64(tinted, tinted);
    auto over = [&](__m128i sum, __m128i dst) {
        __m128i src = _mm_srli_epi16(sum, 8);
        if constexpr (!kWhite) src = _mm_srli_epi16(_mm_mullo_epi16(src, tinted2), 8);
        const __m128i a = alphas(src);
        const __m128i ik = _mm_sub_epi16(full, _mm_add_epi16(a, _mm_srli_epi16(a, 7)));
        const __m128i under = _mm_srli_epi16(_mm_mullo_epi16(dst, ik), 8);
        const __m128i out = _mm_and_si128(_mm_add_epi16(src, under), bytes);
        return _mm_packus_epi16(out, out);
    };
    // Two pixels at a time. A clear pixel beside one that is not comes out as it was: its
    // texels weigh to nothing, which lays nothing over it.
    int i = 0;
    for (; i + 1 < n; i += 2, u += 2 * du, v += 2 * dv) {
        __m128i top0, bottom0, top1, bottom1;
        fetch(u, v, top0, bottom0);
        fetch(u + du, v + dv, top1, bottom1);
        if (clear(top0, bottom0) && clear(top1, bottom1)) continue;
        const __m128i s0 = weighed(u, v, top0, bottom0);
        const __m128i s1 = weighed(u + du, v + dv, top1, bottom1);
        const __m128i sum = _mm_add_epi16(_mm_unpacklo_epi64(s0, s1), _mm_unpackhi_epi64(s0, s1));
        auto* at = reinterpret_cast<__m128i*>(row + i);
        _mm_storel_epi64(at, over(sum, _mm_unpacklo_epi8(_mm_loadl_epi64(at), zero)));
    }
    if (i < n) {
        __m128i top, bottom;
        fetch(u, v, top, bottom);
        if (clear(top, bottom)) return;
        const __m128i s = weighed(u, v, top, bottom);
        const __m128i sum = _mm_add_epi16(s, _mm_srli_si128(s, 8));
        const __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(row[i])), zero);
        row[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(over(sum, dst)));
    }
}
#endif

// The texture filtered between its four nearest texels, as a GPU samples a smooth texture:
// scaled-down cards keep their fine lines instead of losing every other one. u and v are
// texel positions less half a texel, 16.16.
template <bool kWhite, class Out>
void FilteredSpan(Out& out, std::uint32_t* row, int xs, int xe, const Texels& t, std::int32_t u,
                  std::int32_t v, std::int32_t du, std::int32_t dv, const Tint& tint) {
    const int n = xe - xs;
    const std::int32_t ul = u + du * (n - 1), vl = v + dv * (n - 1);
    auto inside = [](std::int32_t a, std::int32_t b, int lo, int hi) {
        return std::min(a, b) >= lo * 65536 && (std::max(a, b) >> 16) < hi;
    };
    const bool clamp = !(inside(u, ul, t.u0, t.u1) && inside(v, vl, t.v0, t.v1));
    row += xs;
#if defined(__SSE2__)
    if constexpr (std::is_same_v<Out, Direct>) {
        if (t.premultiplied) {
            FilteredSpanDirect<kWhite, true>(row, n, t, u, v, du, dv, clamp, tint);
        } else {
            FilteredSpanDirect<kWhite, false>(row, n, t, u, v, du, dv, clamp, tint);
        }
        return;
    }
#endif
    for (int i = 0; i < n; ++i, u += du, v += dv) {
        int x0 = u >> 16, y0 = v >> 16, x1 = x0 + 1, y1 = y0 + 1;
        if (clamp) {
            x0 = std::clamp(x0, t.u0, t.u1);
            x1 = std::clamp(x1, t.u0, t.u1);
            y0 = std::clamp(y0, t.v0, t.v1);
            y1 = std::clamp(y1, t.v0, t.v1);
        }
        const std::uint32_t* px = t.premultiplied ? t.premultiplied : t.pixels;
        const std::uint32_t* r0 = px + y0 * t.width;
        const std::uint32_t* r1 = px + y1 * t.width;
        const std::uint32_t fx = (static_cast<std::uint32_t>(u) >> 8) & 0xFFu;
        const std::uint32_t fy = (static_cast<std::uint32_t>(v) >> 8) & 0xFFu;
        const std::uint32_t a = r0[x0], b = r0[x1], c = r1[x0], d = r1[x1];
        std::uint32_t p;
        if (t.premultiplied) {
            if ((a | b | c | d) >> 24 == 0) continue;
            const std::uint32_t wd = (fx * fy) >> 8;
            p = Weigh(a, b, c, d, 256 - fx - fy + wd, fx - wd, fy - wd, wd);
        } else if (a == b && a == c && a == d) {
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
        PutLaid(out, row + i, p);
    }
}

Box OpaqueMiddle(const TexturePtr& texture);
bool Empty(const Box& b);

// Columns [x0, x1) of a row.
struct Run {
    int x0, x1;
};

// Draws the quad's pixels inside the clip; rows [hiddenTop, hiddenTop + hiddenRows), when
// given, leave out the columns hidden[row] covers.
template <class Out>
void DrawOne(Out& out, const DrawQuad& q, const PixelTarget& target, const Box& clip, float ox,
             float oy, const Run* hidden = nullptr, int hiddenTop = 0, int hiddenRows = 0) {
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
    std::shared_ptr<const std::vector<std::uint32_t>> premultiplied;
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
        // A turned picture is sampled afresh whenever it turns; an upright one mostly once, so
        // it is left as it is. Turned, a soft picture (no opaque middle) shown whole at two
        // thirds of its size or less, as a glow turning behind a seat, reads its half level: a
        // quarter of the texels, to the eye the same. Chosen by the quad alone, so that every
        // part of it reads the same level, and never for a picture whose opaque middle lets it
        // hide what lies under it.
        const bool turned = map.dudy != 0 || map.dvdx != 0;
        const float xStep = std::hypot(map.dudx, map.dvdx);
        const float yStep = std::hypot(map.dudy, map.dvdy);
        const bool whole =
            texels.u0 == 0 && texels.u1 == tw - 1 && texels.v0 == 0 && texels.v1 == th - 1;
        if (turned && whole && std::min(xStep, yStep) >= kHalfLevelStep &&
            Empty(OpaqueMiddle(q.texture))) {
            premultiplied = KeptCopy(q.texture, Kept::kHalf);
        }
        if (premultiplied) {
            const int hw = tw / 2, hh = th / 2;
            if (!map.Solve(e, q.uv, static_cast<float>(hw), static_cast<float>(hh))) return;
            texels = {premultiplied->data(), hw, 0, hw - 1, 0, hh - 1, premultiplied->data()};
        } else if (std::is_same_v<Out, Direct> && turned) {
            premultiplied = KeptCopy(q.texture, Kept::kPremultiplied);
            if (premultiplied) texels.premultiplied = premultiplied->data();
        }
    }
    const std::int32_t du = static_cast<std::int32_t>(std::lround(map.dudx * 65536.0f));
    const std::int32_t dv = static_cast<std::int32_t>(std::lround(map.dvdx * 65536.0f));

    for (int y = y0; y < y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        float left, right;
        if (!e.Span(yc, left, right)) continue;
        // The span's own first pixel fixes the texel steps, so a part of the quad drawn alone
        // (a changed area of the frame, the part left uncovered) samples exactly what the whole
        // quad does.
        const int first = static_cast<int>(std::ceil(left - 0.5f));
        const int xs = std::max(clip.x0, first);
        const int xe = std::min(clip.x1, static_cast<int>(std::ceil(right - 0.5f)));
        if (xs >= xe) continue;
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        float u = 0, v = 0;
        if (tex) {
            const float xc = static_cast<float>(first) + 0.5f;
            const float half = filtered ? 0.5f : 0.0f;
            u = map.u0 + map.dudx * (xc - map.x0) + map.dudy * (yc - map.y0) - half;
            v = map.v0 + map.dvdx * (xc - map.x0) + map.dvdy * (yc - map.y0) - half;
        }
        auto draw = [&](int from, int to) {
            if (!tex) {
                FillSpan(out, row, from, to, solid, tint.a);
                return;
            }
            const std::int64_t skip = from - first;
            const auto fu = static_cast<std::int32_t>(
                static_cast<std::int64_t>(std::clamp(u, -16384.0f, 16384.0f) * 65536.0f) +
                du * skip);
            const auto fv = static_cast<std::int32_t>(
                static_cast<std::int64_t>(std::clamp(v, -16384.0f, 16384.0f) * 65536.0f) +
                dv * skip);
            if (filtered) {
                if (white) {
                    FilteredSpan<true>(out, row, from, to, texels, fu, fv, du, dv, scaled);
                } else {
                    FilteredSpan<false>(out, row, from, to, texels, fu, fv, du, dv, scaled);
                }
            } else if (white) {
                TextureSpan<true>(out, row, from, to, tex->pixels(), tex->width(), tex->height(),
                                  fu, fv, du, dv, tint);
            } else {
                TextureSpan<false>(out, row, from, to, tex->pixels(), tex->width(), tex->height(),
                                   fu, fv, du, dv, tint);
            }
        };
        // Pixels an opaque quad above covers are left out.
        const Run over = hidden && y >= hiddenTop && y < hiddenTop + hiddenRows
                             ? hidden[y - hiddenTop]
                             : Run{0, 0};
        if (over.x0 >= over.x1 || over.x1 <= xs || over.x0 >= xe) {
            draw(xs, xe);
            continue;
        }
        if (over.x0 > xs) draw(xs, over.x0);
        if (over.x1 < xe) draw(over.x1, xe);
    }
}

// The target pixels a quad may touch: rows and columns whose centres its corners span.
Box Bounds(const DrawQuad& q, float ox, float oy) {
    const Rect r = QuadBox(q);
    const float x0 = r.xMin(), x1 = r.xMax(), y0 = r.yMin(), y1 = r.yMax();
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) {
        return {0, 0, 0, 0};
    }
    auto pixel = [](float f) { return static_cast<int>(std::clamp(std::floor(f), -1e8f, 1e8f)); };
    return {pixel(ox + x0) - 1, pixel(oy - y1) - 1, pixel(ox + x1) + 2, pixel(oy - y0) + 2};
}

bool Near(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}

bool Empty(const Box& b) {
    return b.x0 >= b.x1 || b.y0 >= b.y1;
}

bool Holds(const Box& outer, const Box& inner) {
    return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && outer.x1 >= inner.x1 &&
           outer.y1 >= inner.y1;
}

Box Meet(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// What work finds in a picture, kept per picture and version: worked out once, read by every
// frame that draws it. Each caller's work keeps a store of its own.
template <class Fact, class Work>
Fact KeptPerPicture(const TexturePtr& texture, Work work) {
    struct Known {
        std::weak_ptr<Texture> texture;
        std::uint64_t version;
        Fact fact;
    };
    static std::mutex lock;
    static std::unordered_map<const Texture*, Known> known;
    const std::lock_guard<std::mutex> hold(lock);
    auto it = known.find(texture.get());
    if (it != known.end() && it->second.version == texture->version() &&
        it->second.texture.lock() == texture) {
        return it->second.fact;
    }
    if (known.size() > 4096) {
        std::erase_if(known, [](const auto& entry) { return entry.second.texture.expired(); });
    }
    const Fact fact = work(*texture);
    known[texture.get()] = {texture, texture->version(), fact};
    return fact;
}

// The texels of a texture that are opaque, as the largest frame of equal insets around an
// opaque middle (a card's face inside its rounded corners); empty when there is none.
Box OpaqueMiddle(const TexturePtr& texture) {
    return KeptPerPicture<Box>(texture, [](const Texture& picture) {
        const int w = picture.width(), h = picture.height();
        const std::uint32_t* px = picture.pixels();
        auto opaque = [&](int d) {
            for (int y = d; y < h - d; ++y) {
                const std::uint32_t* row = px + static_cast<std::ptrdiff_t>(y) * w;
                for (int x = d; x < w - d; ++x) {
                    if ((row[x] >> 24) != 255) return false;
                }
            }
            return true;
        };
        Box middle{0, 0, 0, 0};
        for (int d : {0, 1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64}) {
            if (2 * d >= std::min(w, h) - 2) break;
            if (opaque(d)) {
                middle = {d, d, w - d, h - d};
                break;
            }
        }
        return middle;
    });
}

// The target pixels a quad surely paints opaque, whatever lies under it; empty when it is not
// upright, is see-through, or its picture has no opaque middle.
Box Covered(const DrawQuad& q, const Box& clip, float ox, float oy) {
    const Box none{0, 0, 0, 0};
    if (Byte(q.color.a) != 255) return none;
    float x[4], y[4];
    for (int i = 0; i < 4; ++i) {
        x[i] = ox + q.corner[i].x;
        y[i] = oy - q.corner[i].y;
        if (!std::isfinite(x[i]) || !std::isfinite(y[i])) return none;
    }
    if (!Near(x[0], x[1]) || !Near(x[2], x[3]) || !Near(y[0], y[3]) || !Near(y[1], y[2])) {
        return none;
    }
    float left = std::min(x[0], x[2]), right = std::max(x[0], x[2]);
    float top = std::min(y[0], y[1]), bottom = std::max(y[0], y[1]);
    if (q.texture) {
        const Vec2* uv = q.uv;
        if (!Near(uv[0].x, uv[1].x) || !Near(uv[2].x, uv[3].x) || !Near(uv[0].y, uv[3].y) ||
            !Near(uv[1].y, uv[2].y)) {
            return none;
        }
        const Box middle = OpaqueMiddle(q.texture);
        if (Empty(middle)) return none;
        // The opaque texels the quad shows, a texel in from the edges the filter reaches over.
        const float tw = static_cast<float>(q.texture->width());
        const float th = static_cast<float>(q.texture->height());
        const float ua = uv[0].x * tw, ub = uv[2].x * tw;  // at x[0] and x[2]
        const float va = uv[0].y * th, vb = uv[1].y * th;  // at y[0] and y[1]
        if (Near(ua, ub) || Near(va, vb)) return none;
        const float u0 = std::max(std::min(ua, ub), static_cast<float>(middle.x0) + 1);
        const float u1 = std::min(std::max(ua, ub), static_cast<float>(middle.x1) - 1);
        const float v0 = std::max(std::min(va, vb), static_cast<float>(middle.y0) + 1);
        const float v1 = std::min(std::max(va, vb), static_cast<float>(middle.y1) - 1);
        if (u0 >= u1 || v0 >= v1) return none;
        auto atX = [&](float u) { return x[0] + (u - ua) / (ub - ua) * (x[2] - x[0]); };
        auto atY = [&](float v) { return y[0] + (v - va) / (vb - va) * (y[1] - y[0]); };
        left = std::min(atX(u0), atX(u1));
        right = std::max(atX(u0), atX(u1));
        top = std::min(atY(v0), atY(v1));
        bottom = std::max(atY(v0), atY(v1));
    }
    // Whole pixels inside, one in from the edge.
    const Box inside{static_cast<int>(std::ceil(left)) + 1, static_cast<int>(std::ceil(top)) + 1,
                     static_cast<int>(std::floor(right)) - 1,
                     static_cast<int>(std::floor(bottom)) - 1};
    const Box covered = Meet(inside, clip);
    return Empty(covered) ? none : covered;
}

// Draws the quads [firstQuad, endQuad) whose bounds reach the box into its target pixels,
// cleared first when asked; quads hidden there under an opaque one above, up to the list's
// last, are left out.
template <class Out>
void DrawBox(Out& out, const DrawList& list, const std::vector<Box>& bounds,
             const std::vector<Box>& covers, const PixelTarget& target, const Viewport& vp,
             const Box& box, size_t firstQuad, size_t endQuad, bool clear) {
    for (int y = box.y0; clear && y < box.y1; ++y) {
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        std::fill(row + box.x0, row + box.x1, 0xFF000000u);
    }
    const Box whole{std::max(box.x0, vp.x), std::max(box.y0, vp.y),
                    std::min(box.x1, vp.x + vp.width), std::min(box.y1, vp.y + vp.height)};
    if (whole.x0 >= whole.x1 || whole.y0 >= whole.y1) return;
    const float ox = static_cast<float>(vp.x);
    const float oy = static_cast<float>(vp.y + vp.height);
    // From the top down, row by row, the columns that opaque quads above cover: a quad wholly
    // under them is left out and one partly under them draws only what shows. Below a quad
    // that covers the whole box nothing shows.
    const int rows = whole.y1 - whole.y0;
    thread_local std::vector<Run> covered, kept;
    thread_local std::vector<std::pair<size_t, size_t>> shown;  // quad, its rows in kept
    covered.assign(static_cast<size_t>(rows), Run{0, 0});
    kept.clear();
    shown.clear();
    for (size_t i = list.quads.size(); i-- > firstQuad;) {
        const Box part = Meet(bounds[i], whole);
        if (Empty(part)) continue;
        bool hidden = true;
        for (int y = part.y0; y < part.y1 && hidden; ++y) {
            const Run& c = covered[static_cast<size_t>(y - whole.y0)];
            hidden = c.x0 <= part.x0 && c.x1 >= part.x1;
        }
        if (hidden) continue;
        if (i < endQuad) {
            shown.emplace_back(i, kept.size());
            kept.insert(kept.end(), covered.begin() + (part.y0 - whole.y0),
                        covered.begin() + (part.y1 - whole.y0));
        }
        const Box cover = Meet(covers[i], whole);
        if (Empty(cover)) continue;
        if (Holds(cover, whole)) break;
        for (int y = cover.y0; y < cover.y1; ++y) {
            Run& c = covered[static_cast<size_t>(y - whole.y0)];
            if (c.x0 >= c.x1 || cover.x1 < c.x0 || cover.x0 > c.x1) {
                // Apart from what was covered: the wider of the two is kept.
                if (cover.x1 - cover.x0 > c.x1 - c.x0) c = {cover.x0, cover.x1};
            } else {
                c = {std::min(c.x0, cover.x0), std::max(c.x1, cover.x1)};
            }
        }
    }
    int clipIndex = -2;
    Box clip = whole;
    for (auto at = shown.rbegin(); at != shown.rend(); ++at) {
        const size_t i = at->first;
        const DrawQuad& q = list.quads[i];
        const Box part = Meet(bounds[i], whole);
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
        DrawOne(out, q, target, clip, ox, oy, kept.data() + at->second, part.y0, part.y1 - part.y0);
    }
}

constexpr int kTile = Overlay::kTile;

// A tile's code: runs of pixels along a row, each a word (kind, row, first column, length)
// and a word a pixel. A run of values sets its pixels; a run of blends or lays takes that step
// on each. The runs of steps keep the order the steps were taken in (quad by quad), so each
// pixel takes its own steps in order.
constexpr std::uint32_t kValues = 3;
constexpr std::uint32_t RunWord(std::uint32_t kind, int row, int column, int length) {
    return kind | static_cast<std::uint32_t>(row) << 2 | static_cast<std::uint32_t>(column) << 6 |
           static_cast<std::uint32_t>(length) << 10;
}

// A tile's steps as its code. Before a pixel's last opaque step none counts, and from it on
// the pixel no longer depends on what lies below: one value.
void Compile(const std::vector<Step>& steps, const Box& box, int pitch,
             std::vector<std::uint32_t>& code) {
    constexpr size_t kNone = SIZE_MAX;
    std::array<size_t, kTile * kTile> lastSet;
    std::array<std::uint32_t, kTile * kTile> value;
    lastSet.fill(kNone);
    auto place = [&](const Step& st) {
        const int x = static_cast<int>(st.at % static_cast<std::uint32_t>(pitch)) - box.x0;
        const int y = static_cast<int>(st.at / static_cast<std::uint32_t>(pitch)) - box.y0;
        return static_cast<size_t>(y * kTile + x);
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].kind == Step::kSet) lastSet[place(steps[i])] = i;
    }
    code.clear();
    size_t runAt = 0;  // the open run's word
    std::uint32_t runKind = 0;
    int runRow = -1, runEnd = -1, runLength = 0;
    auto close = [&] {
        if (runLength > 0) code[runAt] = RunWord(runKind, runRow, runEnd - runLength, runLength);
        runLength = 0;
    };
    auto put = [&](std::uint32_t kind, size_t at, std::uint32_t v) {
        const int row = static_cast<int>(at) / kTile, column = static_cast<int>(at) % kTile;
        if (runLength == 0 || kind != runKind || row != runRow || column != runEnd) {
            close();
            runAt = code.size();
            code.push_back(0);
            runKind = kind;
            runRow = row;
        }
        code.push_back(v);
        runEnd = column + 1;
        ++runLength;
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const size_t at = place(steps[i]);
        if (lastSet[at] == kNone) {
            put(steps[i].kind, at, steps[i].src);
        } else if (i >= lastSet[at]) {
            value[at] = Take(value[at], steps[i].src, steps[i].kind);
        }
    }
    for (size_t at = 0; at < lastSet.size(); ++at) {
        if (lastSet[at] != kNone) put(kValues, at, value[at]);
    }
    close();
    code.shrink_to_fit();
}

// Takes the tile's steps on the target pixels of its box, keeping to the part.
void LayTile(const std::vector<std::uint32_t>& code, const Box& box, const Box& part,
             const PixelTarget& target) {
    std::uint32_t* origin =
        target.pixels + static_cast<std::ptrdiff_t>(box.y0) * target.pitch + box.x0;
    const int px0 = part.x0 - box.x0, px1 = part.x1 - box.x0;
    const int py0 = part.y0 - box.y0, py1 = part.y1 - box.y0;
    const std::uint32_t* c = code.data();
    const std::uint32_t* end = c + code.size();
    while (c < end) {
        const std::uint32_t word = *c++;
        const int row = static_cast<int>(word >> 2 & 15);
        const int length = static_cast<int>(word >> 10);
        const std::uint32_t* v = c;
        c += length;
        if (row < py0 || row >= py1) continue;
        int x0 = static_cast<int>(word >> 6 & 15);
        int x1 = x0 + length;
        v += std::max(0, px0 - x0);
        x0 = std::max(x0, px0);
        x1 = std::min(x1, px1);
        std::uint32_t* p = origin + static_cast<std::ptrdiff_t>(row) * target.pitch;
        switch (word & 3) {
            case kValues:
                for (int x = x0; x < x1; ++x, ++v) p[x] = *v;
                break;
            case Step::kBlend:
                for (int x = x0; x < x1; ++x, ++v) p[x] = Over(p[x], *v, *v >> 24);
                break;
            default:
                for (int x = x0; x < x1; ++x, ++v) p[x] = Laid(p[x], *v);
                break;
        }
    }
}

// The target pixels each quad from the first on may touch, and those it surely paints opaque
// (worked out only for quads that reach `reach`).
void Measure(const DrawList& list, const Viewport& vp, size_t firstQuad, const Box& reach,
             std::vector<Box>& bounds, std::vector<Box>& covers) {
    bounds.assign(list.quads.size(), Box{0, 0, 0, 0});
    covers.assign(list.quads.size(), Box{0, 0, 0, 0});
    const float ox = static_cast<float>(vp.x);
    const float oy = static_cast<float>(vp.y + vp.height);
    const Box screen{vp.x, vp.y, vp.x + vp.width, vp.y + vp.height};
    for (size_t i = firstQuad; i < list.quads.size(); ++i) {
        const DrawQuad& q = list.quads[i];
        bounds[i] = Bounds(q, ox, oy);
        if (Empty(Meet(bounds[i], reach))) continue;
        Box clip = screen;
        if (q.clip >= 0 && q.clip < static_cast<int>(list.clips.size())) {
            const Rect& c = list.clips[static_cast<size_t>(q.clip)];
            clip = Meet(clip, {static_cast<int>(std::lround(ox + c.xMin())),
                               static_cast<int>(std::lround(oy - c.yMax())),
                               static_cast<int>(std::lround(ox + c.xMax())),
                               static_cast<int>(std::lround(oy - c.yMin()))});
        }
        covers[i] = Covered(q, clip, ox, oy);
    }
}

}  // namespace

float VisibleReach(const TexturePtr& texture) {
    return KeptPerPicture<float>(texture, [](const Texture& picture) {
        const int w = picture.width(), h = picture.height();
        const std::uint32_t* px = picture.pixels();
        float most = 0;     // squared, in shares of the size
        if (!px) most = 1;  // nothing to look at: as far as the corners and beyond
        for (int y = 0; px && y < h; ++y) {
            const std::uint32_t* row = px + static_cast<std::ptrdiff_t>(y) * w;
            // The texel's far corner from the centre.
            const float dy = std::max(std::fabs(static_cast<float>(y) - h / 2.0f),
                                      std::fabs(static_cast<float>(y + 1) - h / 2.0f)) /
                             static_cast<float>(h);
            for (int x = 0; x < w; ++x) {
                if ((row[x] >> 24) == 0) continue;
                const float dx = std::max(std::fabs(static_cast<float>(x) - w / 2.0f),
                                          std::fabs(static_cast<float>(x + 1) - w / 2.0f)) /
                                 static_cast<float>(w);
                most = std::max(most, dx * dx + dy * dy);
            }
        }
        return std::sqrt(most);
    });
}

void DrawSoftware(const DrawList& list, const PixelTarget& target, const Viewport& vp, int threads,
                  std::span<const Viewport> areas, size_t firstQuad, size_t endQuad) {
    if (!target.pixels || target.width <= 0 || target.height <= 0) return;
    // Bands of rows of each area: the units of work.
    std::vector<Box> work;
    long long pixels = 0;
    Box reach{target.width, target.height, 0, 0};
    auto add = [&](const Viewport& a) {
        const Box box{std::max(0, a.x), std::max(0, a.y), std::min(target.width, a.x + a.width),
                      std::min(target.height, a.y + a.height)};
        if (box.x0 >= box.x1 || box.y0 >= box.y1) return;
        pixels += static_cast<long long>(box.x1 - box.x0) * (box.y1 - box.y0);
        reach = {std::min(reach.x0, box.x0), std::min(reach.y0, box.y0), std::max(reach.x1, box.x1),
                 std::max(reach.y1, box.y1)};
        for (int y = box.y0; y < box.y1; y += kBandRows) {
            work.push_back({box.x0, y, box.x1, std::min(box.y1, y + kBandRows)});
        }
    };
    if (areas.empty()) {
        add({0, 0, target.width, target.height});
    } else {
        for (const Viewport& a : areas) add(a);
    }
    if (work.empty()) return;
    std::vector<Box> bounds, covers;
    Measure(list, vp, firstQuad, reach, bounds, covers);

    // Starting threads costs more than a small area takes to draw.
    if (pixels < kThreadedPixels) {
        threads = 1;
    } else if (threads <= 0) {
        // The count is read from the system on each call: once is enough.
        static const int machine =
            std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
        threads = machine;
    }
    threads = std::min(threads, static_cast<int>(work.size()));
    // The units are independent: every worker takes the next free one until none is left.
    std::atomic<size_t> next{0};
    auto run = [&] {
        Direct out;
        for (size_t b = next++; b < work.size(); b = next++) {
            DrawBox(out, list, bounds, covers, target, vp, work[b], firstQuad, endQuad,
                    firstQuad == 0);
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(static_cast<size_t>(std::max(0, threads - 1)));
    for (int i = 1; i < threads; ++i) helpers.emplace_back(run);
    run();
    for (std::thread& t : helpers) t.join();
}

void Overlay::Reset(const Viewport& viewport) {
    _viewport = viewport;
    _pitch = _width = _height = 0;
    _columns = (std::max(0, viewport.width) + kTile - 1) / kTile;
    _rows = (std::max(0, viewport.height) + kTile - 1) / kTile;
    // Cleared first: assigned over, a tile's code would keep its memory, which _bytes no
    // longer counts, and taking it off later would wrap the count round.
    _tiles.clear();
    _tiles.resize(static_cast<size_t>(_columns) * static_cast<size_t>(_rows));
    _bytes = 0;
}

template <class Visit>
void Overlay::EachTile(const Viewport& a, Visit visit) {
    const Viewport& vp = _viewport;
    const Box inside = Meet(
        {vp.x, vp.y, vp.x + vp.width, vp.y + vp.height},
        {0, 0, _width > 0 ? _width : vp.x + vp.width, _height > 0 ? _height : vp.y + vp.height});
    const Box area = Meet({a.x, a.y, a.x + a.width, a.y + a.height}, inside);
    if (Empty(area) || _tiles.empty()) return;
    const int c0 = (area.x0 - vp.x) / kTile, c1 = (area.x1 - 1 - vp.x) / kTile;
    const int r0 = (area.y0 - vp.y) / kTile, r1 = (area.y1 - 1 - vp.y) / kTile;
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const Box box = Meet({vp.x + c * kTile, vp.y + r * kTile, vp.x + (c + 1) * kTile,
                                  vp.y + (r + 1) * kTile},
                                 inside);
            visit(_tiles[static_cast<size_t>(r) * _columns + c], box, Meet(box, area));
        }
    }
}

bool Overlay::Steady(const Viewport& area, size_t count) {
    bool steady = true;
    EachTile(area, [&](Tile& tile, const Box&, const Box&) {
        // A tile new to the changed areas has no count to hold to.
        steady = steady && (tile.asked == count || tile.askedIn + 1 != _frame);
        tile.asked = count;
        tile.askedIn = _frame;
        if (tile.count != count) {
            // A quad of the recorded top may have changed there: the recording goes.
            _bytes -= tile.code.capacity() * sizeof(std::uint32_t);
            tile.code = {};
            tile.count = 0;
        }
    });
    return steady && count > 0;
}

void Overlay::Lay(const DrawList& list, const PixelTarget& target, const Viewport& area,
                  size_t count) {
    if (_tiles.empty() || count == 0 || count > list.quads.size() || !target.pixels) return;
    if (_pitch != target.pitch || _height != target.height || _width != target.width) {
        // Recorded tiles hold pixel places of another target.
        Reset(_viewport);
        _pitch = target.pitch;
        _width = target.width;
        _height = target.height;
    }
    const size_t first = list.quads.size() - count;
    std::vector<Box> bounds, covers;
    std::vector<Step> steps;
    bool measured = false;
    EachTile(area, [&](Tile& tile, const Box& box, const Box& part) {
        if (tile.count != count) {
            if (!measured) {
                const Viewport& vp = _viewport;
                Measure(list, vp, first, {vp.x, vp.y, vp.x + vp.width, vp.y + vp.height}, bounds,
                        covers);
                measured = true;
            }
            steps.clear();
            Recorder recorder{target.pixels, &steps};
            DrawBox(recorder, list, bounds, covers, target, _viewport, box, first,
                    list.quads.size(), false);
            _bytes -= tile.code.capacity() * sizeof(std::uint32_t);
            Compile(steps, box, target.pitch, tile.code);
            _bytes += tile.code.capacity() * sizeof(std::uint32_t);
            tile.count = count;
        }
        LayTile(tile.code, box, part, target);
    });
}

}  // namespace engine::sdl
