/*
 * Paints the shell's panels, buttons, tiles, table textures and icons at run time and turns each
 * texture into a sprite. Build queues one job per picture, each writing to its own field of a
 * UiArt, and Get keeps the finished struct for the rest of the run. Most painters work alike: an
 * ArtSheet gives a texture `t` and a painter `p`, layers go on from back to front, and ToSprite or
 * ToSlicedSprite ends the work. The splash logo stays out of that struct: it goes through the art
 * cache on its own and borrows the card kit's art for its aces.
 */
#include "shell/art/ui_art.h"

#include <cmath>
#include <string>
#include <vector>

#include "card_kit/card_art.h"
#include "engine/art_cache.h"
#include "engine/paint.h"
#include "shell/art/art_kit.h"
#include "shell/art/art_sheet.h"

namespace Commons {
namespace {

using namespace ArtKit;

using Tex = ArtSheet;

// ---- Panels -------------------------------------------------------------------------------

constexpr float kPanelRadius = 34;

// A rounded body with a soft shadow under it, an edge line and a light top rim.
engine::SpritePtr Panel(const std::string& name, Color top, Color bottom, Color edge, Color rim) {
    // The body fills x 12 to 180 and y 8 to 174 of the 192-pixel square. The margin is widest
    // below, 18 pixels, because the shadow is blurred and also moved down by 4.
    constexpr int kSize = 192;
    constexpr float kSide = 12, kTop = 8, kBottom = 18;
    Tex x(kSize, kSize, name);
    const Rect body{kSide, kTop, kSize - 2 * kSide, kSize - kTop - kBottom};
    const Shape shape = paint::RoundRect(body, kPanelRadius);
    x.p.Shadow(shape, Color::Black().WithAlpha(0.35f), 6, {0, 4});
    x.p.Fill(shape, Vertical(top, bottom, body.y, body.yMax()));
    // The radius shrinks by the same 2.5 as the body, so the rim's corners keep an even distance
    // from the panel's. It fades to clear 44 pixels below the top.
    x.p.Fill(paint::Outline(paint::RoundRect(Grow(body, -2.5f), kPanelRadius - 2.5f), 2.5f),
             Vertical(rim, rim.WithAlpha(0), body.y, body.y + 44));
    x.p.Fill(paint::Outline(shape, 2), edge);
    // Each border covers margin, corner radius and 6 spare pixels: 12 + 34 + 6 = 52 at the sides,
    // 58 below and 48 above. A change to a margin or radius must reach these sums, or the corners
    // get stretched with the middle.
    return paint::ToSlicedSprite(name, x.t, kSide + kPanelRadius + 6, kBottom + kPanelRadius + 6,
                                 kSide + kPanelRadius + 6, kTop + kPanelRadius + 6);
}

engine::SpritePtr TitleBar() {
    constexpr int kW = 192, kH = 104;
    Tex x(kW, kH, "PopupTitleBar");
    // Rounded on top only: a rounded rectangle cut off below.
    const Rect body{12, 8, kW - 24, kH - 8 + kPanelRadius};
    // The body runs from y 8 to 138, past the 104-pixel texture. The cut at 104 is 34 above its
    // end, just where the lower corners would begin to curve, so the sides meet the bottom edge
    // straight.
    const Shape shape =
        paint::Intersect({paint::RoundRect(body, kPanelRadius), paint::Rectangle({0, 0, kW, kH})});
    x.p.Fill(shape, Vertical(Hex(0xf2623e), Hex(0xc23a1e), body.y, kH));
    x.p.Fill(paint::Intersect(
                 {paint::Outline(paint::RoundRect(Grow(body, -2.5f), kPanelRadius - 2.5f), 2.5f),
                  paint::Rectangle({0, 0, kW, kH})}),
             Vertical(Color::White().WithAlpha(0.5f), Color::White().WithAlpha(0), body.y, 50));
    // A gold seam along the lower edge.
    x.p.Fill(paint::Rectangle({12, kH - 6, kW - 24, 6}),
             Vertical(Hex(0xf7d36c), Hex(0xc8901f), kH - 6, kH));
    // The bottom border of 10 holds the 6-pixel gold seam whole, so the seam keeps its thickness
    // when the bar is stretched.
    return paint::ToSlicedSprite("PopupTitleBar", x.t, 12 + kPanelRadius + 4, 10,
                                 12 + kPanelRadius + 4, 8 + kPanelRadius + 4);
}

// ---- Buttons ------------------------------------------------------------------------------

struct ButtonColors {
    // `top` and `bottom` are the ends of the face's gradient; `lip` is the flat colour of the edge
    // that shows below the face.
    Color top, bottom, lip;
};

engine::SpritePtr Button(const std::string& name, ButtonColors c) {
    constexpr int kW = 200, kH = 112;
    constexpr float kSide = 8, kTop = 5, kLip = 7, kBottom = 12, kR = 30;
    Tex x(kW, kH, name);
    // 112 - 5 - 12 - 7 = 88: the face ends at y 93 and the lip at 100, which leaves 12 pixels for
    // the shadow.
    const float bodyH = kH - kTop - kBottom - kLip;
    const Rect body{kSide, kTop, kW - 2 * kSide, bodyH};
    const Shape face = paint::RoundRect(body, kR);
    // The lip is the face's own shape moved down by 7. It is painted first, so the face hides all
    // of it but a strip along the lower edge.
    const Shape lip = paint::RoundRect({body.x, body.y + kLip, body.width, bodyH}, kR);
    x.p.Shadow(lip, Color::Black().WithAlpha(0.35f), 4, {0, 3});
    x.p.Fill(lip, c.lip);
    x.p.Fill(face, Vertical(c.top, c.bottom, body.y, body.yMax()));
    // A gloss over the upper part and a light rim.
    const Rect gloss{body.x + 8, body.y + 4, body.width - 16, kR};
    x.p.Fill(paint::RoundRect(gloss, kR - 6),
             Vertical(Color::White().WithAlpha(0.36f), Color::White().WithAlpha(0.04f), gloss.y,
                      gloss.yMax()));
    x.p.Fill(
        paint::Outline(paint::RoundRect(Grow(body, -1.5f), kR - 1.5f), 2),
        Vertical(Color::White().WithAlpha(0.5f), Color::White().WithAlpha(0), body.y, body.y + kR));
    // The borders end where the straight sides begin, so any height keeps the round ends.
    return paint::ToSlicedSprite(name, x.t, kSide + kR + 4, kBottom + kLip + kR, kSide + kR + 4,
                                 kTop + kR + 4);
}

engine::SpritePtr RoundButton() {
    constexpr int kSize = 136;
    Tex x(kSize, kSize, "RoundButton");
    // The centre sits at 62, not at the middle, 68: the lip's disc is 7 lower and reaches y 125,
    // and its shadow needs the pixels below that. This sprite has no slice borders, so its outline
    // stays round only when both axes scale alike.
    const Vec2 c{kSize / 2.0f, 62};
    constexpr float r = 56;
    x.p.Shadow(paint::Circle({c.x, c.y + 7}, r), Color::Black().WithAlpha(0.35f), 4, {0, 3});
    x.p.Fill(paint::Circle({c.x, c.y + 7}, r), Hex(0xa7adb6));
    x.p.Fill(paint::Circle(c, r), Vertical(Hex(0xffffff), Hex(0xdde1e7), c.y - r, c.y + r));
    // The gloss spans about y 14 to 59, and its gradient reaches clear at the centre, 62, so its
    // lower edge is already faint.
    x.p.Fill(paint::Ellipse({c.x, c.y - r * 0.45f}, {r * 0.7f, r * 0.4f}),
             Vertical(Color::White().WithAlpha(0.7f), Color::White().WithAlpha(0), c.y - r, c.y));
    return paint::ToSprite("RoundButton", x.t);
}

engine::SpritePtr Tile() {
    constexpr int kSize = 256;
    constexpr float kSide = 10, kTop = 8, kLip = 7, kBottom = 14, kR = 40;
    Tex x(kSize, kSize, "Tile");
    const Rect body{kSide, kTop, kSize - 2 * kSide, kSize - kTop - kBottom - kLip};
    const Shape face = paint::RoundRect(body, kR);
    const Shape lip = paint::RoundRect({body.x, body.y + kLip, body.width, body.height}, kR);
    x.p.Shadow(lip, Color::Black().WithAlpha(0.35f), 6, {0, 4});
    x.p.Fill(lip, Hex(0xb9c0cb));
    // The gradient leans: it ends 30% of the width to the right of where it starts, so the light
    // seems to come from the upper left.
    x.p.Fill(face, Paint::Linear({body.x, body.y}, {body.x + body.width * 0.3f, body.yMax()},
                                 Hex(0xffffff), Hex(0xe3e8ef)));
    x.p.Fill(paint::Outline(paint::RoundRect(Grow(body, -2), kR - 2), 3),
             Vertical(Color::White(), Color::White().WithAlpha(0), body.y, body.y + 80));
    // A fine inner line, as on a framed card.
    x.p.Fill(paint::Outline(paint::RoundRect(Grow(body, -9), kR - 8), 2),
             Vertical(Hex(0xc9d0da, 0.7f), Hex(0xb4bcc8, 0.8f), body.y, body.yMax()));
    // The borders must hold the inner line's corners as well. That line lies 9 pixels inside the
    // body with a radius of 32, so at the sides its curve ends at 10 + 9 + 32 = 51, within the 56
    // given here.
    const float b = kSide + kR + 6;
    return paint::ToSlicedSprite("Tile", x.t, b, kBottom + kLip + kR + 4, b, kTop + kR + 6);
}

engine::SpritePtr Toast() {
    constexpr int kW = 160, kH = 88;
    Tex x(kW, kH, "Toast");
    const Rect body{4, 4, kW - 8, kH - 8};
    // Half the height, 40, as the radius makes both ends full half circles. The side borders of 44
    // cover the 4-pixel margin and that radius, so a longer toast stretches only its straight
    // part.
    const Shape shape = paint::RoundRect(body, body.height / 2);
    x.p.Fill(shape, Vertical(Hex(0x2c2f38, 0.86f), Hex(0x17191f, 0.86f), body.y, body.yMax()));
    x.p.Fill(paint::Outline(paint::RoundRect(Grow(body, -1), body.height / 2 - 1), 1.5f),
             Color::White().WithAlpha(0.16f));
    return paint::ToSlicedSprite("Toast", x.t, kH / 2.0f, body.height / 2, kH / 2.0f,
                                 body.height / 2);
}

// ---- Shapes -------------------------------------------------------------------------------

engine::SpritePtr WhitePixel() {
    auto t = paint::NewTexture(4, 4, "WhitePixel");
    // Every pixel is the same opaque white, so the sprite can be stretched to any rectangle and
    // shows just its tint.
    paint::Clear(*t, Color::White());
    return paint::ToSprite("WhitePixel", t);
}

engine::SpritePtr SoftCircle() {
    Tex x(128, 128, "SoftCircle");
    // A radius of 58 in a half width of 64 leaves 6 clear pixels around the disc, room for the
    // blur to fade before the texture ends.
    x.p.Fill(paint::Circle({64, 64}, 58), Color::White());
    paint::Blur(*x.t, 1.6f);
    return paint::ToSprite("SoftCircle", x.t);
}

engine::SpritePtr RingSprite() {
    Tex x(128, 128, "Ring");
    x.p.Fill(paint::Ring({64, 64}, 57, 10), Color::White());
    return paint::ToSprite("Ring", x.t);
}

engine::SpritePtr Glow() {
    Tex x(256, 256, "Glow");
    // Alpha falls from 1 in the middle to 0.7 at a quarter of the radius, 0.25 at 0.55 and 0 at
    // 127 pixels. The disc filled below has radius 128, so the fade is complete before the disc
    // ends and no rim shows.
    Paint p = Paint::Radial({128, 128}, 127, Color::White(), Color::White().WithAlpha(0));
    p.With(0.25f, Color::White().WithAlpha(0.7f));
    p.With(0.55f, Color::White().WithAlpha(0.25f));
    x.p.Fill(paint::Circle({128, 128}, 128), p);
    return paint::ToSprite("Glow", x.t);
}

engine::SpritePtr Confetti() {
    Tex x(28, 16, "Confetti");
    // The slight grey at the bottom survives tinting, since a tint multiplies it, and gives the
    // piece some shading in any colour.
    x.p.Fill(paint::RoundRect({2, 2, 24, 12}, 3), Vertical(Color::White(), Hex(0xd9d9d9), 2, 14));
    x.p.Fill(paint::Line({5, 6}, {23, 6}, 1.5f), Color::White().WithAlpha(0.8f));
    return paint::ToSprite("Confetti", x.t);
}

// ---- The table ----------------------------------------------------------------------------

engine::SpritePtr Felt() {
    constexpr int kSize = 512;
    auto t = paint::NewTexture(kSize, kSize, "TableFelt");
    const Color base = kFeltColor;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Each noise layer repeats after as many cells as fit in the texture: 512 / 64 = 8,
            // 512 / 16 = 32 and 512 / 4 = 128. The right edge therefore runs on into the left and
            // the bottom into the top. A cell size that does not divide 512 evenly would show a
            // seam.
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            // Broad mottling, finer cloth texture and a per-pixel grain, all repeating.
            const float n =
                0.55f * paint::ValueNoise(fx / 64, fy / 64, kSize / 64, kSize / 64, 11) +
                0.30f * paint::ValueNoise(fx / 16, fy / 16, kSize / 16, kSize / 16, 23) +
                0.15f * paint::ValueNoise(fx / 4, fy / 4, kSize / 4, kSize / 4, 37);
            const float grain = paint::Hash01(x, y, 53);
            // With both noises in 0..1 the factor stays within 1 ± (0.08 + 0.035), or 0.885 to
            // 1.115. It is centred on 1, so the cloth keeps kFeltColor as its average, and even
            // green, the strongest channel at 0.42, stays well below 1.
            const float k = 1 + (n - 0.5f) * 0.16f + (grain - 0.5f) * 0.07f;
            paint::SetPixel(*t, x, y, {base.r * k, base.g * k, base.b * k, 1});
        }
    }
    return paint::ToSprite("TableFelt", t);
}

