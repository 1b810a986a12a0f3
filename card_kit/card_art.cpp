/*
 * Paints the pictures of a card from shapes, gradients and suit glyphs. Build lists one job per
 * picture, each with a name, the CardArt slot to fill and a function that paints it, and then
 * waits for them all. A painting function makes a texture, draws in canvas units from back to
 * front and wraps the result as a sprite. Suits are plain numbers from 0 to 3 that index the
 * tables here. CardArt::Get keeps one finished set, while StoreInCache runs the same jobs in
 * store-only mode.
 */
#include "card_kit/card_art.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/art_cache.h"
#include "engine/paint.h"

namespace Commons {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::mathf::Lerp;
namespace paint = engine::paint;
using paint::Hex;
using paint::Paint;
using paint::Painter;
using paint::Shade;
using paint::Shape;
using paint::Vertical;

// Card pictures are painted at twice the canvas size so they stay crisp when a card grows.
constexpr float kDensity = 2;

// Both tables follow the order of CardType, so suit 1 gives the heart in each; the palette tables
// further down rely on the same order.
constexpr const char* kSuitGlyphs[4] = {"\u2660", "\u2665", "\u2663", "\u2666"};
constexpr const char* kSuitNames[4] = {"Spade", "Heart", "Club", "Diamond"};

// The red suits are the odd numbers, 1 for hearts and 3 for diamonds.
bool IsRed(int suit) {
    return suit == 1 || suit == 3;
}

Color SuitColor(int suit) {
    return IsRed(suit) ? Hex(0xc81c30) : Hex(0x1d1d26);
}

// top and bottom are the y positions between which the gradient runs. Callers pass the edges of
// the glyph's own box, so a small corner suit shows the whole shading and not a slice of it.
Paint SuitPaint(int suit, float top, float bottom) {
    if (IsRed(suit)) return Paint::Linear({0, top}, {0, bottom}, Hex(0xe2364a), Hex(0xb3132a));
    return Paint::Linear({0, top}, {0, bottom}, Hex(0x3c3c4a), Hex(0x131319));
}

// Lets the drawing code think in canvas units: at the default density of 2, the point (10, 10)
// lands on pixel (20, 20).
Painter InUnits(engine::Texture& t, float density = kDensity) {
    return paint::InUnits(t, density);
}

engine::TexturePtr UnitTexture(float w, float h, const std::string& name) {
    return paint::NewUnitTexture(w, h, kDensity, name);
}

engine::SpritePtr CardSprite(engine::TexturePtr t, float borderUnits = 0) {
    // Copied before the call because t is moved into it, and C++ does not fix the order in which
    // arguments are evaluated.
    std::string name = t->name;
    // The slicing border is handed over in pixels, so 12 units become 24. The default of 0 gives a
    // sprite with no fixed edges.
    return paint::ToSlicedSprite(std::move(name), std::move(t), borderUnits * kDensity, kDensity);
}

// ---- Suits --------------------------------------------------------------------------------

engine::SpritePtr SuitSymbol(int suit) {
    constexpr float kSize = 64;  // units; shrunk for the corners, near this size in the middle
    auto t = UnitTexture(kSize, kSize, std::string("Suit") + kSuitNames[suit]);
    Painter p = InUnits(*t);
    // One unit stays free on each side so that the glyph's soft edge is not cut off by the
    // texture.
    p.FitText(kSuitGlyphs[suit], {1, 1, kSize - 2, kSize - 2}, SuitPaint(suit, 1, kSize - 1));
    return CardSprite(t);
}

// ---- Court pictures -----------------------------------------------------------------------

enum class Court { Jack, Queen, King };

struct Palette {
    Color robe, robeDark, hair, accent;
};

// The robe depends on the suit alone, so the three courts of a suit match, while the hair depends
// on both suit and court. The accent colours the jack's tunic panel and feather and the queen's
// flower; the king does not use it.
Palette PaletteFor(int suit, Court court) {
    static const Color robes[4] = {Hex(0x2f4f9f), Hex(0xc4303f), Hex(0x2e7d5b), Hex(0x6a3d9a)};
    static const Color accents[4] = {Hex(0xc7303f), Hex(0x2f4f9f), Hex(0xc7303f), Hex(0xe08a2e)};
    static const Color kingHair[4] = {Hex(0xdcd6cc), Hex(0xb8652e), Hex(0x4d3323), Hex(0xc99a45)};
    static const Color queenHair[4] = {Hex(0x2e211b), Hex(0xd6a444), Hex(0x9a4a25), Hex(0x3a2a20)};
    static const Color jackHair[4] = {Hex(0x6b4226), Hex(0x8a3b1e), Hex(0xcaa055), Hex(0x4a3022)};
    Palette p;
    p.robe = robes[suit];
    p.robeDark = Shade(robes[suit], -0.4f);
    p.accent = accents[suit];
    p.hair = court == Court::King    ? kingHair[suit]
             : court == Court::Queen ? queenHair[suit]
                                     : jackHair[suit];
    return p;
}

const Color kSkin = Hex(0xf4d3b4);
const Color kSkinLight = Hex(0xfbe3cc);
const Color kSkinShade = Hex(0xdaa584);
const Color kInk = Hex(0x2a1d16);
const Color kGoldDark = Hex(0x94650f);
const Color kWhite = Hex(0xfdfbf6);

// The picture, in units; each half holds one figure, the lower one turned round.
constexpr float kCourtW = 96, kCourtH = 143;
// 71.5 units. Figures are drawn past this line on purpose, and the half's texture cuts them there.
constexpr float kHalfH = kCourtH / 2;
constexpr float kInkW = 0.7f;  // outline width, units
// The picture's centre is at 48, so the upper figure stands 4 units to its right; once turned
// round, the lower one has its axis at 44.
constexpr float kCx = 52;      // the figure's axis, leaving the suit room at the top left

Paint GoldPaint(float y0, float y1) {
    return Vertical(Hex(0xf7d776), Hex(0xc68b19), y0, y1);
}

Paint RobePaint(const Palette& pal, float y0, float y1) {
    return Vertical(Shade(pal.robe, 0.12f), Shade(pal.robe, -0.18f), y0, y1);
}

// Shoulders and chest, from the neck down past the half's lower edge.
Shape Shoulders(float neckY, float width) {
    // The outline starts and ends at 77.5, below the cut at 71.5, so its closing bottom edge never
    // shows. For the king's width of 74 the shoulders run from 15 to 89.
    paint::Path path;
    const float l = kCx - width / 2, r = kCx + width / 2;
    path.MoveTo({l - 2, kHalfH + 6})
        .LineTo({l, neckY + 15})
        .CubicTo({l + 1, neckY + 6}, {l + 9, neckY + 1.5f}, {kCx - 11, neckY})
        .LineTo({kCx + 11, neckY})
        .CubicTo({r - 9, neckY + 1.5f}, {r - 1, neckY + 6}, {r, neckY + 15})
        .LineTo({r + 2, kHalfH + 6})
        .Close();
    return paint::Filled(path);
}

void Eyes(Painter& p, Vec2 c, Vec2 radii, Color brow, bool lashes) {
    // The eyes sit 0.42 of the face's half width from its centre, 4.41 units for the king's 10.5,
    // and the side factor of -1 or 1 mirrors them.
    const float eyeY = c.y - 0.4f, dx = radii.x * 0.42f;
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 eye{c.x + side * dx, eyeY};
        p.Fill(paint::Ellipse(eye, {1.75f, 1.15f}), kWhite);
        p.Fill(paint::Circle({eye.x + side * 0.15f, eye.y + 0.05f}, 0.9f), Hex(0x24345a));
        // The shift of -0.3 is not multiplied by side, so the glint falls on the left of both
        // pupils, as from a single light.
        p.Fill(paint::Circle({eye.x + side * 0.15f - 0.3f, eye.y - 0.3f}, 0.28f), kWhite);
        // y grows downward, so angles from 195 to 345 arch over the eye as its lid; the nose's arc
        // from 20 to 160 hangs below its centre instead.
        p.Fill(paint::Arc(eye, 1.9f, 195, 345, 0.45f), kInk);
        p.Fill(paint::Line({eye.x - side * 1.7f, eye.y - 3.0f}, {eye.x + side * 2.1f, eye.y - 3.5f},
                           0.95f),
               brow);
        if (lashes) {
            p.Fill(paint::Line({eye.x + side * 1.6f, eye.y - 0.7f},
                               {eye.x + side * 2.6f, eye.y - 1.7f}, 0.45f),
                   kInk);
        }
        p.Fill(paint::Circle({c.x + side * radii.x * 0.56f, c.y + radii.y * 0.36f}, 2.3f),
               Hex(0xf0868a), 0.3f);
    }
    // The nose: a soft line and the curve under its tip.
    p.Fill(paint::Line({c.x + 0.6f, eyeY + 1.4f}, {c.x + 0.9f, eyeY + 3.6f}, 0.45f), Hex(0xd09a78));
    p.Fill(paint::Arc({c.x, eyeY + 3.9f}, 1.35f, 20, 160, 0.5f), Hex(0xb37a57));
}

