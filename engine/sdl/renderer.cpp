/*
 * Draws a list of quads in order onto an SDL render target and keeps SDL copies of the engine's
 * textures between frames. Draw counts the frame, blacks out the target or an area of it, and
 * sends each quad down the first of three routes that fits: a plain fill, a texture copy or two
 * triangles. Upload supplies the texture and stamps it with the frame number, which DropUnused
 * compares at the end of Draw.
 */
#include "engine/sdl/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace engine::sdl {
namespace {

// Counted in calls of Draw, not in time: a texture last used in frame 10 stays through frame 130
// and is destroyed in frame 131.
constexpr std::uint64_t kKeepUnusedFrames = 120;
constexpr size_t kKeepScratchPixels = 256 * 256;

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(mathf::Clamp01(v) * 255.0f));
}

bool Near(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}

// A whole number of texels, or false.
bool Whole(float v, int& out) {
    const float r = std::round(v);
    if (std::fabs(v - r) > 1e-3f) return false;
    out = static_cast<int>(r);
    return true;
}

// Formats a texture can keep our RGBA pixels in without losing anything.
bool KeepsRgba(Uint32 f) {
    return f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_ABGR8888 ||
           f == SDL_PIXELFORMAT_RGBA8888 || f == SDL_PIXELFORMAT_BGRA8888;
}

}  // namespace

Rect QuadBox(const DrawQuad& q) {
    float x0 = q.corner[0].x, x1 = x0, y0 = q.corner[0].y, y1 = y0;
    for (const Vec2& c : q.corner) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// RGBA32, the layout of the engine's own pixels, stays when there is no target, the query fails or
// no listed format fits; Upload then skips its conversion.
Renderer::Renderer(SDL_Renderer* target) : _target(target), _format(SDL_PIXELFORMAT_RGBA32) {
    SDL_RendererInfo info;
    if (_target && SDL_GetRendererInfo(_target, &info) == 0) {
        // The renderer's own first format blits fastest (the software renderer's above all).
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            if (KeepsRgba(info.texture_formats[i])) {
                _format = info.texture_formats[i];
                break;
            }
        }
    }
}

// Must run while the borrowed SDL renderer still exists, since the textures belong to it. No entry
// holds a null here: Upload erases the ones it could not make.
Renderer::~Renderer() {
    for (auto& [key, u] : _textures) SDL_DestroyTexture(u.texture);
}