engine::SpritePtr Vignette() {
    constexpr int kSize = 256;
    Tex x(kSize, kSize, "TableVignette");
    // 181 is the distance from the centre to a corner (128 times the root of 2), so the full 0.6
    // is reached only in the corners. The middle stays clear out to about 90 pixels, and halfway
    // along an edge, at 128 / 181 = 0.71, the alpha is about 0.17.
    Paint p =
        Paint::Radial({128, 128}, 181, Color::Black().WithAlpha(0), Color::Black().WithAlpha(0.6f));
    p.With(0.5f, Color::Black().WithAlpha(0));
    p.With(0.8f, Color::Black().WithAlpha(0.25f));
    x.p.Fill(paint::Rectangle({0, 0, kSize, kSize}), p);
    return paint::ToSprite("TableVignette", x.t);
}

// ---- The splash logo ----------------------------------------------------------------------

// An ace as the card kit draws one, at the card art's pixel size.
engine::TexturePtr Ace(int suit) {
    // Reads the card kit's shared art, so the aces follow any change to the real cards.
    const CardArt& art = CardArt::Get();
    const engine::Texture& face = *art.faceBackground->texture;
    auto t = paint::NewTexture(face.width(), face.height(), "LogoAce");
    // Pixels per card unit. The positions and sizes below are in card units and are multiplied by
    // k, so the layout holds at any texture size.
    const float k = face.width() / art.cardWidth;
    paint::Composite(*t, face, 0, 0);
    // Suits 1 and 3 get red ink. The same index picks the symbol from suitSymbols, so this test
    // has to agree with that array's order.
    const bool red = suit == 1 || suit == 3;
    const Color ink = red ? Hex(0xd0202f) : Hex(0x15151b);
    paint::Stamp border;
    border.center = {t->width() / 2.0f, t->height() / 2.0f};
    border.tint = ink;
    paint::StampTexture(*t, *art.border->texture, border);
    engine::TextRequest rank;
    rank.text = "A";
    rank.bold = true;
    rank.pixelSize = 30 * k;
    paint::DrawText(*t, rank, {18 * k, 22 * k}, {0.5f, 0.5f}, ink);
    const engine::Texture& suitTex = *art.suitSymbols[suit]->texture;
    paint::Stamp small;
    small.center = {18 * k, 47 * k};
    // Both axes divide by the symbol's width: it comes out 20 units wide and keeps its
    // proportions, even if its texture is not square.
    small.scale = {20 * k / suitTex.width(), 20 * k / suitTex.width()};
    paint::StampTexture(*t, suitTex, small);
    // The stamp is reused for the opposite corner: the same distances measured from the right and
    // bottom edges, turned half round.
    small.center = {(art.cardWidth - 18) * k, (art.cardHeight - 47) * k};
    small.rotationDegrees = 180;
    paint::StampTexture(*t, suitTex, small);
    paint::Stamp large;
    large.center = {t->width() / 2.0f, t->height() / 2.0f};
    large.scale = {70 * k / suitTex.width(), 70 * k / suitTex.width()};
    paint::StampTexture(*t, suitTex, large);
    return t;
}