// The neck and ears go down first and the face covers their inner parts. The neck runs from 6
// units above the chin to 7 below it, so callers draw collars after the head to hide its lower
// end.
void Head(Painter& p, Vec2 c, Vec2 radii) {
    p.Fill(paint::Rectangle({c.x - 4.5f, c.y + radii.y - 6, 9, 13}),
           Vertical(kSkinShade, kSkin, c.y + radii.y - 6, c.y + radii.y + 7));
    for (float side : {-1.0f, 1.0f}) {
        p.Fill(paint::Ellipse({c.x + side * (radii.x + 0.2f), c.y + 1}, {1.9f, 3}), kSkin, kInk,
               0.5f);
    }
    // The light centre is moved up and left of the face's own centre, which shades the face
    // towards the lower right.
    p.Fill(paint::Ellipse(c, radii),
           Paint::Radial({c.x - 2, c.y - 3}, radii.y * 1.25f, kSkinLight, kSkin), kInk, kInkW);
}

// A gold crown: band, points and jewels; `baseY` is the band's lower edge.
void Crown(Painter& p, float baseY, float width, float height) {
    // For the king's call (base 21, width 23, height 13) the crown spans 40.5 to 63.5, its middle
    // point reaches y 8 and the dips between the points lie at 15.15.
    const float l = kCx - width / 2, r = kCx + width / 2, top = baseY - height;
    paint::Path path;
    path.MoveTo({l + 0.5f, baseY})
        .LineTo({l - 1.2f, top + 3})
        .LineTo({l + width * 0.25f, top + height * 0.55f})
        .LineTo({kCx, top})
        .LineTo({r - width * 0.25f, top + height * 0.55f})
        .LineTo({r + 1.2f, top + 3})
        .LineTo({r - 0.5f, baseY})
        .Close();
    p.Fill(paint::Filled(path), GoldPaint(top, baseY), kGoldDark, 0.6f);
    // These are the three upper corners of the path above, repeated by hand; moving a point means
    // changing both places.
    for (Vec2 tip : {Vec2{l - 1.2f, top + 3}, Vec2{kCx, top}, Vec2{r + 1.2f, top + 3}}) {
        p.Fill(paint::Circle(tip, 1.7f), GoldPaint(tip.y - 1.7f, tip.y + 1.7f), kGoldDark, 0.5f);
    }
    // Drawn after the points to cover their lower edge. The band reaches one unit below baseY, to
    // 22 for the king.
    const Rect band{l - 0.5f, baseY - 4.5f, width + 1, 5.5f};
    p.Fill(paint::RoundRect(band, 1), Vertical(Hex(0xe9b443), Hex(0xad7614), band.y, band.yMax()),
           kGoldDark, 0.6f);
    p.Fill(paint::Ellipse({kCx, band.center().y}, {2.1f, 1.8f}), Hex(0xd02a3c), kGoldDark, 0.4f);
    for (float side : {-1.0f, 1.0f}) {
        p.Fill(paint::Circle({kCx + side * width * 0.31f, band.center().y}, 1.25f), Hex(0x2f6fd0),
               kGoldDark, 0.4f);
    }
}

