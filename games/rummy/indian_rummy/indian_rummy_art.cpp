/*
 * Draws the table's pictures in code and hands them out as sprites. Each drawing function paints
 * on a sheet of its own, where later shapes cover earlier ones, so the order of the calls is part
 * of the picture. Get builds the whole set on its first call and keeps it, while TileLogo reaches
 * the logo alone through the art cache. Build takes its logo from TileLogo too, so table and lobby
 * use one cache entry.
 */
#include "games/rummy/indian_rummy/indian_rummy_art.h"

#include <string>

#include "card_kit/card_art.h"
#include "engine/art_cache.h"
#include "shell/art/art_kit.h"

namespace IndianRummy {
namespace {

using namespace Commons::ArtKit;
using Tex = Commons::ArtSheet;

// JokerFace sizes its sheet, body and gradient from these, but its text boxes are plain numbers
// for a 150 by 210 card and need changing by hand with them.
constexpr int kCardW = 150, kCardH = 210;

// A jester's cap with three bells over the word, on a cream face with a purple edge.
engine::SpritePtr JokerFace() {
    Tex x(kCardW, kCardH, "IrJokerFace");
    const Rect body{3, 3, kCardW - 6.0f, kCardH - 6.0f};
    x.p.Fill(paint::RoundRect(body, 14), Vertical(Hex(0xfffdf6), Hex(0xefe8d6), 0, kCardH));
    x.p.Fill(paint::Outline(paint::RoundRect(Grow(body, -6), 9), 3), Hex(0x6a2c91));
    // The cap is placed from this point, with y growing downwards: the middle tip, c.y - 58, lies
    // at 34, above the word's box at 126.
    const Vec2 c{kCardW / 2.0f, 92};
    x.p.Fill(paint::Polygon({{c.x - 50, c.y + 10},
                             {c.x - 44, c.y - 46},
                             {c.x - 16, c.y - 8},
                             {c.x, c.y - 58},
                             {c.x + 16, c.y - 8},
                             {c.x + 44, c.y - 46},
                             {c.x + 50, c.y + 10}}),
             Hex(0xd2232a));
    // The bells repeat the coordinates of the polygon's three upper points, so a tip moved there
    // must be moved here as well.
    for (Vec2 tip : {Vec2{c.x - 44, c.y - 46}, Vec2{c.x, c.y - 58}, Vec2{c.x + 44, c.y - 46}})
        x.p.Fill(paint::Circle(tip, 9), Hex(0xf4c542));
    // Painted after the cap to cover its lower edge: the band runs from y 98 to 112 and the cap
    // ends at 102.
    x.p.Fill(paint::RoundRect({c.x - 50, c.y + 6, 100, 14}, 6), Hex(0x6a2c91));
    x.p.FitText("JOKER", {16, 126, 118, 40}, Hex(0x6a2c91), true);
    x.p.FitText("J", {10, 10, 28, 32}, Hex(0xd2232a), true);
    return paint::ToSprite("IrJokerFace", x.t);
}

// A gold disc with a "J", stamped in a card's corner.
engine::SpritePtr JokerSign() {
    Tex x(64, 64, "IrJokerSign");
    // Radius 30 about 32 leaves a 2 pixel margin, and the gradient runs from 2 to 62, the disc's
    // top and bottom.
    x.p.Fill(paint::Circle({32, 32}, 30), Vertical(Hex(0xffe27a), Hex(0xe09a1c), 2, 62));
    x.p.Fill(paint::Outline(paint::Circle({32, 32}, 30), 3), Hex(0x6a2c91));
    x.p.FitText("J", {16, 12, 32, 40}, Hex(0x6a2c91), true);
    return paint::ToSprite("IrJokerSign", x.t);
}

// Three cards of a run fanned over a felt square, the joker on top.
engine::SpritePtr Logo() {
    Tex x(logo::kLogoSize, logo::kLogoSize, "IndianRummyLogo");
    logo::DrawBadge(x.p, Hex(0x2a6fb0), Hex(0x0e2f57));
    auto card = [&](float angle, Vec2 c, const std::string& rank, Color ink) {
        // The rank stands large in the middle of the card.
        logo::DrawCard(
            x.p,
            logo::LogoCard(c, {46, 66}, angle, ink).Corner(rank, std::nullopt, {4, 4, 52, 52}, 60));
    };
    // The centres stand 46 apart with the outer two 12 lower, which makes the fan; each card
    // overlaps the one drawn before it.
    card(-18, {82, 112}, "7", Hex(0xd2232a));
    card(0, {128, 100}, "8", Hex(0xd2232a));
    card(18, {174, 112}, "J", Hex(0x6a2c91));
    logo::DrawWord(x.p, {30, 180, 196, 58}, 26, 0.45f, "RUMMY", {44, 186, 168, 46});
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
    // The static is built once, on the first call, so the returned reference stays valid between
    // scenes.
    static const IndianRummyArt art = Build();
    return art;
}

}  // namespace IndianRummy