engine::SpritePtr DrawSplashLogo() {
    constexpr int kW = 1000, kH = 600;
    Tex x(kW, kH, "SplashLogo");
    // Four aces fanned from a point below the word.
    const Vec2 pivot{kW / 2.0f, 590};
    const float angles[4] = {-30, -10, 10, 30};
    const int suits[4] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) {
        const engine::TexturePtr ace = Ace(suits[i]);
        const float a = angles[i] * engine::kDeg2Rad;
        // Angle 0 points straight up; y grows downwards, so the cosine is subtracted. At -30
        // degrees the card's centre is (500 - 165, 590 - 286) = (335, 304). The card is turned by
        // the same angle, so it points away from the pivot.
        const Vec2 c{pivot.x + std::sin(a) * 330, pivot.y - std::cos(a) * 330};
        // Makes each ace 190 pixels wide, whatever the size of the card art's texture.
        const float k = 190.0f / ace->width();
        // Its shadow first: the card's alpha, dark and blurred.
        auto shadow = paint::NewTexture(kW, kH);
        paint::Stamp s;
        s.center = {c.x - 4, c.y + 6};
        s.scale = {k, k};
        s.rotationDegrees = angles[i];
        s.tint = Color::Black().WithAlpha(0.45f);
        paint::StampTexture(*shadow, *ace, s);
        // The blur works on a whole texture, so the shadow needs one of its own; blurring the logo
        // itself would smear the cards already laid down. Since each shadow goes on just before
        // its card, it also darkens the card to its left.
        paint::Blur(*shadow, 7);
        paint::Composite(*x.t, *shadow, 0, 0);
        s.center = c;
        s.tint = Color::White();
        paint::StampTexture(*x.t, *ace, s);
    }
    // The word: gold with a dark outline and a shadow under it.
    engine::TextRequest word;
    word.text = "Cardroom";
    word.bold = true;
    word.pixelSize = 164;
    const Vec2 at{kW / 2.0f, 482};
    auto outline = paint::NewTexture(kW, kH);
    // The rectangle is taken before Dilate widens the outline, so the gold and shine gradients
    // below run over the letters' own height.
    const Rect ink = paint::DrawText(*outline, word, at, {0.5f, 0.5f}, Hex(0x5a230c));
    // Grows the dark letters by 11 pixels. The gold word is later drawn at the same spot, and what
    // sticks out around it is the outline.
    paint::Dilate(*outline, 11);
    {
        // Each layer is let go once laid on: the logo is large, and the start's peak memory
        // would hold them all.
        auto shadow = paint::NewTexture(kW, kH);
        paint::Composite(*shadow, *outline, 0, 8);
        // Turns the copied outline into a black shape at 0.55 alpha, which the blur then softens
        // into the shadow.
        paint::Multiply(*shadow, Color::Black().WithAlpha(0.55f));
        paint::Blur(*shadow, 8);
        paint::Composite(*x.t, *shadow, 0, 0);
    }
    paint::Composite(*x.t, *outline, 0, 0);
    // Released before the shine's layer is made, so the two full-size textures are not held
    // together.
    outline.reset();
    paint::DrawText(*x.t, word, at, {0.5f, 0.5f},
                    Vertical(Hex(0xfff2b8), Hex(0xf2a72a), ink.y, ink.yMax()));
    // A soft shine across the upper half of the letters.
    auto shine = paint::NewTexture(kW, kH);
    paint::DrawText(*shine, word, at, {0.5f, 0.5f},
                    Vertical(Color::White().WithAlpha(0.55f), Color::White().WithAlpha(0), ink.y,
                             ink.y + ink.height * 0.5f));
    paint::Composite(*x.t, *shine, 0, 0);
    return paint::ToSprite("SplashLogo", x.t);
}