void Tiara(Painter& p, float baseY, float width) {
    paint::Path path;
    const float l = kCx - width / 2, r = kCx + width / 2;
    // The last curve bends the lower edge upwards in the middle, by 1.75 units at its highest, so
    // the tiara follows the round of the head and does not sit on it as a flat bar.
    path.MoveTo({l, baseY})
        .QuadTo({l + width * 0.12f, baseY - 6}, {kCx - width * 0.22f, baseY - 5.5f})
        .LineTo({kCx, baseY - 10.5f})
        .LineTo({kCx + width * 0.22f, baseY - 5.5f})
        .QuadTo({r - width * 0.12f, baseY - 6}, {r, baseY})
        .QuadTo({kCx, baseY - 3.5f}, {l, baseY})
        .Close();
    p.Fill(paint::Filled(path), GoldPaint(baseY - 10, baseY), kGoldDark, 0.5f);
    p.Fill(paint::Circle({kCx, baseY - 10.5f}, 1.5f), kWhite, kGoldDark, 0.4f);
    p.Fill(paint::Ellipse({kCx, baseY - 5.4f}, {1.6f, 2}), Hex(0xd02a3c), kGoldDark, 0.4f);
    for (float side : {-1.0f, 1.0f}) {
        p.Fill(paint::Circle({kCx + side * width * 0.22f, baseY - 5.5f}, 1), kWhite, kGoldDark,
               0.3f);
    }
}

// The suit on white in a gold ring.
void Medallion(Painter& p, Vec2 c, float radius, int suit) {
    p.Fill(paint::Circle(c, radius), GoldPaint(c.y - radius, c.y + radius), kGoldDark, 0.5f);
    // The white disc leaves the outer 0.24 of the radius as the ring, about 1.4 units for the
    // king's 5.8.
    p.Fill(paint::Circle(c, radius * 0.76f), kWhite);
    // The glyph's square has its corners at about 0.74 of the radius from the centre, just within
    // the white disc's 0.76, so the suit cannot touch the ring.
    const float s = radius * 1.05f;
    p.FitText(kSuitGlyphs[suit], {c.x - s / 2, c.y - s / 2, s, s},
              SuitPaint(suit, c.y - s / 2, c.y + s / 2));
}

// A white fur band over the shoulders with black tails.
void ErmineCollar(Painter& p, float y, float width) {
    paint::Path path;
    const float l = kCx - width / 2, r = kCx + width / 2;
    path.MoveTo({l, y + 7})
        .QuadTo({kCx, y - 5}, {r, y + 7})
        .LineTo({r - 1.5f, y + 12.5f})
        .QuadTo({kCx, y + 2.5f}, {l + 1.5f, y + 12.5f})
        .Close();
    p.Fill(paint::Filled(path), Vertical(Hex(0xffffff), Hex(0xe4ddd2), y, y + 12), kInk, kInkW);
    // Ermine spots: a drop and three dots above it, clear of the beard in the middle.
    for (int i = 0; i < 6; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / 6;
        // The six places fall at 0.083, 0.25, 0.417, 0.583, 0.75 and 0.917 of the width. The two
        // middle ones are skipped, which leaves two spots on each side.
        if (t > 0.36f && t < 0.64f) continue;
        const float x = Lerp(l + 4, r - 4, t);
        // k runs from -1 at the left end to 1 at the right, and its square lowers the outer spots
        // along the collar's curve: the first, at k = -0.83, sits about 3.6 units below the level
        // of the middle.
        const float k = 2 * t - 1;
        const float yy = y + 4.6f + 5.2f * k * k;
        p.Fill(paint::Polygon({{x - 0.75f, yy}, {x + 0.75f, yy}, {x, yy + 3.2f}}), kInk);
        p.Fill(paint::Circle({x, yy}, 0.75f), kInk);
        for (float dx : {-1.1f, 0.0f, 1.1f}) {
            // The middle dot is raised by 0.4 so the three form a small arch and not a straight
            // row.
            p.Fill(paint::Circle({x + dx, yy - 1.5f - (dx == 0 ? 0.4f : 0)}, 0.42f), kInk);
        }
    }
}

