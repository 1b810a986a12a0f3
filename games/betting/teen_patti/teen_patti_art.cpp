/*
 * Draws the game's pictures with the painter at run time and turns each into a sprite. Get makes
 * the set on first use and keeps it; the logo goes through the art cache so that it can also be
 * fetched alone. DrawChip serves both the chip sprite and the small chip on the logo.
 */
#include "games/betting/teen_patti/teen_patti_art.h"

#include <cmath>
#include <string>

#include "card_kit/card_art.h"
#include "engine/art_cache.h"
#include "shell/art/art_kit.h"

namespace TeenPatti {
namespace {

using namespace Commons::ArtKit;
using Tex = Commons::ArtSheet;

// A casino chip: a coloured disc with white edge marks and a light centre.
void DrawChip(paint::Painter& p, Vec2 c, float r, Color body) {
    p.Shadow(paint::Circle(c, r), Color::Black().WithAlpha(0.45f), r * 0.12f, {0, r * 0.08f});
    p.Fill(paint::Circle(c, r), body);
    // Eight marks, 45 degrees apart, with centres at 0.8 r and a radius of 0.13 r: they span 0.67
    // r to 0.93 r, between the light centre and the rim.
    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * 3.14159265f / 4;
        const Vec2 at{c.x + std::cos(a) * r * 0.8f, c.y + std::sin(a) * r * 0.8f};
        p.Fill(paint::Circle(at, r * 0.13f), Color::White());
    }
    p.Fill(paint::Circle(c, r * 0.58f), Color::White().WithAlpha(0.92f));
    // The body colour goes back over the light disc, leaving a ring from 0.48 r to 0.58 r.
    p.Fill(paint::Circle(c, r * 0.48f), body);
}

engine::SpritePtr Chip() {
    Tex x(96, 96, "TeenPattiChip");
    DrawChip(x.p, {48, 46}, 40, Hex(0xd22f2f));
    return paint::ToSprite("TeenPattiChip", x.t);
}

engine::SpritePtr WinnerBadge() {
    Tex x(320, 96, "TeenPattiWinner");
    // A radius of 44 is half the height of 88, which makes the ends full half circles.
    x.p.Fill(paint::RoundRect({4, 4, 312, 88}, 44),
             paint::Vertical(Hex(0xffe27a), Hex(0xd68a12), 4, 92));
    x.p.Fill(paint::Outline(paint::RoundRect({4, 4, 312, 88}, 44), 4), Hex(0x7a4a08));
    x.p.FitText("WINNER", {40, 16, 240, 64}, Hex(0x4a2a00), true);
    return paint::ToSprite("TeenPattiWinner", x.t);
}

engine::SpritePtr PotPlate() {
    Tex x(96, 96, "TeenPattiPotPlate");
    x.p.Fill(paint::RoundRect({2, 2, 92, 92}, 40), Color::Black().WithAlpha(0.55f));
    x.p.Fill(paint::Outline(paint::RoundRect({2, 2, 92, 92}, 40), 3), Hex(0xf2c14e));
    return paint::ToSprite("TeenPattiPotPlate", x.t);
}

engine::SpritePtr Logo() {
    Tex x(logo::kLogoSize, logo::kLogoSize, "TeenPattiLogo");
    logo::DrawBadge(x.p, Hex(0x8a1f3a), Hex(0x3a0b1a));
    // Three aces fanned: the best hand of the game, a trail. Each shows its corner; the front
    // one its large suit too.
    const Commons::CardArt& art = Commons::CardArt::Get();
    const float angles[3] = {-20, 0, 20};
    const int suits[3] = {0, 1, 2};
    const Color inks[3] = {Hex(0x1d1d24), Hex(0xd2232a), Hex(0x1d1d24)};
    // Puts a sprite on the logo at a given width. The point is turned about the pivot by the
    // card's angle, so the suit stays in its place on the tilted card. A missing sprite or texture
    // is skipped and the card keeps its letter.
    auto stamp = [&](const engine::SpritePtr& sprite, Vec2 at, float size, float angle,
                     Vec2 pivot) {
        if (!sprite || !sprite->texture) return;
        paint::Stamp how;
        how.center = paint::Transform2::Rotate(pivot, angle).Apply(at);
        const float k = size / static_cast<float>(sprite->texture->width());
        how.scale = {k, k};
        how.rotationDegrees = angle;
        paint::StampTexture(*x.t, *sprite->texture, how);
    };
    // Back to front: cards 92 wide stand 62 apart, so each covers part of the one before and only
    // the last has its face free for a large suit.
    for (int i = 0; i < 3; ++i) {
        const Vec2 c{66.0f + 62.0f * static_cast<float>(i), 106.0f - (i == 1 ? 10.0f : 0.0f)};
        logo::DrawCard(x.p, logo::LogoCard(c, {46, 64}, angles[i], inks[i], 9)
                                .Corner("A", Vec2{18, 20}, {4, 2, 32, 36}));
        const Rect r{c.x - 46, c.y - 64, 92, 128};
        const auto& symbol = art.suitSymbols[static_cast<std::size_t>(suits[i])];
        stamp(symbol, {r.x + 18, r.y + 48}, 20, angles[i], c);
        if (i == 2) stamp(symbol, {c.x + 6, c.y + 14}, 46, angles[i], c);
    }
    DrawChip(x.p, {214, 40}, 22, Hex(0x1f8a52));
    logo::DrawWord(x.p, {20, 184, 216, 56}, 26, 0.5f, "TEEN PATTI", {32, 190, 192, 44});
    return paint::ToSprite("TeenPattiLogo", x.t);
}

}  // namespace

engine::SpritePtr TeenPattiArt::TileLogo() {
    return engine::ArtCache::Sprite("TeenPattiArt.logo", Logo);
}

const TeenPattiArt& TeenPattiArt::Get() {
    // A local static: made on the first call and once only, even with several threads.
    static const TeenPattiArt art = [] {
        TeenPattiArt a;
        a.logo = TeenPattiArt::TileLogo();
        a.chip = Chip();
        a.winnerBadge = WinnerBadge();
        a.potPlate = PotPlate();
        return a;
    }();
    return art;
}

}  // namespace TeenPatti
