#include "games/rummy/gin_rummy/gin_rummy_art.h"

#include <string>

#include "card_kit/card_art.h"
#include "engine/art_cache.h"
#include "engine/paint.h"

namespace GinRummy {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
namespace paint = engine::paint;
using paint::Hex;
using paint::Paint;
using paint::Shape;
using paint::Vertical;

struct Tex {
    engine::TexturePtr t;
    paint::Painter p;
    Tex(int w, int h, const std::string& name) : t(paint::NewTexture(w, h, name)), p(*t) {}
};

engine::SpritePtr Logo() {
    constexpr int kS = 256;
    Tex x(kS, kS, "GinRummyLogo");
    x.p.Fill(paint::RoundRect({4, 4, kS - 8.0f, kS - 8.0f}, 36),
             Paint::Radial({128, 110}, 170, Hex(0x2a6fb0), Hex(0x0d2c52)));
    const Commons::CardArt& art = Commons::CardArt::Get();
    // Three sevens of a set fanned out: what a meld looks like.
    auto card = [&](float angle, Vec2 c, int suit, Color ink) {
        const Rect r{c.x - 46, c.y - 66, 92, 132};
        const Shape body = paint::Rotated(paint::RoundRect(r, 10), c, angle);
        x.p.Shadow(body, Color::Black().WithAlpha(0.4f), 5, {0, 4});
        x.p.Fill(body, Hex(0xfffdf6));
        x.p.Fill(paint::Rotated(paint::Outline(paint::RoundRect(r, 10), 2.5f), c, angle), ink);
        const engine::SpritePtr& symbol = art.suitSymbols[static_cast<std::size_t>(suit)];
        const paint::Transform2 turn = paint::Transform2::Rotate(c, angle);
        if (symbol && symbol->texture) {
            paint::Stamp how;
            how.center = turn.Apply(Vec2{c.x, c.y + 8});
            const float k = 48.0f / static_cast<float>(symbol->texture->width());
            how.scale = {k, k};
            how.rotationDegrees = angle;
            paint::StampTexture(*x.t, *symbol->texture, how);
        }
        Tex glyph(40, 40, "LogoCorner");
        glyph.p.FitText("7", {2, 2, 36, 36}, ink, true);
        paint::Stamp how;
        how.center = turn.Apply(Vec2{r.x + 16, r.y + 20});
        how.rotationDegrees = angle;
        paint::StampTexture(*x.t, *glyph.t, how);
    };
    card(-18, {84, 112}, 0, Hex(0x1d1d24));
    card(0, {128, 100}, 1, Hex(0xd2232a));
    card(18, {172, 112}, 2, Hex(0x1d1d24));
    x.p.Fill(paint::RoundRect({28, 178, 200, 62}, 28), Color::Black().WithAlpha(0.5f));
    x.p.FitText("GIN", {60, 182, 136, 54}, Vertical(Hex(0xffe27a), Hex(0xe09a1c), 182, 236), true);
    return paint::ToSprite("GinRummyLogo", x.t);
}

engine::SpritePtr Pill() {
    Tex x(96, 64, "GinPill");
    x.p.Fill(paint::RoundRect({2, 2, 92, 60}, 30), Color::White());
    return paint::ToSlicedSprite("GinPill", x.t, 32);
}

engine::SpritePtr Arrow() {
    Tex x(96, 96, "GinArrow");
    const Shape arrow =
        paint::Polygon({{34, 6}, {62, 6}, {62, 46}, {84, 46}, {48, 90}, {12, 46}, {34, 46}});
    x.p.Shadow(arrow, Color::Black().WithAlpha(0.4f), 4, {0, 3});
    x.p.Fill(arrow, Color::White());
    return paint::ToSprite("GinArrow", x.t);
}

engine::SpritePtr Slot() {
    Tex x(150, 210, "GinSlot");
    x.p.Fill(paint::RoundRect({3, 3, 144, 204}, 14), Color::White().WithAlpha(0.12f));
    x.p.Fill(paint::Outline(paint::RoundRect({3, 3, 144, 204}, 14), 3),
             Color::White().WithAlpha(0.5f));
    return paint::ToSprite("GinSlot", x.t);
}

GinRummyArt Build() {
    GinRummyArt a;
    a.logo = GinRummyArt::TileLogo();
    a.pill = Pill();
    a.arrow = Arrow();
    a.slot = Slot();
    return a;
}

}  // namespace

engine::SpritePtr GinRummyArt::TileLogo() {
    return engine::ArtCache::Sprite("GinRummyArt.logo", Logo);
}

const GinRummyArt& GinRummyArt::Get() {
    static const GinRummyArt art = Build();
    return art;
}

}  // namespace GinRummy