// The order of the calls is the depth of the picture: sceptre, back hair, robe, head, collar,
// beard, face details, crown. Moving the collar before the head would leave the neck lying over
// the fur.
void DrawKing(Painter& p, int suit, const Palette& pal) {
    const Vec2 face{kCx, 30};
    const Vec2 radii{10.5f, 12.5f};
    // A sceptre behind the shoulder.
    p.Fill(paint::Line({84, kHalfH + 4}, {80, 22}, 2.4f), GoldPaint(20, kHalfH), kGoldDark, 0.5f);
    p.Fill(paint::Circle({79.8f, 20.5f}, 3.1f), GoldPaint(17, 24), kGoldDark, 0.5f);
    p.Fill(paint::Circle({79.8f, 20.5f}, 1.3f), Hex(0xd02a3c));
    // Hair behind the head.
    p.Fill(paint::Ellipse({kCx, 29}, {13, 14}), pal.hair, kInk, kInkW);
    const Shape robe = Shoulders(44, 74);
    p.Fill(robe, RobePaint(pal, 44, kHalfH), kInk, kInkW);
    // The robe's front edge with a gold trim.
    p.Fill(paint::Rectangle({kCx - 5, 48, 10, 30}), Vertical(Hex(0xf2cf62), Hex(0xc08717), 48, 78),
           kGoldDark, 0.5f);
    Head(p, face, radii);
    ErmineCollar(p, 44, 62);
    // The beard falls over the collar; a moustache over the mouth.
    paint::Path beard;
    beard.MoveTo({kCx - 10.8f, 30})
        .CubicTo({kCx - 12, 44}, {kCx - 6, 53}, {kCx, 55})
        .CubicTo({kCx + 6, 53}, {kCx + 12, 44}, {kCx + 10.8f, 30})
        .CubicTo({kCx + 8, 37}, {kCx + 4, 38}, {kCx, 37.5f})
        .CubicTo({kCx - 4, 38}, {kCx - 8, 37}, {kCx - 10.8f, 30})
        .Close();
    p.Fill(paint::Filled(beard), Vertical(Shade(pal.hair, 0.1f), Shade(pal.hair, -0.15f), 30, 55),
           kInk, kInkW);
    for (float side : {-1.0f, 1.0f}) {
        p.Fill(paint::Line({kCx + side * 3.5f, 45}, {kCx + side * 2.5f, 51}, 0.5f),
               Shade(pal.hair, -0.3f));
    }
    p.Fill(paint::Ellipse({kCx, 40.4f}, {1.8f, 0.8f}), Hex(0x8a3a3a));
    for (float side : {-1.0f, 1.0f}) {
        paint::Path m;
        m.MoveTo({kCx, 37})
            .QuadTo({kCx + side * 4, 35.2f}, {kCx + side * 7.5f, 38.5f})
            .QuadTo({kCx + side * 4, 37.6f}, {kCx, 38.8f})
            .Close();
        // A shade darker than the beard so that it stands out against it. Both halves begin and
        // end on the axis, so they meet without a gap.
        p.Fill(paint::Filled(m), Shade(pal.hair, -0.1f), kInk, 0.45f);
    }
    // Very light hair would give brows too pale to read, so a fixed brown is used. Among the
    // king's colours only the spade's passes, with red at 220/255 or 0.86; the diamond's 201/255
    // is 0.79 and is shaded as usual.
    const Color brow = pal.hair.r > 0.8f ? Hex(0x8c8276) : Shade(pal.hair, -0.3f);
    Eyes(p, face, radii, brow, false);
    // Goes on after the hair and head because its band, from 16.5 to 22, has to cover the top of
    // the face at 17.5.
    Crown(p, 21, 23, 13);
    Medallion(p, {kCx, 63}, 5.8f, suit);
}

