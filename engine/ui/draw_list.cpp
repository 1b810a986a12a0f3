#include "engine/ui/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/object.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/particles.h"
#include "engine/ui/ui_walk.h"

namespace engine {

struct DrawList::Target {
    Affine m;  // the object's space to screen pixels (at the canvas plane, for a perspective)
    // A perspective camera projects each corner from the world matrix instead.
    const Camera* perspective = nullptr;
    Affine world;
    Rect rect;
    float alpha = 1;
    int clip = -1;
    Rect visible;  // screen area a quad must touch to be worth drawing
    float canvasScale = 1;
};

namespace {

constexpr float kInvisible = 1.0f / 512;

// Whether the matrix lays everything on one line of the screen or one point (a card's face
// scaled to nothing while its back shows): its two screen rows are parallel. Exact zeros only,
// so a nearly flat matrix is never taken for a flat one.
bool Flat(const Affine& m) {
    const float(&a)[3] = m.m[0];
    const float(&b)[3] = m.m[1];
    return a[1] * b[2] - a[2] * b[1] == 0 && a[2] * b[0] - a[0] * b[2] == 0 &&
           a[0] * b[1] - a[1] * b[0] == 0;
}

Vec2 Apply(const Affine& m, Vec2 p) {
    return {m.m[0][0] * p.x + m.m[0][1] * p.y + m.t.x, m.m[1][0] * p.x + m.m[1][1] * p.y + m.t.y};
}

// A sprite's fraction (u right, v up, 0..1 over the sprite) as a fraction of its texture.
Vec2 SpriteUV(const Sprite& s, float u, float v) {
    const float tw = static_cast<float>(s.texture->width());
    const float th = static_cast<float>(s.texture->height());
    return {(s.rect.x + u * s.rect.width) / tw, (s.rect.y + (1 - v) * s.rect.height) / th};
}

void PushQuad(std::vector<DrawQuad>& out, const DrawList::Target& t, const TexturePtr& tex,
              const Vec2 p[4], const Vec2 uv[4], Color c) {
    DrawQuad q;
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        q.corner[i] =
            t.perspective
                ? t.perspective->WorldToScreenPoint(t.world.Apply({p[i].x, p[i].y, 0})).xy()
                : Apply(t.m, p[i]);
        if (i == 0) {
            x0 = x1 = q.corner[0].x;
            y0 = y1 = q.corner[0].y;
        } else {
            x0 = std::min(x0, q.corner[i].x);
            x1 = std::max(x1, q.corner[i].x);
            y0 = std::min(y0, q.corner[i].y);
            y1 = std::max(y1, q.corner[i].y);
        }
        q.uv[i] = uv[i];
    }
    if (x1 <= t.visible.xMin() || x0 >= t.visible.xMax() || y1 <= t.visible.yMin() ||
        y0 >= t.visible.yMax()) {
        return;
    }
    q.texture = tex;
    q.color = c;
    q.clip = t.clip;
    out.push_back(std::move(q));
}

// uvMin and uvMax are the texture fractions at the rectangle's bottom-left and top-right.
void PushRect(std::vector<DrawQuad>& out, const DrawList::Target& t, const TexturePtr& tex,
              const Rect& r, Vec2 uvMin, Vec2 uvMax, Color c) {
    const Vec2 p[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    const Vec2 uv[4] = {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}};
    PushQuad(out, t, tex, p, uv, c);
}

void PushSpriteRect(std::vector<DrawQuad>& out, const DrawList::Target& t, const Sprite& s,
                    const Rect& r, float u0, float v0, float u1, float v1, Color c) {
    if (r.width <= 0 || r.height <= 0) return;
    PushRect(out, t, s.texture, r, SpriteUV(s, u0, v0), SpriteUV(s, u1, v1), c);
}

Rect FitAspect(const Rect& r, Vec2 size) {
    if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float s = std::min(r.width / size.x, r.height / size.y);
    const Vec2 fit = size * s;
    const Vec2 c = r.center();
    return {c.x - fit.x / 2, c.y - fit.y / 2, fit.x, fit.y};
}

// The pieces of a texture scrolled by offset inside r: where the scrolled texture wraps
// around, the rectangle splits, so no renderer has to repeat textures.
void PushScrolled(std::vector<DrawQuad>& out, const DrawList::Target& t, const Sprite& s,
                  const Rect& r, Vec2 offset, Color c) {
    const float ou = offset.x - std::floor(offset.x);
    const float ov = offset.y - std::floor(offset.y);
    struct Span {
        float from, to, uvFrom, uvTo;
    };
    Span xs[2] = {{0, 1 - ou, ou, 1}, {1 - ou, 1, 0, ou}};
    Span ys[2] = {{0, 1 - ov, ov, 1}, {1 - ov, 1, 0, ov}};
    for (const Span& y : ys) {
        if (y.to - y.from <= 0) continue;
        for (const Span& x : xs) {
            if (x.to - x.from <= 0) continue;
            const Rect piece{r.x + x.from * r.width, r.y + y.from * r.height,
                             (x.to - x.from) * r.width, (y.to - y.from) * r.height};
            PushSpriteRect(out, t, s, piece, x.uvFrom, y.uvFrom, x.uvTo, y.uvTo, c);
        }
    }
}

void PushSliced(std::vector<DrawQuad>& out, const DrawList::Target& t, const Sprite& s,
                const Rect& r, Color c) {
    const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1;
    float left = s.border[0].x / ppu, bottom = s.border[0].y / ppu;
    float right = s.border[1].x / ppu, top = s.border[1].y / ppu;
    // Borders wider than the rectangle shrink together rather than overlap.
    if (left + right > r.width && left + right > 0) {
        const float f = r.width / (left + right);
        left *= f;
        right *= f;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float f = r.height / (bottom + top);
        bottom *= f;
        top *= f;
    }
    const float sw = s.rect.width > 0 ? s.rect.width : 1;
    const float sh = s.rect.height > 0 ? s.rect.height : 1;
    float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    float us[4] = {0, s.border[0].x / sw, 1 - s.border[1].x / sw, 1};
    float vs[4] = {0, s.border[0].y / sh, 1 - s.border[1].y / sh, 1};
    // Along an axis where the rectangle has the sprite's own size, the three pieces map the
    // sprite linearly: one piece draws the same with a third of the quads (a card's parts).
    auto unstretched = [](float shown, float own) {
        return std::fabs(shown - own) <= 1e-3f * std::max(1.0f, own);
    };
    int columns = 3, rows = 3;
    if (unstretched(r.width, sw / ppu)) {
        xs[1] = xs[3];
        us[1] = us[3];
        columns = 1;
    }
    if (unstretched(r.height, sh / ppu)) {
        ys[1] = ys[3];
        vs[1] = vs[3];
        rows = 1;
    }
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            const Rect piece{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            PushSpriteRect(out, t, s, piece, us[i], vs[j], us[i + 1], vs[j + 1], c);
        }
    }
}