// ---- Icons --------------------------------------------------------------------------------

constexpr int kIcon = 96;
// The usual line width on the 96-pixel icon; several icons add 1 to it.
constexpr float kStroke = 11;
const Color kWhite = Color::White();

Tex Icon(const std::string& name) {
    return Tex(kIcon, kIcon, name);
}

engine::SpritePtr Done(const std::string& name, Tex& x) {
    return paint::ToSprite(name, x.t);
}

// A slash across an icon, with a clear gap beside it so it reads over the picture.
void Slash(Tex& x) {
    x.p.Fill(paint::Line({14, 14}, {82, 82}, kStroke + 10), kWhite, 1, paint::Blend::Erase);
    x.p.Fill(paint::Line({16, 16}, {80, 80}, 8), kWhite);
}

engine::SpritePtr BackIcon() {
    Tex x = Icon("BackIcon");
    x.p.Fill(paint::Polyline({{44, 22}, {18, 48}, {44, 74}}, kStroke), kWhite);
    x.p.Fill(paint::Line({20, 48}, {78, 48}, kStroke), kWhite);
    return Done("BackIcon", x);
}

engine::SpritePtr CloseIcon() {
    Tex x = Icon("CloseIcon");
    x.p.Fill(paint::Line({24, 24}, {72, 72}, kStroke + 1), kWhite);
    x.p.Fill(paint::Line({72, 24}, {24, 72}, kStroke + 1), kWhite);
    return Done("CloseIcon", x);
}

