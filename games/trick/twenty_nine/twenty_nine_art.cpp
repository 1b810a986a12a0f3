/*
 * Draws the table's pictures and synthesises its sounds in code, and keeps one set of each for the
 * life of the process. The first call of a Get builds its set, asking the art cache for each item
 * by name and giving it a function that can make the item. A picture function paints a sheet from
 * back to front, so the order of its fills matters, and turns it into a sprite. A sound function
 * mixes tones or noise into a sample buffer and passes it through Finish for level and tail.
 */
#include "games/trick/twenty_nine/twenty_nine_art.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "card_kit/card_art.h"
#include "engine/art_cache.h"
#include "engine/synth.h"
#include "shell/art/art_kit.h"
#include "shell/art/result_art.h"
#include "shell/art/table_art.h"
#include "shell/art/ui_art.h"

namespace TwentyNine {
namespace {

using namespace Commons::ArtKit;
using Tex = Commons::ArtSheet;

// Faces, back, outline and golden frame take their size from these. The seventh and joker faces
// also place details at fixed pixels, so a new size means moving those by hand.
constexpr int kCardW = 150, kCardH = 210;
constexpr float kCardR = 14;

// Suits run spade 0, heart 1, club 2, diamond 3, the order in which Build hands out the score
// cards, so the odd ones are red.
bool IsRed(int suit) {
    return suit == 1 || suit == 3;
}

// A card face: cream body, a coloured edge, and what the caller draws inside.
Tex CardFace(const std::string& name, Color edge) {
    // The body sits 3 pixels in from the sheet's edge, which makes it 144 by 204. The thin inner
    // line has a smaller corner radius, 9 against 14, so that it follows the outer corner.
    Tex x(kCardW, kCardH, name);
    const Rect body{3, 3, kCardW - 6.0f, kCardH - 6.0f};
    x.p.Fill(paint::RoundRect(body, kCardR), Vertical(Hex(0xfffdf6), Hex(0xefe8d6), 0, kCardH));
    x.p.Fill(paint::Outline(paint::RoundRect(Grow(body, -6), kCardR - 5), 2),
             edge.WithAlpha(0.55f));
    x.p.Fill(paint::Outline(paint::RoundRect(body, kCardR), 3), edge);
    return x;
}

// Size is the width wanted on the sheet: a symbol 192 pixels wide stamped at 96 gets scale 0.5.
// One scale serves both axes, which keeps the proportions. A missing symbol or texture leaves the
// card without it, and the lower bound of 1 avoids a division by zero.
void StampSymbol(Tex& x, const engine::SpritePtr& symbol, Vec2 center, float size, Color tint) {
    if (!symbol || !symbol->texture) return;
    const float s = size / static_cast<float>(std::max(symbol->texture->width(), 1));
    paint::Stamp how;
    how.center = center;
    how.scale = {s, s};
    how.tint = tint;
    paint::StampTexture(*x.t, *symbol->texture, how);
}

// The suit indexes the shared symbols directly with no range check, so it must be 0 to 3. The ink
// colours the frame; the symbols are stamped with a white tint.
engine::SpritePtr SuitFace(int suit) {
    const Commons::CardArt& art = Commons::CardArt::Get();
    const Color ink = IsRed(suit) ? Hex(0xd2232a) : Hex(0x1d1d24);
    Tex x = CardFace("TrumpFace" + std::to_string(suit), ink);
    const auto& sym = art.suitSymbols[static_cast<std::size_t>(suit)];
    StampSymbol(x, sym, {kCardW / 2.0f, kCardH / 2.0f}, 96, Color::White());
    // The small symbols mirror each other through the card's centre: (26, 28) here and (124, 182)
    // below. Both stand upright.
    StampSymbol(x, sym, {26, 28}, 28, Color::White());
    StampSymbol(x, sym, {kCardW - 26.0f, kCardH - 28.0f}, 28, Color::White());
    return paint::ToSprite(x.t->name, x.t);
}

engine::SpritePtr SeventhFace() {
    Tex x = CardFace("TrumpFace7th", Hex(0x2d6bb5));
    // A faint sheet lies behind a solid one moved 12 right and 16 down. The solid one ends at y
    // 154, just above the "7th" label that starts at 160.
    x.p.Fill(paint::RoundRect({40, 40, 70, 98}, 10), Hex(0x2d6bb5).WithAlpha(0.25f));
    x.p.Fill(paint::RoundRect({52, 56, 70, 98}, 10), Hex(0x2d6bb5));
    x.p.FitText("7", {52, 62, 70, 86}, Color::White(), true);
    x.p.FitText("7th", {30, 160, 90, 36}, Hex(0x2d6bb5), true);
    return paint::ToSprite("TrumpFace7th", x.t);
}

// Paints its own dark body instead of calling CardFace, whose body is cream.
engine::SpritePtr JokerFace() {
    Tex x(kCardW, kCardH, "TrumpFaceJoker");
    const Rect body{3, 3, kCardW - 6.0f, kCardH - 6.0f};
    x.p.Fill(paint::RoundRect(body, kCardR), Vertical(Hex(0x6a2c91), Hex(0x3b1356), 0, kCardH));
    x.p.Fill(paint::Outline(paint::RoundRect(Grow(body, -7), kCardR - 5), 3), Hex(0xf4c542));
    // A jester's three-pointed cap over a smiling face.
    const Vec2 c{kCardW / 2.0f, 96};
    // The points run from the left brim over the three tips to the right brim. With the centre at
    // (75, 96) the tips are (35, 44), (75, 34) and (115, 44). The gold bells below repeat these
    // offsets and must move with them.
    x.p.Fill(paint::Polygon({{c.x - 46, c.y},
                             {c.x - 40, c.y - 52},
                             {c.x - 14, c.y - 14},
                             {c.x, c.y - 62},
                             {c.x + 14, c.y - 14},
                             {c.x + 40, c.y - 52},
                             {c.x + 46, c.y}}),
             Hex(0xe2382f));
    for (Vec2 tip : {Vec2{c.x - 40, c.y - 52}, Vec2{c.x, c.y - 62}, Vec2{c.x + 40, c.y - 52}}) {
        x.p.Fill(paint::Circle(tip, 8), Hex(0xf4c542));
    }
    // The head's top is at y 90 and the cap's brim at 96, so the head, painted later, covers the
    // brim by 6 pixels and leaves no gap.
    x.p.Fill(paint::Circle({c.x, c.y + 24}, 30), Hex(0xffe3c4));
    x.p.Fill(paint::Circle({c.x - 11, c.y + 16}, 4), Hex(0x2a1838));
    x.p.Fill(paint::Circle({c.x + 11, c.y + 16}, 4), Hex(0x2a1838));
    x.p.Fill(paint::Arc({c.x, c.y + 26}, 14, 20, 160, 4), Hex(0xb5232a));
    x.p.FitText("NO TRUMP", {20, 166, 110, 26}, Hex(0xf4c542), true);
    return paint::ToSprite("TrumpFaceJoker", x.t);
}

engine::SpritePtr CardBack(const std::string& name) {
    Tex x(kCardW, kCardH, name);
    const Rect body{3, 3, kCardW - 6.0f, kCardH - 6.0f};
    x.p.Fill(paint::RoundRect(body, kCardR), Color::White());
    const Rect inner = Grow(body, -9);
    x.p.Fill(paint::RoundRect(inner, kCardR - 6),
             Vertical(Hex(0xc8372d), Hex(0x8e1d18), 0, kCardH));
    // A lattice of thin gold lines, clipped to the inner field.
    std::vector<Shape> lines;
    // The 25 offsets run from -264 to 264, and each line moves sideways by the card's height on
    // its way down, which makes it slope at 45 degrees. The wide range is needed to fill the lower
    // corners: a line that ends at x 0 starts at -210.
    for (int k = -12; k <= 12; ++k) {
        const float o = static_cast<float>(k) * 22;
        lines.push_back(paint::Line({o, 0}, {o + kCardH, static_cast<float>(kCardH)}, 1.6f));
        lines.push_back(paint::Line({o + kCardH, 0}, {o, static_cast<float>(kCardH)}, 1.6f));
    }
    // Joining the lines into one shape paints their crossings once; filled one by one, the
    // half-clear gold would be denser there. The intersection keeps them off the white border.
    x.p.Fill(paint::Intersect({paint::Union(lines), paint::RoundRect(inner, kCardR - 6)}),
             Hex(0xf2c14e).WithAlpha(0.45f));
    x.p.Fill(paint::Outline(paint::RoundRect(Grow(inner, -5), kCardR - 8), 2.5f), Hex(0xf2c14e));
    x.p.Fill(paint::Outline(paint::RoundRect(body, kCardR), 1.5f), Hex(0x9a9a9a));
    return paint::ToSprite(name, x.t);
}

// A round token with a label: the dealer's "D", the x2 and x4 signs.
engine::SpritePtr Token(const std::string& name, const std::string& label, Color top,
                        Color bottom) {
    Tex x(96, 96, name);
    const Shape disc = paint::Circle({48, 48}, 42);
    x.p.Shadow(disc, Color::Black().WithAlpha(0.4f), 3, {0, 3});
    x.p.Fill(disc, Vertical(top, bottom, 6, 90));
    x.p.Fill(paint::Ring({48, 48}, 40, 4), Color::White().WithAlpha(0.9f));
    // The label is fitted to a fixed box, so "D" and "x2" share one layout. The box lies inside
    // the white ring.
    x.p.FitText(label, {20, 24, 56, 48}, Color::White(), true);
    return paint::ToSprite(name, x.t);
}

engine::SpritePtr RoundedBox(const std::string& name, Color top, Color bottom, Color edge) {
    constexpr int kS = 96;
    constexpr float kR = 20;
    Tex x(kS, kS, name);
    // The body leaves 3 pixels above and 6 below, giving room to the shadow, which is shifted 3
    // down.
    const Rect body{4, 3, kS - 8.0f, kS - 9.0f};
    x.p.Shadow(paint::RoundRect(body, kR), Color::Black().WithAlpha(0.35f), 2, {0, 3});
    x.p.Fill(paint::RoundRect(body, kR), Vertical(top, bottom, body.y, body.yMax()));
    x.p.Fill(paint::Outline(paint::RoundRect(body, kR), 2.5f), edge);
    x.p.Fill(paint::Outline(paint::RoundRect(Grow(body, -3), kR - 3), 2),
             Vertical(Color::White().WithAlpha(0.45f), Color::White().WithAlpha(0), body.y, 40));
    // The corners take 24 pixels, 4 of margin and 20 of radius, so a border of 30 keeps them out
    // of the stretched part.
    return paint::ToSlicedSprite(name, x.t, 30);
}

engine::SpritePtr Bubble() {
    Tex x(128, 112, "CallBubble");
    // Body and tail are joined before the shadow and the fill, so no seam shows between them. The
    // tail starts at y 86, 2 pixels inside the body.
    const Shape body = paint::Union(
        {paint::RoundRect({4, 4, 120, 84}, 26), paint::Polygon({{50, 86}, {64, 108}, {78, 86}})});
    x.p.Shadow(body, Color::Black().WithAlpha(0.3f), 3, {0, 3});
    x.p.Fill(body, Color::White());
    // With borders of 36 the lower strip starts at y 76 and holds the whole tail, which therefore
    // keeps its height when the bubble grows taller.
    return paint::ToSlicedSprite("CallBubble", x.t, 36, 36, 36, 36);
}

engine::SpritePtr Sparkle() {
    Tex x(128, 128, "TrumpLight");
    // Glow and star both fade to clear at their outer radius, so the light ends without a hard
    // rim.
    x.p.Fill(paint::Circle({64, 64}, 60),
             Paint::Radial({64, 64}, 60, Hex(0xfff3b0, 0.75f), Hex(0xfff3b0, 0)));
    x.p.Fill(paint::Star({64, 64}, 62, 10, 4),
             Paint::Radial({64, 64}, 62, Color::White(), Hex(0xffe070, 0)));
    return paint::ToSprite("TrumpLight", x.t);
}

engine::SpritePtr Shine() {
    Tex x(64, 256, "Shine");
    // Both ends of the gradient are clear; the stop at its middle, x 32, is what makes the streak
    // visible.
    x.p.Fill(
        paint::Polygon({{20, 0}, {44, 0}, {44, 256}, {20, 256}}),
        Paint::Linear({20, 0}, {44, 0}, Color::White().WithAlpha(0), Color::White().WithAlpha(0))
            .With(0.5f, Color::White().WithAlpha(0.75f)));
    return paint::ToSprite("Shine", x.t);
}

engine::SpritePtr GoldenFrame() {
    Tex x(kCardW + 20, kCardH + 20, "GoldenFrame");
    // A card centred on this sheet spans x 10 to 160 and the frame's rectangle 6 to 164, so it
    // stands 4 pixels outside the card on each side.
    const Rect r{6, 6, kCardW + 8.0f, kCardH + 8.0f};
    x.p.Fill(paint::Outline(paint::RoundRect(r, kCardR + 3), 7),
             Vertical(Hex(0xffe27a), Hex(0xc98a1b), 0, kCardH + 20.0f));
    return paint::ToSlicedSprite("GoldenFrame", x.t, 34);
}

engine::SpritePtr CardOutline() {
    Tex x(kCardW, kCardH, "CardOutline");
    x.p.Fill(paint::Outline(paint::RoundRect({3, 3, kCardW - 6.0f, kCardH - 6.0f}, kCardR), 4),
             Color::White());
    return paint::ToSlicedSprite("CardOutline", x.t, 24);
}

engine::SpritePtr Tick() {
    Tex x(96, 96, "Tick");
    x.p.Fill(paint::Circle({48, 48}, 44), Hex(0x2fae4e));
    x.p.Fill(paint::Ring({48, 48}, 42, 4), Color::White());
    x.p.Fill(paint::Polyline({{27, 50}, {42, 65}, {70, 33}}, 10), Color::White());
    return paint::ToSprite("Tick", x.t);
}

engine::SpritePtr Eye() {
    Tex x(96, 96, "Eye");
    x.p.Fill(paint::Circle({48, 48}, 44), Color::Black().WithAlpha(0.55f));
    // The lid is the overlap of two circles of radius 48 whose centres lie 60 apart. That gives an
    // almond from y 30 to 66, about 75 wide, with room for the iris of radius 13.
    const Shape lid = paint::Intersect({paint::Circle({48, 78}, 48), paint::Circle({48, 18}, 48)});
    x.p.Fill(lid, Color::White());
    x.p.Fill(paint::Circle({48, 48}, 13), Hex(0x1b4f8a));
    x.p.Fill(paint::Circle({48, 48}, 6), Hex(0x0a0a0a));
    x.p.Fill(paint::Circle({52, 44}, 3), Color::White());
    return paint::ToSprite("Eye", x.t);
}

engine::SpritePtr Dislike() {
    Tex x(96, 96, "Dislike");
    x.p.Fill(paint::Circle({48, 48}, 44), Vertical(Hex(0x7a8594), Hex(0x4a5361), 4, 92));
    // A thumb pointing down: the palm, the fingers' block and the thumb below.
    x.p.Fill(paint::RoundRect({28, 22, 34, 36}, 8), Color::White());
    x.p.Fill(paint::RoundRect({20, 24, 10, 30}, 4), Color::White());
    // The thumb starts at y 50, 8 pixels above the palm's lower edge, so the two read as one hand.
    x.p.Fill(paint::RoundRect({44, 50, 14, 28}, 7), Color::White());
    return paint::ToSprite("Dislike", x.t);
}

engine::SpritePtr Ribbon(const std::string& name, Color top, Color bottom) {
    Tex x(320, 96, name);
    const Shape tails =
        paint::Union({paint::Polygon({{0, 30}, {50, 30}, {50, 88}, {0, 88}, {18, 59}}),
                      paint::Polygon({{320, 30}, {270, 30}, {270, 88}, {320, 88}, {302, 59}})});
    // The darker tails go first. They reach in to x 50 and 270 while the body covers 30 to 290,
    // which hides their inner ends and makes them look folded behind.
    x.p.Fill(tails, paint::Shade(bottom, -0.25f));
    const Shape body = paint::RoundRect({30, 8, 260, 70}, 12);
    x.p.Shadow(body, Color::Black().WithAlpha(0.35f), 3, {0, 3});
    x.p.Fill(body, Vertical(top, bottom, 8, 78));
    x.p.Fill(paint::Outline(paint::RoundRect({34, 12, 252, 62}, 10), 2.5f),
             Color::White().WithAlpha(0.5f));
    return paint::ToSprite(name, x.t);
}

engine::SpritePtr ShieldArt() {
    Tex x(160, 180, "Shield");
    paint::Path path;
    // The outline is symmetric about x 80: each x on the right has its partner at 160 minus x on
    // the left, as 150 and 10. A point changed on one side needs the same change on the other.
    path.MoveTo({80, 6}).LineTo({150, 28}).CubicTo({150, 100}, {120, 150}, {80, 174});
    path.CubicTo({40, 150}, {10, 100}, {10, 28}).Close();
    const Shape s = paint::Filled(path);
    x.p.Shadow(s, Color::Black().WithAlpha(0.45f), 5, {0, 5});
    x.p.Fill(s, Vertical(Hex(0xffd25a), Hex(0xc27a12), 6, 174));
    // The red field is the same outline shrunk about (80, 88). At 0.82 its half width falls from
    // 70 to 57.4, which leaves a gold rim of about 12.6 pixels at the sides.
    x.p.Fill(paint::Scaled(s, {80, 88}, {0.82f, 0.82f}),
             Vertical(Hex(0xd8402f), Hex(0x7c1712), 20, 160));
    return paint::ToSprite("Shield", x.t);
}

engine::SpritePtr LastHandIcon() {
    Tex x(96, 96, "LastHandIcon");
    // The pivot is the sheet's own centre, here 22 + 40 / 2 = 42 and 16 + 58 / 2 = 45. Moving a
    // sheet means moving its pivot too.
    x.p.Fill(paint::Rotated(paint::RoundRect({22, 16, 40, 58}, 6), {42, 45}, -14),
             Color::White().WithAlpha(0.8f));
    x.p.Fill(paint::Rotated(paint::RoundRect({36, 22, 40, 58}, 6), {56, 51}, 10), Color::White());
    x.p.Fill(paint::Arc({48, 48}, 40, 200, 520, 5), Color::White().WithAlpha(0));
    return paint::ToSprite("LastHandIcon", x.t);
}

engine::SpritePtr SkipIcon() {
    Tex x(96, 96, "SkipIcon");
    x.p.Fill(paint::Polygon({{18, 22}, {50, 48}, {18, 74}}), Color::White());
    x.p.Fill(paint::Polygon({{46, 22}, {78, 48}, {46, 74}}), Color::White());
    return paint::ToSprite("SkipIcon", x.t);
}

engine::SpritePtr Logo() {
    Tex x(logo::kLogoSize, logo::kLogoSize, "TwentyNineLogo");
    logo::DrawBadge(x.p, Hex(0x1f8a52), Hex(0x0b3f24));
    const Commons::CardArt& art = Commons::CardArt::Get();
    // Nine and jack, the two best cards, fanned: the nine's corner and suit show left of the
    // jack.
    auto card = [&](float angle, Vec2 c, const engine::SpritePtr& picture, float pictureSize,
                    Vec2 pictureAt, const std::string& corner, Color ink) {
        // The picture's position is on the logo sheet, not relative to the card: the nine's suit
        // at x 76 is 20 left of its card's centre, while the jack sits at its card's centre.
        logo::DrawCard(x.p, logo::LogoCard(c, {52, 74}, angle, ink)
                                .Picture(picture, pictureSize, pictureAt)
                                .Corner(corner));
    };
    card(-14, {96, 112}, art.suitSymbols[0], 40, {76, 118}, "9", Hex(0x1d1d24));
    card(12, {158, 108}, art.jacks[1], 86, {158, 108}, "", Hex(0xd2232a));
    logo::DrawWord(x.p, {40, 178, 176, 62}, 28, 0.45f, "29", {70, 182, 116, 54});
    return paint::ToSprite("TwentyNineLogo", x.t);
}

// A picture of the table's from the art cache: drawn and stored only when it is not there yet.
engine::SpritePtr Cached(const std::string& name, const std::function<engine::SpritePtr()>& make) {
    // The name is the whole key under this prefix, so two pictures must not share one.
    return engine::ArtCache::Sprite("TwentyNineArt." + name, make);
}

// Takes felt, panels, glow, crowns and the close icon from the shared art, and gets the rest
// through the cache.
TwentyNineArt Build() {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const Commons::ResultArt& result = Commons::ResultArt::Get();
    const Commons::TableArt& table = Commons::TableArt::Get();
    TwentyNineArt a;
    a.felt = ui.tableFelt;
    a.panel = ui.darkPanel;
    a.panelLight = ui.panel;
    a.button = Cached("button", [] {
        return RoundedBox("TnButton", Color::White(), Hex(0xdcdcdc), Hex(0xb8b8b8));
    });
    a.pill = Cached("pill", [] { return shapes::Pill("TnPill"); });
    a.roundBadge = ui.softCircle;
    a.glow = table.turnGlow;
    a.light = Cached("light", [] { return Sparkle(); });
    a.shine = Cached("shine", [] { return Shine(); });
    a.goldenFrame = Cached("goldenFrame", [] { return GoldenFrame(); });
    a.tick = Cached("tick", [] { return Tick(); });
    a.eye = Cached("eye", [] { return Eye(); });
    a.dealerSign =
        Cached("dealerSign", [] { return Token("DealerSign", "D", Hex(0xffd65a), Hex(0xd68a12)); });
    a.x2Sign = Cached("x2Sign", [] { return Token("X2Sign", "x2", Hex(0xff8a3d), Hex(0xc9471a)); });
    a.x4Sign = Cached("x4Sign", [] { return Token("X4Sign", "x4", Hex(0xf0504a), Hex(0x9e1a1a)); });
    a.bidTag = Cached(
        "bidTag", [] { return RoundedBox("BidTag", Hex(0x2b2f3a), Hex(0x15171d), Hex(0xf2c14e)); });
    a.bubble = Cached("bubble", [] { return Bubble(); });
    a.crown = result.goldCrown;
    a.greyCrown = result.grayCrown;
    a.dislike = Cached("dislike", [] { return Dislike(); });
    a.header = Cached("header", [] { return Ribbon("EndHeader", Hex(0xffd25a), Hex(0xd18a18)); });
    a.greyHeader =
        Cached("greyHeader", [] { return Ribbon("EndHeaderGrey", Hex(0xb9c0c9), Hex(0x7c8591)); });
    a.shield = Cached("shield", [] { return ShieldArt(); });
    a.lastHand = Cached("lastHand", [] { return LastHandIcon(); });
    a.skip = Cached("skip", [] { return SkipIcon(); });
    a.close = ui.closeIcon;
    a.logo = TwentyNineArt::TileLogo();
    a.greyBox = Cached("greyBox", [] {
        return RoundedBox("BidGrey", Hex(0x8d939c), Hex(0x5d636c), Hex(0x4a4f57));
    });
    a.greenBox = Cached("greenBox", [] {
        return RoundedBox("BidGreen", Hex(0x47c46a), Hex(0x1f8a3e), Hex(0x176b30));
    });
    a.redBox = Cached(
        "redBox", [] { return RoundedBox("BidRed", Hex(0xf0604f), Hex(0xb3261c), Hex(0x8a1a12)); });
    // Places 0 to 3 hold the suits, 4 the seventh card and 5 the joker. The trump panel counts its
    // cards 0 to 5 by card type, so the order must agree with it.
    for (int s = 0; s < 4; ++s) {
        a.trumpFaces[static_cast<std::size_t>(s)] =
            Cached("trumpFace" + std::to_string(s), [s] { return SuitFace(s); });
    }
    a.trumpFaces[4] = Cached("seventhFace", [] { return SeventhFace(); });
    a.trumpFaces[5] = Cached("jokerFace", [] { return JokerFace(); });
    a.trumpBack = Cached("trumpBack", [] { return CardBack("TrumpBack"); });
    // The score cards reuse the trump faces, so a change to SuitFace shows in both. These lines
    // must follow the loop, as the faces are empty until then.
    a.spadeScoreCard = a.trumpFaces[0];
    a.heartScoreCard = a.trumpFaces[1];
    a.clubScoreCard = a.trumpFaces[2];
    a.diamondScoreCard = a.trumpFaces[3];
    a.scoreBack = a.trumpBack;
    a.cardOutline = Cached("cardOutline", [] { return CardOutline(); });
    return a;
}

// ---- sounds ----

namespace synth = engine::synth;
using synth::Samples;

// The default peak is about 0.56 of full scale. The gunshot asks for -3 and is louder, the whoosh
// for -8 and is quieter.
constexpr float kPeakDb = -5;

// Mixing notes adds their samples and can push the sum high, so the level is set here, after all
// mixing, and not note by note.
engine::SoundPtr Finish(const std::string& name, Samples s, float peakDb = kPeakDb) {
    synth::Normalize(s, peakDb);
    synth::TrimTail(s);
    return synth::ToSound(name, s);
}

struct Voice {
    synth::Wave wave;
    double root;  // midi note the figures start from
    // The cutoff of the low-pass filter in Note: a lower value gives a duller voice.
    double brightness;
};
// Girl, girl 2, boy, boy 2.
constexpr Voice kVoices[4] = {{synth::Wave::Triangle, 74, 3200},
                              {synth::Wave::Sine, 77, 2600},
                              {synth::Wave::Square, 55, 1500},
                              {synth::Wave::Saw, 52, 1200}};

Samples Note(const Voice& v, double midi, double seconds) {
    Samples s = synth::Tone(v.wave, synth::Midi(midi), seconds);
    synth::Filter(s, synth::Pass::Low, v.brightness);
    // The note is held for 70 percent of its length and the rest is left for the release: a note
    // of 0.2 seconds is held to 0.14.
    synth::ApplyAdsr(s, {0.008, 0.06, 0.6, 0.06}, seconds * 0.7);
    return s;
}

// A figure of notes (midi offsets from the voice's root), each `step` seconds apart.
engine::SoundPtr Figure(const std::string& name, const Voice& v, std::vector<double> notes,
                        double step, double length) {
    // The buffer is one step longer than the notes need. For the pass call, two notes at step 0.14
    // and length 0.2, it is 0.48 seconds while the last note ends at 0.34. That note also starts
    // before the first has ended, so the two overlap.
    Samples out = synth::Silence(step * static_cast<double>(notes.size()) + length);
    double at = 0;
    for (double n : notes) {
        synth::MixInto(out, Note(v, v.root + n, length), at);
        at += step;
    }
    return Finish(name, out);
}

engine::SoundPtr Gunshot() {
    Samples crack = synth::WhiteNoise(0.5, 2901);
    synth::Filter(crack, synth::Pass::Low, 2500);
    synth::ApplyDecay(crack, 0.06, 0.0005);
    // A low tone sliding from 160 down to 45 Hz adds weight under the noise. Both start at 0, so
    // they are heard as one shot.
    Samples thump = synth::Sweep(synth::Wave::Sine, 160, 45, 0.3);
    synth::ApplyDecay(thump, 0.08, 0.001);
    synth::MixInto(crack, thump, 0, 0.9f);
    return Finish("tnGunshot", crack, -3);
}

engine::SoundPtr Bells(const std::string& name, std::vector<double> notes, double step) {
    Samples out = synth::Silence(step * static_cast<double>(notes.size()) + 0.8);
    double at = 0;
    for (double n : notes) {
        Samples s = synth::Tone(synth::Wave::Sine, synth::Midi(n), 0.8);
        // The overtone is not a whole multiple of the note, which gives the ring of metal; at a
        // fifth of the strength it colours the tone without hiding it.
        Samples over = synth::Tone(synth::Wave::Sine, synth::Midi(n) * 2.76, 0.8);
        synth::MixInto(s, over, 0, 0.2f);
        synth::ApplyDecay(s, 0.22, 0.002);
        synth::MixInto(out, s, at);
        at += step;
    }
    return Finish(name, out);
}

engine::SoundPtr Whoosh(const std::string& name, double from, double to, double seconds) {
    Samples s = synth::WhiteNoise(seconds, 2911);
    synth::FilterSweep(s, synth::Pass::Band, from, to, 1.2);
    // The loudness follows half a sine: silent at the start, full at the middle and silent at the
    // end. For the deal's 0.22 seconds the peak is at 0.11. The cap at 1 keeps a time past the end
    // from turning the sine negative.
    synth::Shape(s, [seconds](double t) {
        return static_cast<float>(std::sin(std::numbers::pi * std::min(1.0, t / seconds)));
    });
    return Finish(name, s, -8);
}

// A clip of the table's from the art cache: made and stored only when it is not there yet.
engine::SoundPtr CachedSound(const std::string& name,
                             const std::function<engine::SoundPtr()>& make) {
    return engine::ArtCache::Sound("TwentyNineSounds." + name, make);
}

TwentyNineSounds BuildSounds() {
    TwentyNineSounds out;
    // The same index picks the voice and its place in the result, so the order of kVoices decides
    // which seat voice gets which calls.
    for (std::size_t v = 0; v < 4; ++v) {
        const Voice& voice = kVoices[v];
        CallSounds& c = out.voices[v];
        const std::string tag = "tnVoice" + std::to_string(v) + "_";
        auto figure = [&voice](const std::string& name, std::vector<double> notes, double step,
                               double length) {
            // The maker refers to this lambda's own parameters, so it has to run before the call
            // returns and must not be kept for later.
            return CachedSound(name, [&] { return Figure(name, voice, notes, step, length); });
        };
        // The 13 places stand for the bids 16 to 28. The second note lies 2 semitones above the
        // root for 16 and 8 above it for 28.
        for (int b = 0; b < 13; ++b) {
            // Two notes: the second climbs with the bid, so a higher call sounds higher.
            c.bids[static_cast<std::size_t>(b)] = figure(
                tag + std::to_string(16 + b), {0, static_cast<double>(b) * 0.5 + 2}, 0.11, 0.16);
        }
        // The pass falls from 4 above the root to 3 below it. The double repeats one note, and the
        // redouble follows that pair with a higher one.
        c.pass = figure(tag + "pass", {4, -3}, 0.14, 0.2);
        c.doubleCall = figure(tag + "double", {7, 7}, 0.09, 0.12);
        c.redoubleCall = figure(tag + "redouble", {7, 7, 12, 12}, 0.075, 0.1);
        c.singleHand = figure(tag + "singlehand", {0, 4, 7, 12}, 0.08, 0.18);
    }
    auto bells = [](const std::string& name, std::vector<double> notes, double step) {
        return CachedSound(name, [&] { return Bells(name, notes, step); });
    };
    out.gunshot = CachedSound("tnGunshot", Gunshot);
    // The good news climbs and the bad news falls, here for marriages and below for score changes.
    out.marriageTeam = bells("tnMarriageTeam", {72, 76, 79, 84}, 0.12);
    out.marriageOpponent = bells("tnMarriageOpponent", {72, 70, 67, 63}, 0.14);
    out.scoreUpdatePositive = bells("tnScorePositive", {67, 72, 76}, 0.1);
    out.scoreUpdateNegative = bells("tnScoreNegative", {64, 60, 55}, 0.16);
    // The dismissal is played in the first boy's voice and belongs to the table, not to a caller.
    out.roundDismissed = CachedSound("tnRoundDismissed", [] {
        return Figure("tnRoundDismissed", kVoices[2], {5, 4, 3, 2}, 0.1, 0.22);
    });
    out.trumpReveal = bells("tnTrumpReveal", {79, 86}, 0.09);
    out.scoreAdd = bells("tnScoreAdd", {91}, 0.05);
    out.cardDeal = CachedSound("tnCardDeal", [] { return Whoosh("tnCardDeal", 3000, 900, 0.22); });
    return out;
}

}  // namespace

// Build takes its logo from here too, so both share one cache entry, and the logo can be had
// without building the rest of the set.
engine::SpritePtr TwentyNineArt::TileLogo() {
    return engine::ArtCache::Sprite("TwentyNineArt.logo", Logo);
}

const TwentyNineArt& TwentyNineArt::Get() {
    // A local static is built on the first call, once even if several threads ask together. That
    // call bears the cost of the whole set; later ones return the same object.
    static const TwentyNineArt art = Build();
    return art;
}

const TwentyNineSounds& TwentyNineSounds::Get() {
    // Held apart from the pictures, so asking for one set does not build the other.
    static const TwentyNineSounds sounds = BuildSounds();
    return sounds;
}

}  // namespace TwentyNine