// A point on the edge of the unit square, seen from its centre at an angle measured clockwise
// from straight up.
Vec2 EdgePoint(float degrees) {
    const float a = degrees * kDeg2Rad;
    const Vec2 d{std::sin(a), std::cos(a)};
    const float k = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return {0.5f + d.x * k, 0.5f + d.y * k};
}

// A pie from twelve o'clock, as a fan of triangles from the centre.
void PushRadial(std::vector<DrawQuad>& out, const DrawList::Target& t, const Sprite* s,
                const TexturePtr& tex, const Rect& r, float amount, bool clockwise, Color c) {
    const float sweep = amount * 360;
    Vec2 pts[7];
    int n = 0;
    pts[n++] = EdgePoint(0);
    for (float corner = 45; corner < sweep && n < 6; corner += 90) pts[n++] = EdgePoint(corner);
    pts[n++] = EdgePoint(sweep);
    auto local = [&](Vec2 f) {
        if (!clockwise) f.x = 1 - f.x;
        return Vec2{r.x + f.x * r.width, r.y + f.y * r.height};
    };
    auto uvOf = [&](Vec2 f) {
        if (!clockwise) f.x = 1 - f.x;
        return s ? SpriteUV(*s, f.x, f.y) : Vec2{0, 0};
    };
    const Vec2 centre{0.5f, 0.5f};
    for (int i = 0; i + 1 < n; ++i) {
        const Vec2 p[4] = {local(centre), local(pts[i]), local(pts[i + 1]), local(pts[i + 1])};
        const Vec2 uv[4] = {uvOf(centre), uvOf(pts[i]), uvOf(pts[i + 1]), uvOf(pts[i + 1])};
        PushQuad(out, t, tex, p, uv, c);
    }
}