// Drawn from back to front like the king. The head comes after the dress so that the neck lies
// over the open neckline, and the fringe comes after the head so that it falls over the forehead.
void DrawQueen(Painter& p, int suit, const Palette& pal) {
    const Vec2 face{kCx, 31};
    const Vec2 radii{9.8f, 12};
    // Long hair behind head and shoulders.
    paint::Path hair;
    hair.MoveTo({kCx - 13, 52})
        .CubicTo({kCx - 19, 40}, {kCx - 17, 16}, {kCx, 15})
        .CubicTo({kCx + 17, 16}, {kCx + 19, 40}, {kCx + 13, 52})
        .CubicTo({kCx + 6, 50}, {kCx - 6, 50}, {kCx - 13, 52})
        .Close();
    p.Fill(paint::Filled(hair), Vertical(Shade(pal.hair, 0.1f), Shade(pal.hair, -0.2f), 15, 52),
           kInk, kInkW);
    // The dress with a low round neckline; skin shows above it.
    p.Fill(paint::Ellipse({kCx, 50}, {11, 7}), kSkin);
    // The neckline is a hole cut into the shoulder shape, through which the skin ellipse painted
    // just before shows. Without that ellipse the hair behind would be seen there.
    const Shape dress =
        paint::Subtract(Shoulders(46, 66), {paint::Ellipse({kCx, 46}, {9.5f, 7.5f})});
    p.Fill(dress, RobePaint(pal, 46, kHalfH), kInk, kInkW);
    // Gold trim along the neckline, a stomacher down the front.
    p.Fill(paint::Arc({kCx, 46}, 9.8f, 10, 170, 1.6f), Hex(0xe6b13c));
    // A laced front panel.
    paint::Path front;
    front.MoveTo({kCx - 6.5f, 55.5f})
        .LineTo({kCx + 6.5f, 55.5f})
        .LineTo({kCx + 4, kHalfH + 2})
        .LineTo({kCx - 4, kHalfH + 2})
        .Close();
    p.Fill(paint::Filled(front), Vertical(pal.robeDark, Shade(pal.robeDark, -0.2f), 55, kHalfH),
           kInk, 0.5f);
    // One lace zigzags down the panel: even points go left and odd ones right, from (47.4, 57.5)
    // to (56.25, 60.1) and on. The swing shrinks from 4.6 to 2.85 because the panel narrows
    // towards the bottom.
    std::vector<Vec2> lace;
    for (int i = 0; i < 6; ++i) {
        const float y = 57.5f + 2.6f * static_cast<float>(i);
        const float half = 4.6f - 0.35f * static_cast<float>(i);
        lace.push_back({kCx + (i % 2 ? half : -half), y});
    }
    p.Fill(paint::Polyline(lace, 0.7f), Hex(0xf0c75a));
    for (int i = 0; i < 6; ++i) {
        // Mirrors the same points about the axis, 47.4 becoming 56.6, so the second line crosses
        // the first.
        lace[static_cast<size_t>(i)].x = 2 * kCx - lace[static_cast<size_t>(i)].x;
    }
    p.Fill(paint::Polyline(lace, 0.7f), Hex(0xf0c75a));
    Head(p, face, radii);
    // A fringe parted in the middle.
    paint::Path fringe;
    fringe.MoveTo({kCx - 10.3f, 33})
        .CubicTo({kCx - 12, 20}, {kCx - 4, 16.5f}, {kCx, 19.5f})
        .CubicTo({kCx + 4, 16.5f}, {kCx + 12, 20}, {kCx + 10.3f, 33})
        .CubicTo({kCx + 8.5f, 26}, {kCx + 5, 22.5f}, {kCx, 22.5f})
        .CubicTo({kCx - 5, 22.5f}, {kCx - 8.5f, 26}, {kCx - 10.3f, 33})
        .Close();
    p.Fill(paint::Filled(fringe), Vertical(Shade(pal.hair, 0.15f), pal.hair, 17, 33), kInk, 0.5f);
    Eyes(p, face, radii, Shade(pal.hair, -0.3f), true);
    p.Fill(paint::Ellipse({kCx, face.y + 7.2f}, {2.3f, 1.05f}), Hex(0xc8283a));
    // Pearls with the suit as a pendant.
    for (int i = 0; i < 9; ++i) {
        // Nine pearls from 20 to 160 degrees, 17.5 apart. The fifth is at 90 degrees, the lowest
        // point of the string, at y 51.1 directly above the pendant.
        const float a = (20.0f + 140.0f * static_cast<float>(i) / 8) * engine::kDeg2Rad;
        p.Fill(paint::Circle({kCx + std::cos(a) * 7.2f, 45.5f + std::sin(a) * 5.6f}, 0.85f), kWhite,
               Hex(0x9a8f80), 0.3f);
    }
    const Vec2 pend{kCx, 53.5f};
    p.FitText(kSuitGlyphs[suit], {pend.x - 2.6f, pend.y - 2.6f, 5.2f, 5.2f},
              SuitPaint(suit, pend.y - 3, pend.y + 3));
    Tiara(p, 20.5f, 17);
    // A flower on a long stem.
    const Vec2 flower{75, 55};
    p.Fill(paint::Polyline(
               {{flower.x, flower.y + 2}, {flower.x - 3, flower.y + 9}, {flower.x - 5, kHalfH + 4}},
               1),
           Hex(0x3f7d3a));
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 leaf{flower.x - 2.5f + side * 2.6f, flower.y + 9.5f};
        // Each leaf turns about its own centre, so the tilt does not move it away from the stem;
        // the sign of side makes the pair mirror each other.
        p.Fill(paint::Rotated(paint::Ellipse(leaf, {2.8f, 1.2f}), leaf, side * -35), Hex(0x4f9a45),
               kInk, 0.35f);
    }
    for (int i = 0; i < 5; ++i) {
        // Five petals 72 degrees apart, starting at -90 so that the first points straight up. The
        // yellow centre follows them to cover the place where they overlap.
        const float a = (-90.0f + 72.0f * static_cast<float>(i)) * engine::kDeg2Rad;
        p.Fill(paint::Circle({flower.x + std::cos(a) * 2.6f, flower.y + std::sin(a) * 2.6f}, 2.2f),
               Shade(pal.accent, 0.15f), kInk, 0.4f);
    }
    p.Fill(paint::Circle(flower, 1.4f), Hex(0xf4cd52), kGoldDark, 0.3f);
}

