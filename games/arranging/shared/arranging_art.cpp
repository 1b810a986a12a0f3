/*
 * Paints the two games' logos and the glow as sprites. Each logo goes through the art cache under
 * its own key, so the lobby and the full set ask for the same entry, while Get gathers all three
 * pictures on its first call.
 */
#include "games/arranging/shared/arranging_art.h"

#include <string>

#include "card_kit/card_art.h"
#include "engine/art_cache.h"
#include "shell/art/art_kit.h"
#include "shell/art/ui_art.h"

namespace Arranging {
namespace {

using namespace Commons::ArtKit;

// Three fanned cards over a round badge, the game's word under them.
engine::SpritePtr Logo(const std::string& name, const std::string& word, Color top, Color bottom,
                       const char* ranks[3], bool redMiddle) {
    engine::TexturePtr t = paint::NewTexture(logo::kLogoSize, logo::kLogoSize, name);
    paint::Painter p(*t);
    logo::DrawBadge(p, top, bottom);
    const Commons::CardArt& art = Commons::CardArt::Get();
    const float angles[3] = {-18, 0, 18};
    const Vec2 centres[3] = {{84, 112}, {128, 100}, {172, 112}};
    for (int k = 0; k < 3; ++k) {
        const Vec2 c = centres[k];
        // Comparing the two flags swaps the colours: with redMiddle set the middle card is red and
        // the outer two dark, otherwise the middle is dark and the outer two red.
        const Color ink = (k == 1) == redMiddle ? Hex(0xd2232a) : Hex(0x1d1d24);
        // The suit in the rank's ink.
        logo::DrawCard(p, logo::LogoCard(c, {44, 62}, angles[k], ink, 9)
                              .Picture(art.suitSymbols[static_cast<std::size_t>(k == 1 ? 1 : 0)],
                                       40, Vec2{c.x, c.y + 12}, ink)
                              .Corner(ranks[k]));
    }
    logo::DrawWord(p, {28, 182, 200, 58}, 26, 0.45f, word, {40, 186, 176, 50});
    return paint::ToSprite(name, t);
}

engine::SpritePtr Glow() {
    constexpr int kW = 128, kH = 96;
    engine::TexturePtr t = paint::NewTexture(kW, kH, "ArrangingGlow");
    paint::Painter p(*t);
    // The shape is inset by 8 pixels. The fade reaches zero at radius 70, just beyond the corners
    // of the 112 × 80 box, which are about 69 from the centre.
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
    // A local static is built once, on the first call, so the returned reference stays valid for
    // later callers.
    static const ArrangingArt art = Build();
    return art;
}

}  // namespace Arranging
