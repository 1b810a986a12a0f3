#include "games/shedding/crazy_eights/crazy_eights_art.h"

#include <cmath>

#include "shell/art/art_kit.h"

namespace CrazyEights {
namespace {

using namespace Commons::ArtKit;
using Tex = Commons::ArtSheet;

engine::SpritePtr Logo() {
    Tex x(logo::kLogoSize, logo::kLogoSize, "CrazyEightsLogo");
    logo::DrawBadge(x.p, Hex(0x7b3fb8), Hex(0x2c1150));
    // Four eights fanned, one of each suit: the card the game is named after.
    logo::DrawSuitFan(x.p, {44, 64}, 44,
                      {{-24, {70, 116}, 0, "8"},
                       {-8, {110, 102}, 1, "8"},
                       {8, {150, 102}, 2, "8"},
                       {24, {190, 116}, 3, "8"}});
    logo::DrawWord(x.p, {24, 178, 208, 62}, 26, 0.5f, "CRAZY 8", {40, 182, 176, 54});
    return paint::ToSprite("CrazyEightsLogo", x.t);
}

// An arc over the top of a circle, from the right round to the left, the head at the left end:
// it reads as turning counterclockwise.
engine::SpritePtr TurnArrow() {
    constexpr int S = 560;
    Tex x(S, S, "CrazyEightsTurnArrow");
    const Vec2 c{S / 2.0f, S / 2.0f};
    constexpr float r = 250, w = 22;
    const Shape arc = paint::Arc(c, r, 215, 325, w);
    // The head at 215 degrees (clockwise from +x, y down): upper left, pointing on round.
    const float a = 215 * 3.14159265f / 180;
    const Vec2 end{c.x + r * std::cos(a), c.y + r * std::sin(a)};
    const Vec2 along{std::sin(a), -std::cos(a)};  // the circle's tangent, counterclockwise
    const Vec2 out{std::cos(a), std::sin(a)};
    const Shape head = paint::Polygon({{end.x + out.x * 42, end.y + out.y * 42},
                                       {end.x + along.x * 50, end.y + along.y * 50},
                                       {end.x - out.x * 42, end.y - out.y * 42}});
    const Shape arrow = paint::Union({arc, head});
    x.p.Shadow(arrow, Color::Black().WithAlpha(0.35f), 5, {0, 3});
    x.p.Fill(arrow, Color::White());
    return paint::ToSprite("CrazyEightsTurnArrow", x.t);
}

engine::SpritePtr Badge() {
    Tex x(140, 140, "CrazyEightsBadge");
    const Shape disc = paint::Circle({70, 70}, 62);
    x.p.Shadow(disc, Color::Black().WithAlpha(0.45f), 5, {0, 3});
    x.p.Fill(disc, Vertical(Hex(0xfffaf0), Hex(0xf0dfbd), 8, 132));
    x.p.Fill(paint::Ring({70, 70}, 60, 6), Hex(0xe0a032));
    return paint::ToSprite("CrazyEightsBadge", x.t);
}

engine::SpritePtr Block() {
    Tex x(160, 160, "CrazyEightsBlock");
    const Vec2 c{80, 80};
    x.p.Shadow(paint::Circle(c, 70), Color::Black().WithAlpha(0.4f), 5, {0, 3});
    x.p.Fill(paint::Circle(c, 70), Hex(0xd2232a, 0.9f));
    x.p.Fill(paint::Ring(c, 64, 8), Color::White());
    x.p.Fill(paint::Rotated(paint::Rectangle({24, 70, 112, 20}), c, -45), Color::White());
    return paint::ToSprite("CrazyEightsBlock", x.t);
}

CrazyEightsArt Build() {
    CrazyEightsArt a;
    a.logo = Logo();
    a.turnArrow = TurnArrow();
    a.downArrow = shapes::DownArrow("CrazyEightsDownArrow");
    a.badge = Badge();
    a.block = Block();
    a.pill = shapes::Pill("CrazyEightsPill");
    return a;
}

}  // namespace

const CrazyEightsArt& CrazyEightsArt::Get() {
    static const CrazyEightsArt art = Build();
    return art;
}

}  // namespace CrazyEights
