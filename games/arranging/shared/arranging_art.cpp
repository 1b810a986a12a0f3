#include "games/arranging/shared/arranging_art.h"

#include <string>

#include "card_kit/card_art.h"
#include "engine/art_cache.h"
#include "engine/paint.h"
#include "shell/art/ui_art.h"

namespace Arranging {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
namespace paint = engine::paint;
using paint::Hex;
using paint::Paint;
using paint::Vertical;

// Three fanned cards over a round badge, the game's word under them.
engine::SpritePtr Logo(const std::string& name, const std::string& word, Color top, Color bottom,
                       const char* ranks[3], bool redMiddle) {
    constexpr int kS = 256;
    engine::TexturePtr t = paint::NewTexture(kS, kS, name);
    paint::Painter p(*t);
    p.Fill(paint::RoundRect({4, 4, kS - 8.0f, kS - 8.0f}, 36),
           Paint::Radial({128, 110}, 170, top, bottom));
    const Commons::CardArt& art = Commons::CardArt::Get();
    const float angles[3] = {-18, 0, 18};
    const Vec2 centres[3] = {{84, 112}, {128, 100}, {172, 112}};
    for (int k = 0; k < 3; ++k) {
        const Vec2 c = centres[k];
        const Rect r{c.x - 44, c.y - 62, 88, 124};
        const paint::Shape body = paint::Rotated(paint::RoundRect(r, 9), c, angles[k]);
        p.Shadow(body, Color::Black().WithAlpha(0.4f), 5, {0, 4});
        p.Fill(body, Hex(0xfffdf6));
        const Color ink = (k == 1) == redMiddle ? Hex(0xd2232a) : Hex(0x1d1d24);
        p.Fill(paint::Rotated(paint::Outline(paint::RoundRect(r, 9), 2.5f), c, angles[k]), ink);
        const auto& sym = art.suitSymbols[static_cast<std::size_t>(k == 1 ? 1 : 0)];
        if (sym && sym->texture) {
            paint::Stamp how;
            how.center = paint::Transform2::Rotate(c, angles[k]).Apply(Vec2{c.x, c.y + 12});
            const float s = 40.0f / static_cast<float>(std::max(sym->texture->width(), 1));
            how.scale = {s, s};
            how.rotationDegrees = angles[k];
            how.tint = ink;
            paint::StampTexture(*t, *sym->texture, how);
        }
        engine::TexturePtr glyph = paint::NewTexture(40, 40, name + "Rank");
        paint::Painter g(*glyph);
        g.FitText(ranks[k], {2, 2, 36, 36}, ink, true);
        paint::Stamp how;
        how.center = paint::Transform2::Rotate(c, angles[k]).Apply(Vec2{r.x + 16, r.y + 20});
        how.rotationDegrees = angles[k];
        paint::StampTexture(*t, *glyph, how);
    }
    p.Fill(paint::RoundRect({28, 182, 200, 58}, 26), Color::Black().WithAlpha(0.45f));
    p.FitText(word, {40, 186, 176, 50}, Vertical(Hex(0xffe27a), Hex(0xe09a1c), 186, 236), true);
    return paint::ToSprite(name, t);
}

engine::SpritePtr Glow() {
    constexpr int kW = 128, kH = 96;
    engine::TexturePtr t = paint::NewTexture(kW, kH, "ArrangingGlow");
    paint::Painter p(*t);
    p.Fill(paint::RoundRect({8, 8, kW - 16.0f, kH - 16.0f}, 24),
           Paint::Radial({kW / 2.0f, kH / 2.0f}, 70, Hex(0xfff2a8), Hex(0xffc93c).WithAlpha(0)));
    return paint::ToSprite("ArrangingGlow", t);
}

ArrangingArt Build() {
    ArrangingArt a;
    a.hazariLogo = ArrangingArt::HazariTileLogo();
    a.nineCardLogo = ArrangingArt::NineCardTileLogo();
    a.glow = Glow();
    return a;
}

}  // namespace

engine::SpritePtr ArrangingArt::HazariTileLogo() {
    return engine::ArtCache::Sprite("ArrangingArt.hazariLogo", [] {
        const char* hazari[3] = {"A", "K", "Q"};
        return Logo("HazariLogo", "1000", Hex(0x8a2b1f), Hex(0x3f0f0a), hazari, true);
    });
}

engine::SpritePtr ArrangingArt::NineCardTileLogo() {
    return engine::ArtCache::Sprite("ArrangingArt.nineCardLogo", [] {
        const char* nine[3] = {"9", "9", "9"};
        return Logo("NineCardLogo", "9 CARD", Hex(0x1f5c8a), Hex(0x0b2a40), nine, true);
    });
}

const ArrangingArt& ArrangingArt::Get() {
    static const ArrangingArt art = Build();
    return art;
}

}  // namespace Arranging