// Depth again follows the order of the calls: the halberd lies behind everything, the collar hides
// the lower end of the neck, and the cap goes over the hair and the root of the feather.
void DrawJack(Painter& p, int suit, const Palette& pal) {
    const Vec2 face{kCx, 32};
    const Vec2 radii{9.8f, 12};
    // A halberd behind the shoulder.
    p.Fill(paint::Line({25, kHalfH + 4}, {28, 16}, 1.8f),
           Vertical(Hex(0x9a6a3a), Hex(0x6a4420), 14, kHalfH), kInk, 0.4f);
    paint::Path blade;
    // The blade's leftmost point is at 24.9, clear of the corner suit, whose box ends at 17.5.
    blade.MoveTo({28.3f, 5}).LineTo({31.6f, 12}).LineTo({28.3f, 18}).LineTo({24.9f, 12}).Close();
    p.Fill(paint::Filled(blade), Vertical(Hex(0xf0f2f6), Hex(0xa8adb8), 6, 19), kInk, 0.45f);
    // Hair cut level with the jaw.
    paint::Path hair;
    hair.MoveTo({kCx - 12.6f, 41})
        .CubicTo({kCx - 15, 26}, {kCx - 9, 19}, {kCx, 19})
        .CubicTo({kCx + 9, 19}, {kCx + 15, 26}, {kCx + 12.6f, 41})
        .QuadTo({kCx + 10.5f, 43}, {kCx + 8.5f, 41})
        .LineTo({kCx - 8.5f, 41})
        .QuadTo({kCx - 10.5f, 43}, {kCx - 12.6f, 41})
        .Close();
    p.Fill(paint::Filled(hair), Vertical(Shade(pal.hair, 0.12f), Shade(pal.hair, -0.15f), 19, 43),
           kInk, kInkW);
    const Shape tunic = Shoulders(46, 64);
    p.Fill(tunic, RobePaint(pal, 46, kHalfH), kInk, kInkW);
    // Tunic panels and buttons.
    p.Fill(paint::Rectangle({kCx - 4.5f, 50, 9, 25}),
           Vertical(Shade(pal.accent, 0.1f), Shade(pal.accent, -0.2f), 50, 75), kInk, 0.5f);
    for (int i = 0; i < 3; ++i) {
        // The buttons sit at 55, 60.5 and 66 and share one gradient from 53 to 68, so each is a
        // little darker than the one above it.
        p.Fill(paint::Circle({kCx, 55 + 5.5f * static_cast<float>(i)}, 1.1f), GoldPaint(53, 68),
               kGoldDark, 0.3f);
    }
    Head(p, face, radii);
    // A stand-up collar.
    paint::Path collar;
    collar.MoveTo({kCx - 12, 45})
        .QuadTo({kCx, 52}, {kCx + 12, 45})
        .LineTo({kCx + 13, 49.5f})
        .QuadTo({kCx, 56}, {kCx - 13, 49.5f})
        .Close();
    p.Fill(paint::Filled(collar), Vertical(kWhite, Hex(0xe2d9cc), 45, 56), kInk, 0.5f);
    Eyes(p, face, radii, Shade(pal.hair, -0.3f), false);
    p.Fill(paint::Arc({kCx, face.y + 4.3f}, 2.8f, 35, 145, 0.65f), Hex(0x9b4a3a));
    // A cap with a feather sweeping back.
    paint::Path feather;
    feather.MoveTo({kCx + 6, 18})
        .CubicTo({kCx + 14, 6}, {kCx + 26, 2}, {kCx + 34, 3})
        .CubicTo({kCx + 28, 8}, {kCx + 18, 14}, {kCx + 8, 21})
        .Close();
    p.Fill(paint::Filled(feather), Vertical(kWhite, Shade(pal.accent, 0.3f), 3, 21), kInk, 0.5f);
    p.Fill(paint::Polyline({{kCx + 8, 19}, {kCx + 18, 10}, {kCx + 32, 3.5f}}, 0.4f),
           Shade(pal.accent, -0.2f));
    // Has to follow the feather: the quill's end near (60, 21) disappears under the cap and its
    // band.
    p.Fill(paint::Ellipse({kCx - 1, 15}, {14, 6.5f}), RobePaint(pal, 9, 21), kInk, kInkW);
    p.Fill(paint::RoundRect({kCx - 12.5f, 17, 25, 4.2f}, 1.5f), GoldPaint(17, 21), kGoldDark, 0.5f);
    // 19.1 is the middle of the gold band, which starts at 17 and is 4.2 high.
    Medallion(p, {kCx + 9.5f, 19.1f}, 2.6f, suit);
}

// Paints the background, then one figure on a texture of half the height, and lays that in twice,
// the second time turned by 180 degrees. Both halves are thus the same drawing, and a change to a
// figure appears at both ends of the card.
engine::SpritePtr CourtPicture(int suit, Court court) {
    static const char* courtNames[3] = {"Jack", "Queen", "King"};
    auto t = UnitTexture(kCourtW, kCourtH,
                         std::string(courtNames[static_cast<int>(court)]) + kSuitNames[suit]);
    Painter p = InUnits(*t);
    const Palette pal = PaletteFor(suit, court);
    const Rect frame{1.2f, 1.2f, kCourtW - 2.4f, kCourtH - 2.4f};
    const Shape frameShape = paint::RoundRect(frame, 3.5f);
    p.Fill(frameShape, Paint::Radial({kCourtW / 2, kCourtH / 2}, {kCourtW * 0.7f, kCourtH * 0.6f},
                                     Hex(0xfffbf2), Hex(0xf1e3c6)));

    // One half on its own layer, clipped to the frame, then laid in twice.
    auto half = UnitTexture(kCourtW, kHalfH, "half");
    Painter h = InUnits(*half);
    if (court == Court::King) DrawKing(h, suit, pal);
    if (court == Court::Queen) DrawQueen(h, suit, pal);
    if (court == Court::Jack) DrawJack(h, suit, pal);
    // The mask keeps only what lies inside this rectangle, so robes and weapons stop short of the
    // frame. It runs on to 73.5, past the texture's end at 71.5, so the edge where the halves meet
    // is not trimmed. The corner suit is drawn afterwards and is not clipped.
    h.Fill(paint::Rectangle({frame.x + 0.8f, frame.y + 0.8f, frame.width - 1.6f, kHalfH}),
           Color::White(), 1, paint::Blend::Mask);
    // The suit in the top left corner of each half.
    h.FitText(kSuitGlyphs[suit], {5.5f, 5.5f, 12, 12}, SuitPaint(suit, 5.5f, 17.5f));
    paint::Composite(*t, *half, 0, 0);
    paint::Stamp turned;
    // In pixels, not units: the picture is 192 by 286 and the half 143 high, so the turned copy is
    // centred at (96, 214.5) and begins exactly where the upright one ends.
    turned.center = {t->width() / 2.0f, t->height() - half->height() / 2.0f};
    turned.rotationDegrees = 180;
    paint::StampTexture(*t, *half, turned);

    // Frame lines and the divider between the halves.
    const Color line = SuitColor(suit);
    // The lines come last so that they cover the clipped edges of the figures, and the divider
    // hides the seam between the halves.
    p.Fill(paint::Outline(frameShape, 1.1f), line);
    p.Fill(paint::Outline(paint::RoundRect({3.4f, 3.4f, kCourtW - 6.8f, kCourtH - 6.8f}, 2), 0.5f),
           Hex(0xd9a53a));
    p.Fill(paint::Line({frame.x + 1, kHalfH}, {frame.xMax() - 1, kHalfH}, 0.9f), line);
    return CardSprite(t);
}