engine::SpritePtr SettingsIcon() {
    Tex x = Icon("SettingsIcon");
    const Vec2 c{48, 48};
    std::vector<Shape> parts{paint::Circle(c, 29)};
    for (int i = 0; i < 8; ++i) {
        // The tooth spans y 6 to 28 and the hub's top is at 19, so they overlap by 9 pixels and
        // the tooth stands out by 13. Eight turns of 45 degrees close the circle.
        parts.push_back(paint::Rotated(paint::RoundRect({41, 6, 14, 22}, 3), c, 45.0f * i));
    }
    // Joining the parts before the one fill avoids seams between teeth and hub, and the hole is
    // cut from the joined shape.
    x.p.Fill(paint::Subtract(paint::Union(std::move(parts)), {paint::Circle(c, 13)}), kWhite);
    return Done("SettingsIcon", x);
}

engine::SpritePtr ShareIcon() {
    Tex x = Icon("ShareIcon");
    const Vec2 a{26, 48}, b{68, 24}, c{68, 72};
    x.p.Fill(paint::Line(a, b, 7), kWhite);
    x.p.Fill(paint::Line(a, c, 7), kWhite);
    for (Vec2 p : {a, b, c}) x.p.Fill(paint::Circle(p, 13), kWhite);
    return Done("ShareIcon", x);
}

