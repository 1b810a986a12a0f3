/*
 * Paints the poker sprites in code. A drawing function opens a named sheet, lays shapes on it from
 * back to front and turns it into a sprite; Build collects the results into one PokerArt that Get
 * keeps. The logo takes a separate route through the art cache, and Build fetches it the same way,
 * so the tile and the full set share one cache entry.
 */
#include "games/betting/poker/poker_art.h"

#include <string>

#include "card_kit/card_art.h"
#include "engine/art_cache.h"
#include "shell/art/art_kit.h"

namespace Poker {
namespace {

using namespace Commons::ArtKit;
using Tex = Commons::ArtSheet;

// A round token with a rim and a letter.
engine::SpritePtr Token(const std::string& name, const std::string& letter, Color light, Color dark,
                        Color ink) {
    // A disc of radius 42 about the centre (48, 48) leaves 6 units on each side of the 96 unit
    // sheet for the shadow.
    constexpr int kS = 96;
    Tex x(kS, kS, name);
    x.p.Shadow(paint::Circle({48, 50}, 42), Color::Black().WithAlpha(0.45f), 4, {0, 3});
    x.p.Fill(paint::Circle({48, 48}, 42), Paint::Radial({40, 36}, 60, light, dark));
    x.p.Fill(paint::Ring({48, 48}, 36, 3), Color::White().WithAlpha(0.7f));
    x.p.FitText(letter, {22, 20, 52, 56}, ink, true);
    return paint::ToSprite(name, x.t);
}

// A casino chip: a disc with six edge inserts.
void DrawChip(paint::Painter& p, Vec2 c, float r, Color body) {
    p.Shadow(paint::Circle(c, r), Color::Black().WithAlpha(0.4f), 4, {0, 3});
    p.Fill(paint::Circle(c, r), body);
    for (int k = 0; k < 6; ++k) {
        // The insert is centred on the chip's vertical axis and starts at the rim: with r 42 about
        // (48, 48) it is 11.76 wide and runs from y 6 to 18.6. Turning it about the centre by 0,
        // 60, up to 300 degrees places all six.
        const Rect insert{c.x - r * 0.14f, c.y - r, r * 0.28f, r * 0.3f};
        p.Fill(paint::Rotated(paint::Rectangle(insert), c, 60.0f * static_cast<float>(k)),
               Color::White());
    }
    p.Fill(paint::Ring(c, r * 0.62f, r * 0.08f), Color::White().WithAlpha(0.85f));
    p.Fill(paint::Circle(c, r * 0.5f), paint::Shade(body, 0.15f));
}

engine::SpritePtr Chip() {
    Tex x(96, 96, "PokerChip");
    DrawChip(x.p, {48, 48}, 42, Hex(0xc8323a));
    return paint::ToSprite("PokerChip", x.t);
}

engine::SpritePtr Segment() {
    Tex x(48, 64, "PokerSegment");
    x.p.Fill(paint::RoundRect({2, 2, 44, 60}, 8), Color::White());
    return paint::ToSprite("PokerSegment", x.t);
}

engine::SpritePtr Slot() {
    const Commons::CardArt& cards = Commons::CardArt::Get();
    // The size comes from the card art, so the outline keeps the proportions of the cards laid on
    // it.
    return shapes::CardSlot("PokerSlot", static_cast<int>(cards.cardWidth),
                            static_cast<int>(cards.cardHeight), 3, Color::Black().WithAlpha(0.18f),
                            Color::White().WithAlpha(0.35f));
}

engine::SpritePtr Logo() {
    Tex x(logo::kLogoSize, logo::kLogoSize, "PokerLogo");
    logo::DrawBadge(x.p, Hex(0x2a7bd1), Hex(0x0b2a55));
    // Two aces fanned over a stack of chips: the hand everyone hopes for.
    logo::DrawCard(x.p, logo::SuitCard({98, 104}, {50, 70}, -13, 0, 52).Corner("A", Vec2{18, 22}));
    logo::DrawCard(x.p, logo::SuitCard({158, 100}, {50, 70}, 11, 1, 52).Corner("A", Vec2{18, 22}));
    DrawChip(x.p, {64, 196}, 30, Hex(0x1f8a52));
    DrawChip(x.p, {192, 196}, 30, Hex(0xc8323a));
    // The dark plate spans x 92 to 164, while the chips end at 94 and begin again at 162. Painted
    // after them, it covers their inner edges and keeps the word readable.
    x.p.Fill(paint::RoundRect({92, 180, 72, 44}, 20), Color::Black().WithAlpha(0.5f));
    x.p.FitText("POKER", {96, 184, 64, 36}, Hex(0xffe27a), true);
    return paint::ToSprite("PokerLogo", x.t);
}

PokerArt Build() {
    PokerArt a;
    a.logo = PokerArt::TileLogo();
    a.dealerBadge = Token("PokerDealer", "D", Hex(0xffffff), Hex(0xc9ccd3), Hex(0x1d1d24));
    a.bigBlindBadge = Token("PokerBigBlind", "B", Hex(0xffd65a), Hex(0xd68a12), Hex(0x3a2608));
    a.smallBlindBadge = Token("PokerSmallBlind", "S", Hex(0x7fd6ff), Hex(0x2a86c9), Hex(0x0b2a45));
    a.chip = Chip();
    a.segment = Segment();
    a.slot = Slot();
    return a;
}

}  // namespace

engine::SpritePtr PokerArt::TileLogo() {
    return engine::ArtCache::Sprite("PokerArt.logo", Logo);
}

const PokerArt& PokerArt::Get() {
    // A local static is built on the first call and kept until the program ends, so later calls
    // draw nothing.
    static const PokerArt art = Build();
    return art;
}

}  // namespace Poker