// ---- Card parts ---------------------------------------------------------------------------

constexpr float kRadius = 11;       // canvas units, shared by every rounded card part
constexpr float kShadowMargin = 6;  // the overall shadow covers the card grown by this

engine::SpritePtr FaceBackground(float w, float h) {
    auto t = UnitTexture(w, h, "CardFace");
    Painter p = InUnits(*t);
    p.Fill(paint::RoundRect({0, 0, w, h}, kRadius), Color::White());
    // The fixed corner is one unit larger than the radius, 12 units, so it holds the whole curve;
    // stretching the sprite then lengthens only straight edges.
    return CardSprite(t, kRadius + 1);
}

engine::SpritePtr Border(float w, float h) {
    auto t = UnitTexture(w, h, "CardBorder");
    Painter p = InUnits(*t);
    // The path is inset by half the line's width and its radius reduced by the same amount, so the
    // line stays inside the texture and follows the corner of the face.
    p.Fill(paint::Outline(paint::RoundRect({0.5f, 0.5f, w - 1, h - 1}, kRadius - 0.5f), 1),
           Color::White().WithAlpha(0.55f));
    return CardSprite(t, kRadius + 1);
}

engine::SpritePtr DarkOverlay(float w, float h) {
    auto t = UnitTexture(w, h, "CardDarkOverlay");
    Painter p = InUnits(*t);
    // The same rounded shape as the face, so that darkening a card does not tint the empty corners
    // outside it.
    p.Fill(paint::RoundRect({0, 0, w, h}, kRadius), Color::Black().WithAlpha(0.55f));
    return CardSprite(t, kRadius + 1);
}

engine::SpritePtr OverallShadow(float w, float h) {
    const float m = kShadowMargin;
    // The texture is 12 units wider and higher than the card, and the shape starts at (6, 6). The
    // blur and the downward shift need that room, or the shadow would end in a hard line.
    auto t = UnitTexture(w + 2 * m, h + 2 * m, "CardShadow");
    Painter p = InUnits(*t);
    p.Shadow(paint::RoundRect({m, m, w, h}, kRadius), Color::Black().WithAlpha(0.2f), 2.2f,
             {0, 1.4f});
    // The margin counts towards the fixed corner as well: 11 + 6 + 1 = 18 units.
    return CardSprite(t, kRadius + m + 1);
}

// A strip 24 units wide whose right part lies under the card: dark at the card's edge, fading
// out over the card beneath.
engine::SpritePtr LeftShadow(float h) {
    constexpr float kW = 24, kEdge = 18;
    auto t = UnitTexture(kW, h, "CardLeftShadow");
    Painter p = InUnits(*t);
    // The shape starts at x 14 and runs on to 38, past the strip's end at 24, so only the shadow
    // of its left edge is visible. It stops 4 units short at the top and bottom to let the ends
    // fade.
    p.Shadow(paint::RoundRect({kEdge - 4, 4, kW, h - 8}, kRadius), Color::Black().WithAlpha(0.45f),
             3);
    return CardSprite(t);
}