engine::SpritePtr PlusIcon() {
    Tex x = Icon("PlusIcon");
    x.p.Fill(paint::Line({48, 18}, {48, 78}, kStroke + 1), kWhite);
    x.p.Fill(paint::Line({18, 48}, {78, 48}, kStroke + 1), kWhite);
    return Done("PlusIcon", x);
}

engine::SpritePtr MinusIcon() {
    Tex x = Icon("MinusIcon");
    x.p.Fill(paint::Line({18, 48}, {78, 48}, kStroke + 1), kWhite);
    return Done("MinusIcon", x);
}

engine::SpritePtr CheckIcon() {
    Tex x = Icon("CheckIcon");
    x.p.Fill(paint::Polyline({{20, 50}, {40, 70}, {78, 28}}, kStroke + 1), kWhite);
    return Done("CheckIcon", x);
}

engine::SpritePtr Chevron(bool left) {
    const std::string name = left ? "ChevronLeft" : "ChevronRight";
    Tex x = Icon(name);
    // Mirrors the arrow about x 48. For left the x values are 60, 34, 60; for right they are 36,
    // 62, 36.
    const float s = left ? 1.0f : -1.0f;
    x.p.Fill(
        paint::Polyline({{48 + 12 * s, 20}, {48 - 14 * s, 48}, {48 + 12 * s, 76}}, kStroke + 1),
        kWhite);
    return Done(name, x);
}

