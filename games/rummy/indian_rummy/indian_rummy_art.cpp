#include "games/rummy/indian_rummy/indian_rummy_art.h"

#include <string>

#include "card_kit/card_art.h"
#include "engine/art_cache.h"
#include "engine/paint.h"

namespace IndianRummy {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
namespace paint = engine::paint;
using paint::Grow;
using paint::Hex;
using paint::Vertical;

struct Tex {
    engine::TexturePtr t;
    paint::Painter p;
    Tex(int w, int h, const std::string& name) : t(paint::NewTexture(w, h, name)), p(*t) {}
};

constexpr int kCardW = 150, kCardH = 210;

// A jester's cap with three bells over the word, on a cream face with a purple edge.
engine::SpritePtr JokerFace() {
    Tex x(kCardW, kCardH, "IrJokerFace");
    const Rect body{3, 3, kCardW - 6.0f, kCardH - 6.0f};
    x.p.Fill(paint::RoundRect(body, 14), Vertical(Hex(0xfffdf6), Hex(0xefe8d6), 0, kCardH));
    x.p.Fill(paint::Outline(paint::RoundRect(Grow(body, -6), 9), 3), Hex(0x6a2c91));
    const Vec2 c{kCardW / 2.0f, 92};
    x.p.Fill(paint::Polygon({{c.x - 50, c.y + 10},
                             {c.x - 44, c.y - 46},
                             {c.x - 16, c.y - 8},
                             {c.x, c.y - 58},
                             {c.x + 16, c.y - 8},
                             {c.x + 44, c.y - 46},
                             {c.x + 50, c.y + 10}}),
             Hex(0xd2232a));
    for (Vec2 tip : {Vec2{c.x - 44, c.y - 46}, Vec2{c.x, c.y - 58}, Vec2{c.x + 44, c.y - 46}})
        x.p.Fill(paint::Circle(tip, 9), Hex(0xf4c542));
    x.p.Fill(paint::RoundRect({c.x - 50, c.y + 6, 100, 14}, 6), Hex(0x6a2c91));
    x.p.FitText("JOKER", {16, 126, 118, 40}, Hex(0x6a2c91), true);
    x.p.FitText("J", {10, 10, 28, 32}, Hex(0xd2232a), true);
    return paint::ToSprite("IrJokerFace", x.t);
}

// A gold disc with a "J", stamped in a card's corner.
engine::SpritePtr JokerSign() {
    Tex x(64, 64, "IrJokerSign");
    x.p.Fill(paint::Circle({32, 32}, 30), Vertical(Hex(0xffe27a), Hex(0xe09a1c), 2, 62));
    x.p.Fill(paint::Outline(paint::Circle({32, 32}, 30), 3), Hex(0x6a2c91));
    x.p.FitText("J", {16, 12, 32, 40}, Hex(0x6a2c91), true);
    return paint::ToSprite("IrJokerSign", x.t);
}

// Three cards of a run fanned over a felt square, the joker on top.
engine::SpritePtr Logo() {
    constexpr int kS = 256;
    Tex x(kS, kS, "IndianRummyLogo");
    x.p.Fill(paint::RoundRect({4, 4, kS - 8.0f, kS - 8.0f}, 36),
             paint::Paint::Radial({128, 110}, 170, Hex(0x2a6fb0), Hex(0x0e2f57)));
    auto card = [&](float angle, Vec2 c, const std::string& rank, Color ink) {
        const Rect r{c.x - 46, c.y - 66, 92, 132};
        const paint::Shape body = paint::Rotated(paint::RoundRect(r, 10), c, angle);
        x.p.Shadow(body, Color::Black().WithAlpha(0.4f), 5, {0, 4});
        x.p.Fill(body, Hex(0xfffdf6));
        x.p.Fill(paint::Rotated(paint::Outline(paint::RoundRect(r, 10), 2.5f), c, angle), ink);
        Tex glyph(60, 60, "IrLogoGlyph");
        glyph.p.FitText(rank, {4, 4, 52, 52}, ink, true);
        paint::Stamp how;
        how.center = c;
        how.rotationDegrees = angle;
        paint::StampTexture(*x.t, *glyph.t, how);
    };
    card(-18, {82, 112}, "7", Hex(0xd2232a));
    card(0, {128, 100}, "8", Hex(0xd2232a));
    card(18, {174, 112}, "J", Hex(0x6a2c91));
    x.p.Fill(paint::RoundRect({30, 180, 196, 58}, 26), Color::Black().WithAlpha(0.45f));
    x.p.FitText("RUMMY", {44, 186, 168, 46}, Vertical(Hex(0xffe27a), Hex(0xe09a1c), 186, 232),
                true);
    return paint::ToSprite("IndianRummyLogo", x.t);
}

IndianRummyArt Build() {
    IndianRummyArt a;
    a.jokerFace = JokerFace();
    a.jokerSign = JokerSign();
    a.logo = IndianRummyArt::TileLogo();
    return a;
}

}  // namespace

engine::SpritePtr IndianRummyArt::TileLogo() {
    return engine::ArtCache::Sprite("IndianRummyArt.logo", Logo);
}

const IndianRummyArt& IndianRummyArt::Get() {
    static const IndianRummyArt art = Build();
    return art;
}

}  // namespace IndianRummy