// Text is rasterised at its size on the screen, so it stays crisp at any canvas scale.
TextRequest RequestFor(const Text& text, float scale, float width) {
    TextRequest req;
    req.text = text.text;
    req.bold = text.bold;
    req.alignment = text.alignment;
    req.lineSpacing = text.lineSpacing;
    req.wrapWidth = text.wrap ? std::max(1.0f, width * scale) : 0;
    req.pixelSize = text.fontSize * scale;
    return req;
}

}  // namespace

void DrawList::Clear() {
    quads.clear();
    clips.clear();
}

void DrawList::Build() {
    Clear();
    ++_fitsFrame;
    for (Canvas* c : RootCanvasesInDrawOrder()) AddCanvas(*c);
    std::erase_if(_fits, [this](const auto& e) { return e.second.seen != _fitsFrame; });
    std::erase_if(_rendered, [this](const auto& e) { return e.second.seen != _fitsFrame; });
}

void DrawList::AddCanvas(Canvas& canvas) {
    const Rect screen{0, 0, static_cast<float>(Screen::width()),
                      static_cast<float>(Screen::height())};
    // Through a camera the canvas still covers its own screen pixels, so its text keeps the
    // size it would have without one.
    const Camera* cam = canvas.camera();
    const float scale = cam ? canvas.scaleFactor() : std::fabs(canvas.transform().localScale.x);
    const Affine view = cam ? cam->WorldToScreenMatrix(canvas.planeDistance) : Affine{};
    const Camera* perspective = cam && !cam->orthographic ? cam : nullptr;
    Rect lastClip;
    WalkCanvas(canvas, [&](SceneObject& o, const UiState& s) {
        if (s.clipped && (s.clip.width <= 0 || s.clip.height <= 0)) return false;
        const Affine m = cam ? view * s.world : s.world;
        // Flat, the object shows nothing and nor does anything under it: a child's screen rows
        // are its own times the child's matrix. Through a perspective the corners are
        // projected one by one instead, so there it is left to the area test below.
        if (!perspective && Flat(m)) return false;
        if (!o.MayHold(kinds::kImage | kinds::kText | kinds::kParticleBurst)) return true;
        const Image* image = nullptr;
        const Text* text = nullptr;
        const ParticleBurst* burst = nullptr;
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            if (c->IsKind(kinds::kImage)) {
                image = static_cast<const Image*>(c.get());
            } else if (c->IsKind(kinds::kText)) {
                text = static_cast<const Text*>(c.get());
            } else if (c->IsKind(kinds::kParticleBurst)) {
                burst = static_cast<const ParticleBurst*>(c.get());
            }
        }
        if (!image && !text && !(burst && burst->isPlaying())) return true;
        if (s.alpha <= kInvisible) return true;  // a child group may ignore this alpha

        Target t;
        t.world = s.world;
        t.rect = s.rect;
        t.m = m;
        t.perspective = perspective;
        // Turned edge-on or scaled to nothing (a card half-way through a flip): under a
        // hundredth of a pixel of area.
        const float det = t.m.m[0][0] * t.m.m[1][1] - t.m.m[0][1] * t.m.m[1][0];
        if (std::fabs(det) * std::max(1.0f, t.rect.width * t.rect.height) < 1e-2f) return true;
        t.alpha = s.alpha;
        t.canvasScale = scale > 0 ? scale : 1;
        t.visible = screen;
        if (s.clipped) {
            if (clips.empty() || !(lastClip == s.clip)) {
                clips.push_back(s.clip);
                lastClip = s.clip;
            }
            t.clip = static_cast<int>(clips.size()) - 1;
            t.visible = Intersect(screen, s.clip);
        }
        if (image) AddImage(*image, t);
        if (text) AddText(*text, t);
        if (burst) AddParticles(*burst, t);
        return true;
    });
}