engine::SpritePtr StarIcon() {
    Tex x = Icon("Star");
    const Shape star = paint::Star({48, 51}, 40, 18, 5);
    x.p.Fill(star, kWhite);
    // Rounds the points.
    x.p.Fill(paint::Outline(star, 6), kWhite);
    return Done("Star", x);
}

void Speaker(Tex& x) {
    const Shape body = paint::Polygon({{14, 37}, {30, 37}, {50, 19}, {50, 77}, {30, 59}, {14, 59}});
    x.p.Fill(body, kWhite);
    x.p.Fill(paint::Outline(body, 6), kWhite);
}

engine::SpritePtr Sound(bool on) {
    const std::string name = on ? "SoundOn" : "SoundOff";
    Tex x = Icon(name);
    Speaker(x);
    if (on) {
        // Both waves are centred on the speaker's wide edge at x 50. The outer one reaches 50 + 30
        // + 3.5 = 83.5, inside the icon.
        x.p.Fill(paint::Arc({50, 48}, 16, -48, 48, 7), kWhite);
        x.p.Fill(paint::Arc({50, 48}, 30, -50, 50, 7), kWhite);
    } else {
        x.p.Fill(paint::Line({62, 36}, {84, 60}, 8), kWhite);
        x.p.Fill(paint::Line({84, 36}, {62, 60}, 8), kWhite);
    }
    return Done(name, x);
}

engine::SpritePtr Music(bool on) {
    const std::string name = on ? "MusicOn" : "MusicOff";
    Tex x = Icon(name);
    const Vec2 h1{30, 70}, h2{70, 62};
    for (Vec2 h : {h1, h2}) {
        x.p.Fill(paint::Rotated(paint::Ellipse(h, {12, 9}), h, -20), kWhite);
    }
    x.p.Fill(paint::Line({40, 68}, {40, 24}, 6), kWhite);
    x.p.Fill(paint::Line({80, 60}, {80, 16}, 6), kWhite);
    // The beam runs from x 37 to 83, the outer edges of the two 6-pixel stems at 40 and 80, so it
    // ends flush with them.
    x.p.Fill(paint::Polygon({{37, 22}, {83, 12}, {83, 26}, {37, 36}}), kWhite);
    if (!on) Slash(x);
    return Done(name, x);
}

engine::SpritePtr Vibration(bool on) {
    const std::string name = on ? "VibrationOn" : "VibrationOff";
    Tex x = Icon(name);
    x.p.Fill(paint::Outline(paint::RoundRect({33, 14, 30, 68}, 7), 6), kWhite);
    x.p.Fill(paint::Line({43, 72}, {53, 72}, 4), kWhite);
    for (float s : {-1.0f, 1.0f}) {
        // The zigzags mirror each other about x 48: between 20 and 12 on the left, between 76 and
        // 84 on the right.
        const float x0 = 48 + s * 28, x1 = 48 + s * 36;
        x.p.Fill(paint::Polyline({{x0, 30}, {x1, 38}, {x0, 46}, {x1, 54}, {x0, 62}}, 5), kWhite);
    }
    if (!on) Slash(x);
    return Done(name, x);
}

