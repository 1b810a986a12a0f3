/*
 * Paints the chip, bet pill, banner and logo, and hands them out through one shared BlackjackArt.
 * Get fills that struct on its first call, asking the art cache for each picture by key and giving
 * it the function that draws it. The draw functions paint from back to front, so the order of
 * their calls decides what covers what. The pill and the banner are made as sliced sprites, whose
 * borders must enclose the rounded corners.
 */
#include "games/betting/blackjack/blackjack_art.h"

#include <cmath>
#include <numbers>
#include <string>

#include "card_kit/card_art.h"
#include "engine/art_cache.h"
#include "shell/art/art_kit.h"

namespace Blackjack {
namespace {

using namespace Commons::ArtKit;

engine::SpritePtr DrawChip() {
    constexpr int kS = 160;
    auto t = paint::NewTexture(kS, kS, "BlackjackChip");
    paint::Painter p(*t);
    const Vec2 c{kS / 2.0f, kS / 2.0f};
    // The chip's radius of 72 around the centre at 80 leaves 8 pixels on each side, which gives
    // the shadow room inside the texture.
    p.Shadow(paint::Circle(c, 72), Color::Black().WithAlpha(0.45f), 5, {0, 4});
    p.Fill(paint::Circle(c, 72), Paint::Radial(c, 80, Hex(0xf4f4f4), Hex(0xc8c8c8)));
    // Six white stripes on the edge, on a chip drawn light grey so the tint keeps them bright.
    for (int i = 0; i < 6; ++i) {
        // Each stripe is 22 degrees wide around a multiple of 60, leaving 38 degrees of grey
        // between two: stripe 1 runs from 49 to 71.
        const float a = static_cast<float>(i) * 60.0f;
        p.Fill(paint::Arc(c, 62, a - 11, a + 11, 18), Color::White());
    }
    p.Fill(paint::Ring(c, 50, 3), Color::White().WithAlpha(0.9f));
    p.Fill(paint::Circle(c, 46), Paint::Radial(c, 50, Hex(0xe2e2e2), Hex(0xbdbdbd)));
    p.Fill(paint::Ring(c, 71, 2.5f), Hex(0x8a8a8a));
    return paint::ToSprite("BlackjackChip", t);
}

engine::SpritePtr DrawBetPill() {
    auto t = paint::NewTexture(96, 96, "BlackjackBetPill");
    paint::Painter p(*t);
    const Rect r{4, 4, 88, 88};
    p.Fill(paint::RoundRect(r, 40), Hex(0x14181f, 0.88f));
    p.Fill(paint::Outline(paint::RoundRect(r, 40), 3), Hex(0xf2c14e));
    // The corners end at 4 + 40 = 44 pixels, exactly the slice border, so stretching the pill
    // leaves them round. A larger radius needs a larger border.
    return paint::ToSlicedSprite("BlackjackBetPill", t, 44);
}

engine::SpritePtr DrawBanner() {
    auto t = paint::NewTexture(120, 120, "BlackjackBanner");
    paint::Painter p(*t);
    const Rect r{6, 6, 108, 108};
    p.Shadow(paint::RoundRect(r, 34), Color::Black().WithAlpha(0.5f), 5, {0, 3});
    p.Fill(paint::RoundRect(r, 34), paint::Vertical(Hex(0xffffff), Hex(0xd9d9d9), 6, 114));
    p.Fill(paint::Outline(paint::RoundRect(paint::Grow(r, -7), 28), 3), Hex(0xffe27a));
    // The border of 48 takes in both curves: the outer corner ends at 6 + 34 = 40 and the inset
    // gold line's at 13 + 28 = 41.
    return paint::ToSlicedSprite("BlackjackBanner", t, 48);
}

engine::SpritePtr DrawLogo() {
    auto t = paint::NewTexture(logo::kLogoSize, logo::kLogoSize, "BlackjackLogo");
    paint::Painter p(*t);
    logo::DrawBadge(p, Hex(0x1f8a52), Hex(0x0b3f24));
    const Commons::CardArt& art = Commons::CardArt::Get();
    // An ace and a king fanned: the natural, the hand the game is named after.
    auto card = [&](float angle, Vec2 c, const engine::SpritePtr& picture, float pictureSize,
                    const std::string& corner, Color ink) {
        logo::DrawCard(
            p,
            logo::LogoCard(c, {52, 74}, angle, ink).Picture(picture, pictureSize).Corner(corner));
    };
    card(-12, {98, 110}, art.suitSymbols[0], 56, "A", Hex(0x1d1d24));
    // Painted after the ace so that the king overlaps it; the word comes last and lies over both.
    card(12, {158, 106}, art.kings[1], 86, "K", Hex(0xd2232a));
    logo::DrawWord(p, {40, 178, 176, 62}, 28, 0.45f, "21", {70, 182, 116, 54});
    return paint::ToSprite("BlackjackLogo", t);
}

}  // namespace

const BlackjackArt& BlackjackArt::Get() {
    // The static is initialised once, on the first call, and the reference stays valid until the
    // program ends.
    static const BlackjackArt art = [] {
        BlackjackArt a;
        a.chip = engine::ArtCache::Sprite("Blackjack.chip", DrawChip);
        a.betPill = engine::ArtCache::Sprite("Blackjack.betPill", DrawBetPill);
        a.banner = engine::ArtCache::Sprite("Blackjack.banner", DrawBanner);
        a.logo = engine::ArtCache::Sprite("Blackjack.logo", DrawLogo);
        return a;
    }();
    return art;
}

}  // namespace Blackjack