void DrawList::AddImage(const Image& image, const Target& t) {
    const Color c = image.color.WithAlpha(image.color.a * t.alpha);
    if (c.a <= kInvisible) return;
    const Sprite* s = image.sprite && image.sprite->texture ? image.sprite.get() : nullptr;
    const TexturePtr none;
    const Rect& r = t.rect;
    switch (image.type) {
        case ImageType::Sliced:
            if (s && (s->border[0] != Vec2{} || s->border[1] != Vec2{})) {
                PushSliced(quads, t, *s, r, c);
                return;
            }
            break;
        case ImageType::Filled: {
            const float a = mathf::Clamp01(image.fillAmount);
            if (a <= 0) return;
            if (a >= 1) break;
            if (image.fillMethod == FillMethod::Radial360) {
                PushRadial(quads, t, s, s ? s->texture : none, r, a, image.fillClockwise, c);
            } else if (image.fillMethod == FillMethod::Horizontal) {
                const Rect part{r.x, r.y, r.width * a, r.height};
                if (s) {
                    PushSpriteRect(quads, t, *s, part, 0, 0, a, 1, c);
                } else {
                    PushRect(quads, t, none, part, {}, {}, c);
                }
            } else {
                const Rect part{r.x, r.y, r.width, r.height * a};
                if (s) {
                    PushSpriteRect(quads, t, *s, part, 0, 0, 1, a, c);
                } else {
                    PushRect(quads, t, none, part, {}, {}, c);
                }
            }
            return;
        }
        case ImageType::Simple:
            break;
    }
    if (!s) {
        PushRect(quads, t, none, r, {}, {}, c);
        return;
    }
    const Rect shown =
        image.preserveAspect && image.type == ImageType::Simple ? FitAspect(r, s->size()) : r;
    if (image.uvOffset != Vec2{}) {
        PushScrolled(quads, t, *s, shown, image.uvOffset, c);
    } else {
        PushSpriteRect(quads, t, *s, shown, 0, 0, 1, 1, c);
    }
}

