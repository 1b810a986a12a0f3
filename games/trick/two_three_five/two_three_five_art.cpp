#include "games/trick/two_three_five/two_three_five_art.h"

#include "shell/art/art_kit.h"

namespace TwoThreeFive {
namespace {

using namespace Commons::ArtKit;
using Tex = Commons::ArtSheet;

engine::SpritePtr Logo() {
    Tex x(logo::kLogoSize, logo::kLogoSize, "TwoThreeFiveLogo");
    logo::DrawBadge(x.p, Hex(0x2f9a5a), Hex(0x0c3d22));
    // Three cards fanned, marked 2, 3 and 5: the three targets.
    logo::DrawSuitFan(
        x.p, {46, 66}, 48,
        {{-18, {84, 112}, 0, "2"}, {0, {128, 100}, 1, "3"}, {18, {172, 112}, 3, "5"}});
    logo::DrawWord(x.p, {28, 178, 200, 62}, 28, 0.5f, "2-3-5", {50, 182, 156, 54});
    return paint::ToSprite("TwoThreeFiveLogo", x.t);
}

engine::SpritePtr Tile() {
    Tex x(96, 128, "TwoThreeFiveTile");
    x.p.Shadow(paint::RoundRect({6, 6, 84, 116}, 14), Color::Black().WithAlpha(0.35f), 4, {0, 3});
    x.p.Fill(paint::RoundRect({6, 6, 84, 116}, 14), Color::White());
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
