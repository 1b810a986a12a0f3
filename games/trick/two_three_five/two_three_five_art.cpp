/*
 * Draws the table's three sprites on the first call to Get and hands out that same set afterwards.
 * Build gathers them from the logo, a shared pill shape and the tile drawn here.
 */
#include "games/trick/two_three_five/two_three_five_art.h"

#include "shell/art/art_kit.h"

namespace TwoThreeFive {
namespace {

using namespace Commons::ArtKit;
using Tex = Commons::ArtSheet;

// Three cards fanned, marked 2, 3 and 5: the three targets.
engine::SpritePtr Logo() {
    return logo::DrawThreeCardLogo("TwoThreeFiveLogo", Hex(0x2f9a5a), Hex(0x0c3d22),
                                   {{{0, "2"}, {1, "3"}, {3, "5"}}}, "2-3-5", {50, 182, 156, 54});
}

engine::SpritePtr Tile() {
    Tex x(96, 128, "TwoThreeFiveTile");
    x.p.Shadow(paint::RoundRect({6, 6, 84, 116}, 14), Color::Black().WithAlpha(0.35f), 4, {0, 3});
    x.p.Fill(paint::RoundRect({6, 6, 84, 116}, 14), Color::White());
    // The border of 24 exceeds the 6 margin plus the 14 corner radius, so stretching the tile
    // leaves its rounded corners in shape.
    return paint::ToSlicedSprite("TwoThreeFiveTile", x.t, 24);
}

TwoThreeFiveArt Build() {
    TwoThreeFiveArt a;
    a.logo = Logo();
    a.pill = shapes::Pill("TwoThreeFivePill");
    a.tile = Tile();
    return a;
}

}  // namespace

const TwoThreeFiveArt& TwoThreeFiveArt::Get() {
    static const TwoThreeFiveArt art = Build();
    return art;
}

}  // namespace TwoThreeFive