float DrawList::FittedFontSize(const Text& text, float scale, Vec2 box) {
    // Asked every frame for every such text: the key is compared in place before it is copied.
    auto it = _fits.find(&text);
    if (it != _fits.end()) {
        const FitKey& k = it->second.key;
        if (k.fontSize == text.fontSize && k.minSize == text.minSize && k.scale == scale &&
            k.width == box.x && k.height == box.y && k.bold == text.bold && k.wrap == text.wrap &&
            k.text == text.text) {
            it->second.seen = _fitsFrame;
            return it->second.size;
        }
    }
    FitKey key{text.text, text.fontSize, text.minSize, scale, box.x, box.y, text.bold, text.wrap};
    FontRasterizer* fonts = Fonts::Get();
    TextRequest req = RequestFor(text, scale, box.x);
    auto fits = [&](float size) {
        req.pixelSize = size * scale;
        const Vec2 m = fonts->Measure(req);
        return m.x <= box.x * scale + 0.5f && m.y <= box.y * scale + 0.5f;
    };
    const float top = text.fontSize;
    const float bottom = std::min(text.minSize, top);
    float best = bottom;
    if (fits(top)) {
        best = top;
    } else {
        // The largest whole size that fits; sizes are whole pixels in the rasterizer anyway.
        int lo = static_cast<int>(std::ceil(bottom)), hi = static_cast<int>(std::floor(top));
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            if (fits(static_cast<float>(mid))) {
                best = static_cast<float>(mid);
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    _fits[&text] = {std::move(key), best, _fitsFrame};
    return best;
}

TexturePtr DrawList::RenderedText(const Text& text, FontRasterizer* fonts, float scale, float width,
                                  float pixelSize) {
    // Compared in place, as RequestFor would make the request, before anything is copied.
    const float wrapWidth = text.wrap ? std::max(1.0f, width * scale) : 0;
    auto it = _rendered.find(&text);
    if (it != _rendered.end()) {
        const TextRequest& k = it->second.request;
        if (it->second.fonts == fonts && k.pixelSize == pixelSize && k.wrapWidth == wrapWidth &&
            k.bold == text.bold && k.alignment == text.alignment &&
            k.lineSpacing == text.lineSpacing && k.text == text.text) {
            it->second.seen = _fitsFrame;
            return it->second.texture;
        }
    }
    TextRequest req = RequestFor(text, scale, width);
    req.pixelSize = pixelSize;
    TexturePtr tex = fonts->Render(req);
    if (tex) {
        _rendered[&text] = {std::move(req), fonts, tex, _fitsFrame};
    } else if (it != _rendered.end()) {
        _rendered.erase(it);
    }
    return tex;
}

void DrawList::AddText(const Text& text, const Target& t) {
    if (text.text.empty()) return;
    FontRasterizer* fonts = Fonts::Get();
    if (!fonts) return;
    const Color c = text.color.WithAlpha(text.color.a * t.alpha);
    const Color outline = text.outlineColor.WithAlpha(text.outlineColor.a * t.alpha);
    const bool withOutline = text.outlineWidth > 0 && outline.a > kInvisible;
    if (c.a <= kInvisible && !withOutline) return;

    const float s = t.canvasScale;
    const Rect& r = t.rect;
    const float pixelSize = (text.autoSize ? FittedFontSize(text, s, r.size()) : text.fontSize) * s;
    TexturePtr tex = RenderedText(text, fonts, s, r.width, pixelSize);
    if (!tex) return;
    const float w = static_cast<float>(tex->width()) / s;
    const float h = static_cast<float>(tex->height()) / s;

    float x = r.center().x - w / 2, y = r.center().y - h / 2;
    switch (text.alignment) {
        case TextAlign::TopLeft:
        case TextAlign::Left:
        case TextAlign::BottomLeft:
            x = r.xMin();
            break;
        case TextAlign::TopRight:
        case TextAlign::Right:
        case TextAlign::BottomRight:
            x = r.xMax() - w;
            break;
        default:
            break;
    }
    switch (text.alignment) {
        case TextAlign::TopLeft:
        case TextAlign::Top:
        case TextAlign::TopRight:
            y = r.yMax() - h;
            break;
        case TextAlign::BottomLeft:
        case TextAlign::Bottom:
        case TextAlign::BottomRight:
            y = r.yMin();
            break;
        default:
            break;
    }
    // Upright text lands on whole pixels so each texel meets one pixel.
    const Affine& m = t.m;
    if (!t.perspective && m.m[0][1] == 0 && m.m[1][0] == 0 && m.m[0][0] > 0 && m.m[1][1] > 0) {
        const Vec2 at = Apply(m, {x, y});
        x += (std::round(at.x) - at.x) / m.m[0][0];
        y += (std::round(at.y) - at.y) / m.m[1][1];
    }
    const Rect box{x, y, w, h};
    const Vec2 uvMin{0, 1}, uvMax{1, 0};
    if (withOutline) {
        const float d = text.outlineWidth;
        const Vec2 dirs[8] = {{-d, 0}, {d, 0}, {0, -d}, {0, d}, {-d, -d}, {-d, d}, {d, -d}, {d, d}};
        for (const Vec2& o : dirs) {
            PushRect(quads, t, tex, {box.x + o.x, box.y + o.y, w, h}, uvMin, uvMax, outline);
        }
    }
    if (c.a > kInvisible) PushRect(quads, t, tex, box, uvMin, uvMax, c);
}

void DrawList::AddParticles(const ParticleBurst& burst, const Target& t) {
    const Sprite* s = burst.sprite && burst.sprite->texture ? burst.sprite.get() : nullptr;
    const TexturePtr tex = s ? s->texture : TexturePtr{};
    const Vec2 uvMin = s ? SpriteUV(*s, 0, 0) : Vec2{}, uvMax = s ? SpriteUV(*s, 1, 1) : Vec2{};
    const Vec2 uv[4] = {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}};
    const float hx = burst.pieceSize.x / 2, hy = burst.pieceSize.y / 2;
    for (const ParticleBurst::Particle& p : burst.particles()) {
        Color c = burst.ColorOf(p);
        c.a *= t.alpha;
        if (c.a <= kInvisible) continue;
        const float a = p.angle * kDeg2Rad;
        const Vec2 ax{std::cos(a), std::sin(a)}, ay{-ax.y, ax.x};
        const Vec2 corners[4] = {p.position - ax * hx - ay * hy, p.position - ax * hx + ay * hy,
                                 p.position + ax * hx + ay * hy, p.position + ax * hx - ay * hy};
        PushQuad(quads, t, tex, corners, uv, c);
    }
}

}  // namespace engine