// Light greys on white: the builder's tint turns them into a warm back with a visible pattern.
engine::SpritePtr Back(float w, float h) {
    auto t = UnitTexture(w, h, "CardBack");
    Painter p = InUnits(*t);
    // The back is built 10 units smaller than the card, so it gets a tighter corner, 7 units
    // instead of 11.
    const float r = kRadius - 4;
    const Shape outer = paint::RoundRect({0, 0, w, h}, r);
    p.Fill(outer,
           Paint::Radial({w / 2, h / 2}, {w * 0.75f, h * 0.65f}, Color::White(), Hex(0xd8d8d8)));
    // A diamond lattice inside a double frame.
    const Rect field{7, 7, w - 14, h - 14};
    // The lattice has a texture to itself because the mask that trims it to the field would
    // otherwise erase the back's background too.
    auto lattice = paint::NewTexture(t->width(), t->height());
    Painter l = InUnits(*lattice);
    // Lines through the centre both ways; dots where they cross.
    const Vec2 c{w / 2, h / 2};
    const float step = 9;
    // The count comes from the height, the larger side, and each line reaches a full height either
    // way from its middle, so the lines cover the corners; what sticks out is masked later.
    for (int i = -static_cast<int>(h / step) - 1; i <= static_cast<int>(h / step) + 1; ++i) {
        const float k = static_cast<float>(i) * step;
        l.Fill(paint::Line({c.x + k - h, c.y - h}, {c.x + k + h, c.y + h}, 0.9f), Hex(0x9c9c9c));
        l.Fill(paint::Line({c.x + k - h, c.y + h}, {c.x + k + h, c.y - h}, 0.9f), Hex(0x9c9c9c));
    }
    const int n = static_cast<int>(h / (step / 2)) + 1;
    for (int b = -n; b <= n; ++b) {
        for (int a = -n; a <= n; ++a) {
            if ((a + b) % 2 != 0) continue;
            l.Fill(paint::Circle({c.x + a * step / 2, c.y + b * step / 2}, 1.1f), Color::White());
        }
    }
    l.Fill(paint::RoundRect(field, r - 3), Color::White(), 1, paint::Blend::Mask);
    // Laid in at 0.85 so that the radial shading beneath still shows through the pattern.
    paint::Composite(*t, *lattice, 0, 0, 0.85f);
    // A deeper band round the field.
    const Shape frame = paint::RoundRect({3.2f, 3.2f, w - 6.4f, h - 6.4f}, r - 1.5f);
    // The field is cut out of the band because the band is painted after the lattice and would
    // hide it.
    p.Fill(paint::Subtract(frame, {paint::RoundRect(field, r - 3)}),
           Vertical(Hex(0xcdcdcd), Hex(0xbdbdbd), 0, h));
    p.Fill(paint::Outline(frame, 1.3f), Hex(0x8a8a8a));
    p.Fill(paint::Outline(paint::RoundRect(field, r - 3), 0.8f), Hex(0x8a8a8a));
    // A medallion in the middle with the four suits round a star.
    p.Shadow(paint::Ellipse(c, {27, 33}), Color::Black().WithAlpha(0.35f), 2.5f, {0, 1});
    p.Fill(paint::Ellipse(c, {27, 33}), Paint::Radial(c, 33, Color::White(), Hex(0xe6e6e6)));
    p.Fill(paint::Outline(paint::Ellipse(c, {27, 33}), 1.4f), Hex(0x8a8a8a));
    p.Fill(paint::Outline(paint::Ellipse(c, {23.5f, 29.5f}), 0.7f), Hex(0xa8a8a8));
    // The beads run midway between the medallion's two outlines, at 25.3 against 27 and 23.5
    // across.
    for (int i = 0; i < 28; ++i) {
        const float a = engine::kPi * 2 * static_cast<float>(i) / 28;
        p.Fill(paint::Circle({c.x + std::cos(a) * 25.3f, c.y + std::sin(a) * 31.3f}, 0.75f),
               Hex(0x9a9a9a));
    }
    p.Fill(paint::Star(c, 13, 5.5f, 8), Hex(0xb0b0b0));
    // Eight points are 45 degrees apart, so a turn of 22.5 puts the points of the small star
    // between those of the large one.
    p.Fill(paint::Star(c, 8, 3.5f, 8, 22.5f), Hex(0x8f8f8f));
    // Clockwise from the top, which places the spade above, the heart right, the club below and
    // the diamond left.
    const Vec2 spots[4] = {{c.x, c.y - 20}, {c.x + 16, c.y}, {c.x, c.y + 20}, {c.x - 16, c.y}};
    for (int s = 0; s < 4; ++s) {
        p.FitText(kSuitGlyphs[s], {spots[s].x - 4.5f, spots[s].y - 4.5f, 9, 9}, Hex(0x7c7c7c));
    }
    // Corner flourishes.
    for (Vec2 corner : {Vec2{14, 14}, Vec2{w - 14, 14}, Vec2{14, h - 14}, Vec2{w - 14, h - 14}}) {
        p.Fill(paint::Circle(corner, 4.5f), Color::White());
        p.Fill(paint::Outline(paint::Circle(corner, 4.5f), 0.8f), Hex(0x8a8a8a));
        p.Fill(paint::Star(corner, 3, 1.2f, 4), Hex(0x8a8a8a));
    }
    // Cuts away whatever reached past the rounded outline, so it has to stay after the last
    // drawing call.
    p.Fill(outer, Color::White(), 1, paint::Blend::Mask);
    return CardSprite(t, r + 1);
}

// The single list of pictures for both ways of running. A new picture needs a slot in CardArt and
// a job here under a name of its own; each job captures its values by copy, so the loop may move
// on before it runs.
CardArt Build(bool storeOnly = false) {
    CardArt art;
    engine::ArtJobs jobs(storeOnly);
    for (int s = 0; s < 4; ++s) {
        jobs.Add("CardArt.suitSymbols." + std::to_string(s), &art.suitSymbols[s],
                 [=] { return SuitSymbol(s); });
        jobs.Add("CardArt.jacks." + std::to_string(s), &art.jacks[s],
                 [=] { return CourtPicture(s, Court::Jack); });
        jobs.Add("CardArt.queens." + std::to_string(s), &art.queens[s],
                 [=] { return CourtPicture(s, Court::Queen); });
        jobs.Add("CardArt.kings." + std::to_string(s), &art.kings[s],
                 [=] { return CourtPicture(s, Court::King); });
    }
    const float w = art.cardWidth, h = art.cardHeight;
    // Leaves room for 5 units of the white face on each side when the back is centred on the card.
    jobs.Add("CardArt.back", &art.back, [=] { return Back(w - 10, h - 10); });
    jobs.Add("CardArt.faceBackground", &art.faceBackground, [=] { return FaceBackground(w, h); });
    jobs.Add("CardArt.border", &art.border, [=] { return Border(w, h); });
    jobs.Add("CardArt.leftShadow", &art.leftShadow, [=] { return LeftShadow(h); });
    jobs.Add("CardArt.overallShadow", &art.overallShadow, [=] { return OverallShadow(w, h); });
    jobs.Add("CardArt.darkOverlay", &art.darkOverlay, [=] { return DarkOverlay(w, h); });
    // The jobs write through pointers into the local art, so they must be finished before it is
    // returned.
    jobs.Wait();
    return art;
}

}  // namespace

const CardArt& CardArt::Get() {
    // Built on the first call, which therefore bears the whole cost of loading or painting. The
    // language runs this initialisation once even when several threads arrive together, and later
    // calls return the same object.
    static const CardArt art = Build();
    return art;
}

void CardArt::StoreInCache() {
    // The returned set is dropped; the call matters for what the jobs store, and it leaves the set
    // held by Get untouched.
    Build(true);
}

}  // namespace Commons