// Gives the SDL copy of a texture, or null when it cannot be made. An unchanged version returns at
// once, a new version of the same size refills the copy, and a new texture or size replaces it.
SDL_Texture* Renderer::Upload(const TexturePtr& t) {
    Uploaded& u = _textures[t.get()];
    u.lastUsed = _frame;
    // The key is only an address, which a later texture can take over. The weak pointer of a dead
    // texture locks to null, so its stale copy is not mistaken for the new one's.
    const bool same = u.texture && u.source.lock() == t;
    if (same && u.version == t->version()) return u.texture;
    if (!same || u.width != t->width() || u.height != t->height()) {
        if (u.texture) SDL_DestroyTexture(u.texture);
        u.texture =
            SDL_CreateTexture(_target, _format, SDL_TEXTUREACCESS_STATIC, t->width(), t->height());
        if (!u.texture) {
            Log::Error(Cat("__Renderer: cannot make a ", t->width(), "x", t->height(),
                           " texture for '", t->name, "': ", SDL_GetError()));
            // Erased so that no entry without a texture remains and the next draw tries again; u
            // is dangling from here on.
            _textures.erase(t.get());
            return nullptr;
        }
        SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(u.texture, t->smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        u.source = t;
        u.width = t->width();
        u.height = t->height();
    }
    const int pitch = t->width() * 4;
    const void* pixels = t->pixels();
    if (_format != SDL_PIXELFORMAT_RGBA32) {
        _scratch.resize(static_cast<size_t>(t->width()) * static_cast<size_t>(t->height()));
        SDL_ConvertPixels(t->width(), t->height(), SDL_PIXELFORMAT_RGBA32, t->pixels(), pitch,
                          _format, _scratch.data(), pitch);
        pixels = _scratch.data();
    }
    SDL_UpdateTexture(u.texture, nullptr, pixels, pitch);
    u.version = t->version();
    return u.texture;
}

void Renderer::DropUnused() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.lastUsed + kKeepUnusedFrames < _frame || it->second.source.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void Renderer::Draw(const DrawList& list, const Viewport& vp, const Viewport* area) {
    ++_frame;
    SDL_RenderSetClipRect(_target, nullptr);
    SDL_SetRenderDrawBlendMode(_target, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_target, 0, 0, 0, 255);
    SDL_Rect whole{vp.x, vp.y, vp.width, vp.height};
    if (area) {
        // A clear ignores the clip rectangle; a fill keeps to its own.
        const SDL_Rect a{area->x, area->y, area->width, area->height};
        SDL_RenderFillRect(_target, &a);
        SDL_Rect both;
        if (!SDL_IntersectRect(&a, &whole, &both)) both = {0, 0, 0, 0};
        whole = both;
    } else {
        SDL_RenderClear(_target);
    }
    SDL_SetRenderDrawBlendMode(_target, SDL_BLENDMODE_BLEND);

    // Screen pixels have y up from the viewport's bottom; the target's go down from its top.
    const float ox = static_cast<float>(vp.x);
    // With a viewport at y 10 and 100 high this is 110: a corner at y 0 lands on 110 and one at y
    // 100 on 10.
    const float oy = static_cast<float>(vp.y + vp.height);
    int clip = -2;
    bool clipEmpty = false;
    const int indices[6] = {0, 1, 2, 0, 2, 3};

    for (const DrawQuad& q : list.quads) {
        if (q.clip != clip) {
            clip = q.clip;
            SDL_Rect r = whole;
            if (clip >= 0 && clip < static_cast<int>(list.clips.size())) {
                const Rect& c = list.clips[static_cast<size_t>(clip)];
                // Edges are rounded rather than sizes, so clips that share an edge meet: with ox
                // 0, 0 to 10.4 and 10.4 to 20 both put it at 10.
                const int x0 = static_cast<int>(std::lround(ox + c.xMin()));
                const int x1 = static_cast<int>(std::lround(ox + c.xMax()));
                const int y0 = static_cast<int>(std::lround(oy - c.yMax()));
                const int y1 = static_cast<int>(std::lround(oy - c.yMin()));
                SDL_Rect want{x0, y0, x1 - x0, y1 - y0};
                if (!SDL_IntersectRect(&want, &whole, &r)) r = {0, 0, 0, 0};
            }
            clipEmpty = r.w <= 0 || r.h <= 0;
            SDL_RenderSetClipRect(_target, &r);
        }
        // Skipping comes before Upload, so a texture seen only through empty clips gets no stamp
        // and ages out.
        if (clipEmpty) continue;
        if (area) {
            // Quads wholly outside the area would draw nothing.
            const Rect box = QuadBox(q);
            const float x0 = box.xMin(), x1 = box.xMax(), y0 = box.yMin(), y1 = box.yMax();
            if (ox + x1 < whole.x || ox + x0 > whole.x + whole.w || oy - y0 < whole.y ||
                oy - y1 > whole.y + whole.h) {
                continue;
            }
        }

        SDL_Texture* tex = nullptr;
        if (q.texture) {
            tex = Upload(q.texture);
            if (!tex) continue;
        }
        const SDL_Color color{Byte(q.color.r), Byte(q.color.g), Byte(q.color.b), Byte(q.color.a)};
        SDL_FPoint p[4];
        for (int i = 0; i < 4; ++i) p[i] = {ox + q.corner[i].x, oy - q.corner[i].y};

        // Corners 0 and 1 must share one side and 2 and 3 the other, with 0 level with 3 and 1
        // with 2. Mirrored quads pass too, which is why the rectangles below use min and fabs.
        const bool upright = Near(p[0].x, p[1].x) && Near(p[2].x, p[3].x) && Near(p[0].y, p[3].y) &&
                             Near(p[1].y, p[2].y);
        if (upright && !tex) {
            const SDL_FRect d{std::min(p[0].x, p[2].x), std::min(p[0].y, p[1].y),
                              std::fabs(p[2].x - p[0].x), std::fabs(p[1].y - p[0].y)};
            SDL_SetRenderDrawColor(_target, color.r, color.g, color.b, color.a);
            SDL_RenderFillRectF(_target, &d);
            continue;
        }
        if (upright && Near(q.uv[0].x, q.uv[1].x) && Near(q.uv[2].x, q.uv[3].x) &&
            Near(q.uv[0].y, q.uv[3].y) && Near(q.uv[1].y, q.uv[2].y)) {
            // A plain copy of whole texels, mirrored if its corners say so.
            const bool leftFirst = p[0].x <= p[2].x, topFirst = p[1].y <= p[0].y;
            // A quad with corner 0 at x 50 and u 0, and corner 2 at x 10 and u 1, has uLeft 1 and
            // uRight 0, so it is flipped horizontally below.
            const float uLeft = leftFirst ? q.uv[0].x : q.uv[2].x;
            const float uRight = leftFirst ? q.uv[2].x : q.uv[0].x;
            const float vTop = topFirst ? q.uv[1].y : q.uv[0].y;
            const float vBottom = topFirst ? q.uv[0].y : q.uv[1].y;
            const float tw = static_cast<float>(q.texture->width());
            const float th = static_cast<float>(q.texture->height());
            SDL_Rect src;
            int sx1 = 0, sy1 = 0;
            // SDL's source rectangle takes whole texels only: u 0.25 to 0.75 is 16 to 48 of 64
            // columns and is copied, but 12.5 to 37.5 of 50 falls through to the triangles, as
            // does an empty range.
            if (Whole(std::min(uLeft, uRight) * tw, src.x) &&
                Whole(std::max(uLeft, uRight) * tw, sx1) &&
                Whole(std::min(vTop, vBottom) * th, src.y) &&
                Whole(std::max(vTop, vBottom) * th, sy1) && sx1 > src.x && sy1 > src.y) {
                src.w = sx1 - src.x;
                src.h = sy1 - src.y;
                const SDL_FRect d{std::min(p[0].x, p[2].x), std::min(p[0].y, p[1].y),
                                  std::fabs(p[2].x - p[0].x), std::fabs(p[1].y - p[0].y)};
                SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
                SDL_SetTextureAlphaMod(tex, color.a);
                const int flip = (uLeft > uRight ? SDL_FLIP_HORIZONTAL : 0) |
                                 (vTop > vBottom ? SDL_FLIP_VERTICAL : 0);
                if (flip) {
                    SDL_RenderCopyExF(_target, tex, &src, &d, 0, nullptr,
                                      static_cast<SDL_RendererFlip>(flip));
                } else {
                    SDL_RenderCopyF(_target, tex, &src, &d);
                }
                continue;
            }
        }
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {p[i], color, {q.uv[i].x, q.uv[i].y}};
        if (tex) {
            // The vertices carry the tint here, so what an earlier copy of this texture set is put
            // back to white.
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
        }
        SDL_RenderGeometry(_target, tex, v, 4, indices, 6);
    }
    SDL_RenderSetClipRect(_target, nullptr);
    // Frames can be far apart when little moves, so freed textures are let go every frame.
    DropUnused();
    // A conversion buffer as large as the largest picture is not kept between uploads.
    if (_scratch.capacity() > kKeepScratchPixels) {
        // Clearing alone would keep the memory. A converted 512 by 512 picture leaves 262,144
        // entries, over the limit, and is released.
        _scratch.clear();
        _scratch.shrink_to_fit();
    }
}

}  // namespace engine::sdl