UiArt Build() {
    UiArt a;
    // No job reads another's result, so their order does not matter. A new picture needs its own
    // job name and its own field as the target.
    engine::ArtJobs jobs;
    jobs.Add("UiArt.panel", &a.panel, [=] {
        return Panel("Panel", Hex(0xfffaf0), Hex(0xf5e8d2), Hex(0xd9c3a0, 0.9f), Color::White());
    });
    jobs.Add("UiArt.darkPanel", &a.darkPanel, [=] {
        return Panel("DarkPanel", Hex(0x343945), Hex(0x22262e), Hex(0x0d0f13, 0.9f),
                     Color::White().WithAlpha(0.22f));
    });
    jobs.Add("UiArt.popupTitleBar", &a.popupTitleBar, [=] { return TitleBar(); });
    jobs.Add("UiArt.greenButton", &a.greenButton, [=] {
        return Button("GreenButton", {Hex(0x6fd66a), Hex(0x2f9e3c), Hex(0x1e6b2a)});
    });
    jobs.Add("UiArt.redButton", &a.redButton, [=] {
        return Button("RedButton", {Hex(0xff8a55), Hex(0xe2471f), Hex(0x9c2e12)});
    });
    jobs.Add("UiArt.blueButton", &a.blueButton, [=] {
        return Button("BlueButton", {Hex(0x62b4f7), Hex(0x2a74d4), Hex(0x1a4a8e)});
    });
    jobs.Add("UiArt.greyButton", &a.greyButton, [=] {
        return Button("GreyButton", {Hex(0xb9bec6), Hex(0x858b95), Hex(0x5c6068)});
    });
    jobs.Add("UiArt.roundButton", &a.roundButton, [=] { return RoundButton(); });
    jobs.Add("UiArt.tile", &a.tile, [=] { return Tile(); });
    jobs.Add("UiArt.whitePixel", &a.whitePixel, [=] { return WhitePixel(); });
    jobs.Add("UiArt.softCircle", &a.softCircle, [=] { return SoftCircle(); });
    jobs.Add("UiArt.ring", &a.ring, [=] { return RingSprite(); });
    jobs.Add("UiArt.glow", &a.glow, [=] { return Glow(); });
    jobs.Add("UiArt.confetti", &a.confetti, [=] { return Confetti(); });
    jobs.Add("UiArt.toast", &a.toast, [=] { return Toast(); });
    jobs.Add("UiArt.tableFelt", &a.tableFelt, [=] { return Felt(); });
    jobs.Add("UiArt.tableVignette", &a.tableVignette, [=] { return Vignette(); });
    jobs.Add("UiArt.backIcon", &a.backIcon, [=] { return BackIcon(); });
    jobs.Add("UiArt.closeIcon", &a.closeIcon, [=] { return CloseIcon(); });
    jobs.Add("UiArt.settingsIcon", &a.settingsIcon, [=] { return SettingsIcon(); });
    jobs.Add("UiArt.shareIcon", &a.shareIcon, [=] { return ShareIcon(); });
    jobs.Add("UiArt.plusIcon", &a.plusIcon, [=] { return PlusIcon(); });
    jobs.Add("UiArt.minusIcon", &a.minusIcon, [=] { return MinusIcon(); });
    jobs.Add("UiArt.checkIcon", &a.checkIcon, [=] { return CheckIcon(); });
    jobs.Add("UiArt.chevronLeft", &a.chevronLeft, [=] { return Chevron(true); });
    jobs.Add("UiArt.chevronRight", &a.chevronRight, [=] { return Chevron(false); });
    jobs.Add("UiArt.star", &a.star, [=] { return StarIcon(); });
    jobs.Add("UiArt.soundOn", &a.soundOn, [=] { return Sound(true); });
    jobs.Add("UiArt.soundOff", &a.soundOff, [=] { return Sound(false); });
    jobs.Add("UiArt.musicOn", &a.musicOn, [=] { return Music(true); });
    jobs.Add("UiArt.musicOff", &a.musicOff, [=] { return Music(false); });
    jobs.Add("UiArt.vibrationOn", &a.vibrationOn, [=] { return Vibration(true); });
    jobs.Add("UiArt.vibrationOff", &a.vibrationOff, [=] { return Vibration(false); });
    // The jobs write through pointers into the local `a`, so all of them must be done before it is
    // returned; a late one would write to a struct that is gone.
    jobs.Wait();
    return a;
}

}  // namespace

const UiArt& UiArt::Get() {
    // The first call pays for all the painting, and the language makes other threads wait until it
    // is done. A painter run by Build must not call Get, since entering this initialisation again
    // is undefined.
    static const UiArt art = Build();
    return art;
}

engine::SpritePtr UiArt::SplashLogo() {
    // The painter is passed as a function, not called here, so a logo found in the cache costs no
    // drawing.
    return engine::ArtCache::Sprite("UiArt.splashLogo", DrawSplashLogo);
}

}  // namespace Commons
