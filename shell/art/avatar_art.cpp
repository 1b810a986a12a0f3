/*
 * Paints avatars, robot faces, frames and plates from vector shapes and keeps the finished set for
 * the life of the program. The first call to Get runs Build, which sizes the result lists, queues
 * one job per picture and waits for them. A portrait, robot or frame job makes a square texture,
 * paints it in layout units through InUnits and returns a sprite for the slot it was given.
 * Painting goes from back to front, so the order of the calls decides what covers what. People and
 * robots come from small tables, frames from a style number.
 */
#include "shell/art/avatar_art.h"

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "engine/art_cache.h"
#include "engine/paint.h"
#include "shell/art/art_kit.h"

namespace Commons {
namespace {

using namespace ArtKit;

// Pictures are laid out on a 100-unit square and painted at 256 pixels.
constexpr float kUnits = 100;
constexpr int kPixels = 256;
constexpr float kDensity = kPixels / kUnits;
const Vec2 kCentre{50, 50};

engine::TexturePtr Square(const std::string& name) {
    return paint::NewTexture(kPixels, kPixels, name);
}

// Portraits are drawn a little larger than their layout, around a point below the chin, so
// the face fills the round picture.
struct Zoom {
    // A factor of 1 leaves the layout as it is, which is what the frames get from the default
    // argument of InUnits.
    float factor = 1;
    Vec2 pivot = kCentre;
};

// Scales about the pivot first, in layout units, and only then up to pixels; the other way round
// the pivot would be taken for a pixel position. With kPortraitZoom the head's centre at y 47
// moves to 62 - 15 x 1.2 = 44, then to pixel 112.64.
Painter InUnits(engine::Texture& t, Zoom z = {}) {
    return Painter(t, paint::Transform2::Scale(z.pivot, {z.factor, z.factor})
                          .Then(paint::Transform2::Scale({0, 0}, {kDensity, kDensity})));
}

// What reaches the edge stays inside the round picture. Clipped shapes get no outline of their
// own: the outline of an intersection would trace the clip too.
Shape InCircle(const Shape& s, Zoom z) {
    // Undoes the zoom on the circle, since the pen will apply it to the clipped shape. For
    // portraits the centre becomes y 62 - 12 / 1.2 = 52 and the radius 41.25, which the zoom
    // brings back to 50 and 49.5. The zoom passed here must therefore be the one the pen was made
    // with.
    const Vec2 centre{z.pivot.x + (kCentre.x - z.pivot.x) / z.factor,
                      z.pivot.y + (kCentre.y - z.pivot.y) / z.factor};
    return paint::Intersect({s, paint::Circle(centre, 49.5f / z.factor)});
}

const Zoom kPortraitZoom{1.2f, {50, 62}};
const Zoom kRobotZoom{1.08f, {50, 56}};

// ---- People -------------------------------------------------------------------------------

enum class Hair { Short, Spiky, SidePart, Curly, Bald, Long, Bob, Bun, Ponytail, Braids, Afro };

// One row of the avatar tables. Rows are filled by position, so a new field in the middle would
// shift the values after it. The flags come last and default to false, so a row may stop after the
// style.
struct Person {
    const char* name;
    Color skin;
    Color hair;
    Color shirt;
    Hair style;
    bool glasses = false;
    bool beard = false;
    bool earrings = false;
    bool female = false;
};

const Color kInk = Hex(0x2b2220);
const Color kWhite = Hex(0xfdfbf7);
const Color kGold = Hex(0xe8b53a);

const Color kSkins[6] = {Hex(0xf6d7bd), Hex(0xeec19a), Hex(0xd9a066),
                         Hex(0xb97a48), Hex(0x8d5630), Hex(0x5e3a22)};
const Color kBlack = Hex(0x231a1a), kDarkBrown = Hex(0x4a2f20), kBrown = Hex(0x7a4a2a),
            kAuburn = Hex(0xa8462a), kBlonde = Hex(0xe3b95e), kGrey = Hex(0xbdb8b0);
const Color kBlue = Hex(0x3f7fd9), kCoral = Hex(0xe0573f), kGreen = Hex(0x2fa37a),
            kPurple = Hex(0x8a5ad8), kYellow = Hex(0xf2b63b), kNavy = Hex(0x34486e),
            kPink = Hex(0xe56a9a), kTeal = Hex(0x2fb0c0), kOrange = Hex(0xee8a2f);

// The order of the rows becomes the order of the avatars. playerAvatars puts the men first, so
// adding or removing one here moves each woman's index, and a stored index would then show another
// face.
std::vector<Person> Men() {
    return {
        {"AvatarMale0", kSkins[1], kBrown, kBlue, Hair::Short},
        {"AvatarMale1", kSkins[3], kBlack, kGreen, Hair::Curly, false, true},
        {"AvatarMale2", kSkins[0], kBlonde, kCoral, Hair::Spiky},
        {"AvatarMale3", kSkins[4], kBlack, kYellow, Hair::Bald, false, true},
        {"AvatarMale4", kSkins[2], kDarkBrown, kPurple, Hair::SidePart, true},
        {"AvatarMale5", kSkins[5], kBlack, kTeal, Hair::Afro},
        {"AvatarMale6", kSkins[1], kAuburn, kNavy, Hair::Short, false, true},
        {"AvatarMale7", kSkins[2], kGrey, kOrange, Hair::SidePart, true},
    };
}

std::vector<Person> Women() {
    auto w = [](const char* name, Color skin, Color hair, Color shirt, Hair style, bool glasses,
                bool earrings) {
        // Fills in the two values that are the same for all the women, no beard and female set, so
        // the table gives only the flags that vary.
        return Person{name, skin, hair, shirt, style, glasses, false, earrings, true};
    };
    return {
        w("AvatarFemale0", kSkins[0], kAuburn, kTeal, Hair::Long, false, false),
        w("AvatarFemale1", kSkins[3], kBlack, kPink, Hair::Bun, false, true),
        w("AvatarFemale2", kSkins[1], kBlonde, kPurple, Hair::Bob, false, false),
        w("AvatarFemale3", kSkins[4], kBlack, kYellow, Hair::Afro, false, true),
        w("AvatarFemale4", kSkins[2], kDarkBrown, kCoral, Hair::Ponytail, false, true),
        w("AvatarFemale5", kSkins[5], kBlack, kGreen, Hair::Braids, false, false),
        w("AvatarFemale6", kSkins[1], kBrown, kBlue, Hair::Long, true, false),
        w("AvatarFemale7", kSkins[2], kBlack, kOrange, Hair::Bob, false, true),
    };
}

// The head: an oval centred here.
const Vec2 kHead{50, 47};
const Vec2 kHeadRadii{18.5f, 22.5f};

// The hair layer painted before the head: the face later covers its middle, and what sticks out
// around the oval remains. Styles without a case of their own share the cap at the end.
Shape HairBackShape(const Person& p) {
    switch (p.style) {
        case Hair::Long:
        case Hair::Braids:
            return paint::RoundRect({25, 22, 50, 62}, 22);
        case Hair::Bob:
            return paint::RoundRect({26.5f, 21, 47, 46}, 19);
        case Hair::Afro: {
            std::vector<Shape> puffs;
            const float r = p.female ? 26 : 23.5f;
            for (int i = 0; i < 14; ++i) {
                // Fourteen puffs run from 150 to 390 degrees. With y pointing down, 270 is
                // straight up, so they pass over the crown and leave the 120 degrees under the
                // chin open. Dividing by 13, not 14, puts the last puff exactly at the end of the
                // range.
                const float a = (150 + 240.0f * static_cast<float>(i) / 13) * 3.14159265f / 180;
                puffs.push_back(paint::Circle(
                    {kHead.x + std::cos(a) * r * 0.9f, kHead.y - 4 + std::sin(a) * r}, 8.5f));
            }
            // Fills the middle that the ring of puffs leaves open.
            puffs.push_back(paint::Ellipse({kHead.x, kHead.y - 5}, {r, r * 0.95f}));
            return paint::Union(std::move(puffs));
        }
        case Hair::Bald:
            // Two tufts at the sides; the ears and the head, painted later, cover their lower and
            // inner parts.
            return paint::Union(
                {paint::Ellipse({31.5f, 44}, {3.5f, 7}), paint::Ellipse({68.5f, 44}, {3.5f, 7})});
        default: {
            // Hair around the crown, ending above the ears.
            paint::Path cap;
            cap.MoveTo({29.5f, 52})
                .CubicTo({27, 30}, {38, 20.5f}, {50, 20.5f})
                .CubicTo({62, 20.5f}, {73, 30}, {70.5f, 52})
                .Close();
            return paint::Filled(cap);
        }
    }
}

// The hair over the forehead, as an outline.
Shape Fringe(const Person& p) {
    paint::Path path;
    switch (p.style) {
        case Hair::Bald:
            // A circle of no size stands for no fringe. Portrait also skips the call for bald
            // heads.
            return paint::Circle({0, 0}, 0);
        case Hair::SidePart:
            path.MoveTo({30, 45})
                .CubicTo({28, 26}, {40, 20}, {52, 21})
                .CubicTo({64, 21}, {72, 28}, {70, 44})
                .QuadTo({66, 33}, {56, 31})
                .QuadTo({46, 31}, {41, 27})
                .QuadTo({36, 34}, {30, 45})
                .Close();
            break;
        case Hair::Bob:
        case Hair::Long:
        case Hair::Braids:
            // Bangs with a soft wave at their lower edge.
            path.MoveTo({31, 46})
                .CubicTo({29, 27}, {39, 21}, {50, 21})
                .CubicTo({61, 21}, {71, 27}, {69, 46})
                .QuadTo({66, 36}, {60, 35})
                .QuadTo({55, 37}, {50, 34.5f})
                .QuadTo({45, 37}, {40, 35})
                .QuadTo({34, 36}, {31, 46})
                .Close();
            break;
        case Hair::Spiky:
            path.MoveTo({30, 44})
                .LineTo({29, 30})
                .LineTo({34, 31})
                .LineTo({34, 20})
                .LineTo({41, 25})
                .LineTo({45, 15})
                .LineTo({50, 23})
                .LineTo({56, 14})
                .LineTo({59, 24})
                .LineTo({66, 18})
                .LineTo({66, 29})
                .LineTo({71, 30})
                .LineTo({70, 44})
                .QuadTo({66, 33}, {58, 32})
                .QuadTo({50, 35}, {42, 32})
                .QuadTo({34, 33}, {30, 44})
                .Close();
            break;
        case Hair::Curly:
        case Hair::Afro: {
            std::vector<Shape> curls;
            for (int i = 0; i < 7; ++i) {
                // Seven curls from x 34 to 66, in a row that rises from y 30 at the temples to 25
                // in the middle. Portrait repeats this formula for the highlights, so the two must
                // change together.
                const float x = 34 + 32.0f * static_cast<float>(i) / 6;
                const float y = 30 - 5 * std::sin(3.14159265f * static_cast<float>(i) / 6);
                curls.push_back(paint::Circle({x, y}, 6));
            }
            return paint::Union(std::move(curls));
        }
        // Short, Bun and Ponytail share this fringe.
        default:
            path.MoveTo({30, 44})
                .CubicTo({28, 26}, {39, 20}, {50, 20})
                .CubicTo({61, 20}, {72, 26}, {70, 44})
                .QuadTo({67, 33}, {60, 31})
                .QuadTo({50, 34}, {40, 31})
                .QuadTo({33, 33}, {30, 44})
                .Close();
            break;
    }
    return paint::Filled(path);
}

// Paints one person in layers, from the hair at the back to the glasses and earrings in front.
// Each layer covers the ones before it, so moving a block changes what is seen. The pen and the
// InCircle clips must use the same zoom.
void Portrait(engine::Texture& t, const Person& p) {
    Painter pen = InUnits(t, kPortraitZoom);
    const Color hairDark = paint::Shade(p.hair, -0.22f);
    const Color skinShade = paint::Shade(p.skin, -0.14f);

    // Behind the head: long hair and the extras that hang from it.
    if (p.style == Hair::Bun) {
        // The bun reaches down to y 28 while the cap of hair begins near 20.5. The cap is painted
        // afterwards and hides the overlap, so the bun seems to grow out of the hair.
        pen.Fill(paint::Circle({50, 19}, 9), p.hair, hairDark, 0.8f);
    }
    if (p.style == Hair::Ponytail) {
        paint::Path tail;
        tail.MoveTo({64, 34})
            .CubicTo({76, 32}, {83, 48}, {80, 60})
            .CubicTo({78, 68}, {72, 70}, {71, 64})
            .CubicTo({73, 56}, {70, 46}, {64, 40})
            .Close();
        pen.Fill(paint::Filled(tail), p.hair, hairDark, 0.8f);
    }
    pen.Fill(HairBackShape(p), p.hair, hairDark, 0.8f);

    // Shoulders in the shirt colour, with the neck's opening.
    paint::Path body;
    // The lower corners at y 104 lie beyond the round picture, and InCircle cuts them off.
    body.MoveTo({6, 104})
        .LineTo({10, 90})
        .CubicTo({14, 80}, {28, 75}, {41, 73})
        .LineTo({59, 73})
        .CubicTo({72, 75}, {86, 80}, {90, 90})
        .LineTo({94, 104})
        .Close();
    const Shape shoulders = paint::Filled(body);
    pen.Fill(InCircle(shoulders, kPortraitZoom),
             Vertical(paint::Shade(p.shirt, 0.12f), paint::Shade(p.shirt, -0.12f), 73, 100));
    // The outline is made from the whole shoulders and clipped afterwards, so the line follows the
    // shoulders and not the round edge.
    pen.Fill(InCircle(paint::Outline(shoulders, 0.8f), kPortraitZoom),
             paint::Shade(p.shirt, -0.3f));
    // The neck runs from y 60 to 76 and the head, painted later, reaches down to 69.5, so no gap
    // can show under the chin.
    pen.Fill(paint::Rectangle({43.5f, 60, 13, 16}), skinShade);
    pen.Fill(paint::Polygon({{42, 72.5f}, {58, 72.5f}, {50, 82}}), skinShade);
    pen.Fill(paint::Polyline({{41, 73}, {50, 83}, {59, 73}}, 1.6f), paint::Shade(p.shirt, 0.3f));

    if (p.style == Hair::Braids) {
        for (float side : {-1.0f, 1.0f}) {
            for (int i = 0; i < 5; ++i) {
                // Five beads a side, 6.5 apart and 7.8 tall, overlap into one braid with centres
                // from y 58 to 84. They come after the shoulders so that they hang over the shirt.
                const Vec2 c{50 + side * 19, 58 + static_cast<float>(i) * 6.5f};
                pen.Fill(paint::Ellipse(c, {3.6f, 3.9f}), p.hair, hairDark, 0.7f);
            }
        }
    }

    // Ears, head and face.
    for (float side : {-1.0f, 1.0f}) {
        // The ear is centred 18.5 from the middle, the same as the head's own radius, so the head
        // painted next hides its inner half.
        const Vec2 ear{50 + side * 18.5f, 49};
        pen.Fill(paint::Ellipse(ear, {3.4f, 5.2f}), p.skin, skinShade, 0.7f);
        pen.Fill(paint::Ellipse({ear.x + side * 0.3f, ear.y}, {1.4f, 2.8f}), skinShade);
    }
    pen.Fill(paint::Ellipse(kHead, kHeadRadii),
             Paint::Radial({kHead.x - 4, kHead.y - 6}, 30, paint::Shade(p.skin, 0.08f), p.skin),
             skinShade, 0.8f);

    if (p.beard) {
        // An oval a little lower than the head, minus one higher up, leaves a crescent along the
        // jaw. On the middle line it runs from y 61 to 71, which is 1.5 below the chin. The
        // ellipse after it makes the moustache, and the mouth is painted later, on top.
        const Shape jaw = paint::Subtract(paint::Ellipse({kHead.x, kHead.y + 1}, {19, 23}),
                                          {paint::Ellipse({kHead.x, kHead.y - 6}, {19.5f, 20})});
        pen.Fill(jaw, p.hair);
        pen.Fill(paint::Ellipse({50, 57.5f}, {6.5f, 2.2f}), p.hair);
    }

    // Eyes, brows, nose, cheeks and a smile.
    for (float side : {-1.0f, 1.0f}) {
        // side is -1 on the left of the picture and 1 on the right, so an offset multiplied by it
        // is mirrored. The glint's 0.7 is not multiplied, so the light sits on the same side of
        // both eyes.
        const Vec2 eye{50 + side * 7.5f, 48};
        pen.Fill(paint::Ellipse(eye, {2.2f, 2.8f}), kInk);
        pen.Fill(paint::Circle({eye.x + 0.7f, eye.y - 1}, 0.8f), kWhite);
        if (p.female) {
            pen.Fill(paint::Line({eye.x + side * 1.8f, eye.y - 1.6f},
                                 {eye.x + side * 3.4f, eye.y - 3}, 0.9f),
                     kInk);
        }
        // Men whose hair has more than 0.7 red get brows darkened by 0.35 instead of the 0.22 in
        // hairDark. Bald heads take their brows from the skin colour, whatever this gives.
        const Color brow = p.hair.r > 0.7f && !p.female ? paint::Shade(p.hair, -0.35f) : hairDark;
        // Measured from 270 degrees, straight up, each brow reaches 35 degrees outwards and 15
        // inwards. That gives 235 to 285 on the left and its mirror, 255 to 305, on the right.
        pen.Fill(paint::Arc({eye.x, eye.y + 3.5f}, 7.5f, side < 0 ? 235 : 255, side < 0 ? 285 : 305,
                            1.5f),
                 p.style == Hair::Bald ? paint::Shade(p.skin, -0.45f) : brow);
        pen.Fill(paint::Circle({50 + side * 11.5f, 56}, 3.4f), Hex(0xf07a7a), 0.3f);
    }
    pen.Fill(paint::Arc({50, 51}, 3, 40, 140, 1.3f), paint::Shade(p.skin, -0.3f));
    paint::Path smile;
    // Two curves between the same corners enclose the lips. A quadratic curve passes halfway to
    // its control point, so at x 50 the lower edge is at (59 + 67.5) / 2 = 63.25 and the upper
    // edge at 60.25.
    smile.MoveTo({43.5f, 59})
        .QuadTo({50, 67.5f}, {56.5f, 59})
        .QuadTo({50, 61.5f}, {43.5f, 59})
        .Close();
    pen.Fill(paint::Filled(smile), p.female ? Hex(0xc24a55) : Hex(0x9c3b3b));

    // The hair over the forehead, then what sits on the face.
    if (p.style != Hair::Bald) pen.Fill(Fringe(p), p.hair, hairDark, 0.8f);
    if (p.style == Hair::Curly || p.style == Hair::Afro) {
        for (int i = 0; i < 7; ++i) {
            // The same centres as the curls in Fringe, so each light arc lies on the upper side of
            // its own curl.
            const float x = 34 + 32.0f * static_cast<float>(i) / 6;
            const float y = 30 - 5 * std::sin(3.14159265f * static_cast<float>(i) / 6);
            pen.Fill(paint::Arc({x, y}, 3.2f, 200, 340, 0.8f), paint::Shade(p.hair, 0.18f));
        }
    }
    if (p.glasses) {
        const Color rim = Hex(0x2b2b33);
        for (float side : {-1.0f, 1.0f}) {
            // The lenses share the eyes' centres. Between them remain 15 - 10.4 = 4.6 units, which
            // the bridge arc of radius 2.4 spans below, and the side pieces start at 7.5 + 5.2 =
            // 12.7, on the rim.
            pen.Fill(paint::Circle({50 + side * 7.5f, 48}, 5.2f), Hex(0xffffff), 0.25f);
            pen.Fill(paint::Ring({50 + side * 7.5f, 48}, 5.2f, 1.4f), rim);
            pen.Fill(paint::Line({50 + side * 12.7f, 47}, {50 + side * 18, 46}, 1.2f), rim);
        }
        pen.Fill(paint::Arc({50, 48.5f}, 2.4f, 200, 340, 1.2f), rim);
    }
    if (p.earrings) {
        for (float side : {-1.0f, 1.0f}) {
            // The ear ends at y 54.2, so a stud of radius 1.9 centred at 56.5 hangs just under it.
            pen.Fill(paint::Circle({50 + side * 18.8f, 56.5f}, 1.9f), kGold, Hex(0x9c6b14), 0.5f);
        }
    }
}

// ---- Robots -------------------------------------------------------------------------------

struct Robot {
    const char* name;
    Color body;
    Color eyes;
};

// Builds up like Portrait but with its own zoom: chest and neck, then antenna and ears, then the
// head over their inner ends, and last the visor, eyes and grille.
void RobotFace(engine::Texture& t, const Robot& r) {
    Painter pen = InUnits(t, kRobotZoom);
    const Color dark = paint::Shade(r.body, -0.3f);
    const Color light = paint::Shade(r.body, 0.25f);

    const Shape body = paint::RoundRect({14, 78, 72, 40}, 14);
    pen.Fill(InCircle(body, kRobotZoom), Vertical(r.body, dark, 78, 100));
    pen.Fill(InCircle(paint::Outline(body, 1), kRobotZoom), dark);
    pen.Fill(paint::Circle({50, 88}, 5), r.eyes, dark, 0.8f);
    pen.Fill(paint::Rectangle({44, 68, 12, 12}), dark);

    // The antenna starts at y 27, below the head's top at 25, and the ears reach 3 units in behind
    // its sides. The head painted over them leaves no gaps at the joints.
    pen.Fill(paint::Line({50, 27}, {50, 15}, 2.2f), dark);
    pen.Fill(paint::Circle({50, 13}, 4),
             Paint::Radial({49, 12}, 4, paint::Shade(r.eyes, 0.4f), r.eyes), dark, 0.8f);
    for (float side : {-1.0f, 1.0f}) {
        pen.Fill(paint::RoundRect({side < 0 ? 19.0f : 73.0f, 40, 8, 16}, 3), dark);
    }
    const Rect head{24, 25, 52, 46};
    // The shadow belongs before the head: it falls on the neck and chest, and the head then covers
    // its middle.
    pen.Shadow(paint::RoundRect(head, 12), Color{0, 0, 0, 0.25f}, 2, {0, 1.5f});
    pen.Fill(paint::RoundRect(head, 12), Vertical(light, r.body, head.y, head.yMax()), dark, 1.2f);
    const Rect visor{31, 33, 38, 22};
    pen.Fill(paint::RoundRect(visor, 8), Hex(0x1d2636), Hex(0x10151f), 0.8f);
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 eye{50 + side * 8.5f, 43};
        // The glow fades to the eye's own colour at zero alpha, not to a transparent black, so its
        // edge keeps the hue.
        pen.Fill(paint::Circle(eye, 6.5f),
                 Paint::Radial(eye, 6.5f, Color{r.eyes.r, r.eyes.g, r.eyes.b, 0.55f},
                               Color{r.eyes.r, r.eyes.g, r.eyes.b, 0}));
        pen.Fill(paint::Circle(eye, 3.6f), r.eyes);
        pen.Fill(paint::Circle({eye.x + 1, eye.y - 1.2f}, 1.1f), kWhite);
    }
    // A grille for a smile.
    pen.Fill(paint::RoundRect({39, 59, 22, 6}, 3), Hex(0x1d2636));
    for (int i = 1; i < 4; ++i) {
        // Three bars at x 44.5, 50 and 55.5 split the 22-unit grille into four equal parts.
        const float x = 39 + 5.5f * static_cast<float>(i);
        pen.Fill(paint::Line({x, 60}, {x, 64}, 0.8f), r.eyes);
    }
    for (float side : {-1.0f, 1.0f}) {
        pen.Fill(paint::Circle({50 + side * 21, 62}, 1.6f), light, dark, 0.5f);
    }
}

// ---- Frames -------------------------------------------------------------------------------

constexpr float kFrameRadius = 45.5f;  // the middle of the band
// The band covers radii 41 to 50, so its outer edge just touches the edge of the 100-unit layout
// and a wider band would be cut.
constexpr float kFrameWidth = 9;

// The base that each style in Frame paints before its ornaments; called after them, it would cover
// them.
void FrameBand(Painter& pen, Color top, Color bottom, Color edge) {
    pen.Shadow(paint::Ring(kCentre, kFrameRadius, kFrameWidth), Color{0, 0, 0, 0.3f}, 1.5f, {0, 1});
    pen.Fill(paint::Ring(kCentre, kFrameRadius, kFrameWidth), Vertical(top, bottom, 4, 96));
    pen.Fill(paint::Ring(kCentre, kFrameRadius - kFrameWidth / 2, 1), edge);
    // Pulled in by 0.3, this line is centred at 49.7. At 50 half its width would fall outside the
    // layout.
    pen.Fill(paint::Ring(kCentre, kFrameRadius + kFrameWidth / 2 - 0.3f, 0.9f), edge);
    // A soft shine along the upper left of the band.
    pen.Fill(paint::Arc(kCentre, kFrameRadius + 1.5f, 200, 260, 2.2f), Color{1, 1, 1, 0.55f});
}

// Turns an angle into a point on the frame. With y pointing down, 0 is the right, 90 the bottom
// and 270 the top: OnBand(270) gives {50, 4.5}.
Vec2 OnBand(float degrees, float radius = kFrameRadius) {
    const float a = degrees * 3.14159265f / 180;
    return {kCentre.x + std::cos(a) * radius, kCentre.y + std::sin(a) * radius};
}

// Paints one style without any zoom. In the beaded styles the count and the angle step make a full
// turn, 16 x 22.5 or 24 x 15 degrees, so changing one without the other leaves a gap or doubles
// some beads.
void Frame(engine::Texture& t, int style) {
    Painter pen = InUnits(t);
    switch (style) {
        case 0:  // silver, the bots'
            FrameBand(pen, Hex(0xeef1f5), Hex(0x8e98a6), Hex(0x5d6673));
            break;
        case 1:  // gold with beads
            FrameBand(pen, Hex(0xf8d86e), Hex(0xb8801a), Hex(0x8a5c10));
            for (int i = 0; i < 16; ++i) {
                pen.Fill(paint::Circle(OnBand(22.5f * static_cast<float>(i)), 1.6f), Hex(0xfff3c4),
                         Hex(0x9c6b14), 0.4f);
            }
            break;
        case 2:  // ruby with gold studs
            FrameBand(pen, Hex(0xf0606a), Hex(0x9c1f2c), Hex(0x6a1119));
            for (int i = 0; i < 4; ++i) {
                const Vec2 c = OnBand(45 + 90.0f * static_cast<float>(i));
                pen.Fill(paint::Circle(c, 4.2f),
                         Vertical(Hex(0xf8d86e), Hex(0xb8801a), c.y - 4, c.y + 4), Hex(0x8a5c10),
                         0.6f);
                pen.Fill(paint::Circle({c.x - 1.2f, c.y - 1.2f}, 1.2f), Color{1, 1, 1, 0.8f});
            }
            break;
        case 3:  // sapphire with pearls
            FrameBand(pen, Hex(0x6fb0ff), Hex(0x2450a8), Hex(0x163070));
            for (int i = 0; i < 24; ++i) {
                pen.Fill(paint::Circle(OnBand(15.0f * static_cast<float>(i)), 1.1f),
                         Color{1, 1, 1, 0.9f});
            }
            break;
        case 4:  // emerald with leaves
            FrameBand(pen, Hex(0x6ad69a), Hex(0x1f7a4c), Hex(0x124a2e));
            for (int i = 0; i < 12; ++i) {
                const float a = 30.0f * static_cast<float>(i);
                const Vec2 c = OnBand(a);
                // Each leaf turns about its own centre, so the rotation does not move it off the
                // band.
                pen.Fill(paint::Rotated(paint::Ellipse(c, {3.6f, 1.6f}), c, a + 45), Hex(0xc8f5d8));
            }
            break;
        default:  // royal purple with a star on top
            FrameBand(pen, Hex(0xb58cf0), Hex(0x5a2fa0), Hex(0x3a1a70));
            pen.Fill(paint::Ring(kCentre, kFrameRadius, 1.2f), kGold);
            for (int i = 0; i < 3; ++i) {
                // The stars stand at 210, 270 and 330 degrees, so i == 1 is the one at the top,
                // and it is drawn larger.
                const Vec2 c = OnBand(210 + 60.0f * static_cast<float>(i));
                pen.Fill(paint::Star(c, i == 1 ? 7.5f : 5, i == 1 ? 3.2f : 2.2f, 5),
                         Vertical(Hex(0xfff1a8), Hex(0xe0a020), c.y - 7, c.y + 7), Hex(0x8a5c10),
                         0.6f);
            }
            break;
    }
}

// Covers the five numbered cases and the default. A larger count without a new case would repeat
// the purple frame under another name.
constexpr int kFrameCount = 6;

// ---- Plates -------------------------------------------------------------------------------

engine::SpritePtr Disc() {
    auto t = paint::NewTexture(128, 128, "AvatarDisc");
    // The radius of 63.5 leaves half a pixel between the disc and the sheet's edge.
    paint::FillShape(*t, paint::Circle({64, 64}, 63.5f), Color::White());
    return paint::ToSprite(t->name, t);
}

engine::SpritePtr NamePlate() {
    auto t = paint::NewTexture(120, 64, "NamePlate");
    const Rect r{2, 2, 116, 60};
    paint::FillShape(*t, paint::RoundRect(r, 28),
                     Vertical(Hex(0x2c3350, 0.92f), Hex(0x161a2c, 0.92f), 2, 62));
    paint::FillShape(*t, paint::Outline(paint::RoundRect(r, 28), 2.5f), Hex(0xe8b53a, 0.9f));
    // The border of 30 is the 2-pixel margin plus the corner radius of 28, so the corners keep
    // their shape when the plate is stretched.
    return paint::ToSlicedSprite(t->name, t, 30);
}

AvatarArt Build() {
    AvatarArt art;
    const std::vector<Person> men = Men(), women = Women();
    const Robot robots[] = {
        {"AvatarBot0", Hex(0xaab6c4), Hex(0x4fe3ff)},
        {"AvatarBot1", Hex(0xf08a3c), Hex(0xffe45c)},
        {"AvatarBot2", Hex(0x3cb4a0), Hex(0xff7ab8)},
        {"AvatarBot3", Hex(0x8f6ad8), Hex(0x7dff9a)},
    };
    // The lists get their full size before a job is added: each job is given the address of its
    // slot, and a resize after that could move the elements away.
    art.maleAvatars.resize(men.size());
    art.femaleAvatars.resize(women.size());
    art.botAvatars.resize(std::size(robots));
    art.frames.resize(kFrameCount);
    engine::ArtJobs jobs;
    for (size_t i = 0; i < men.size(); ++i) {
        const Person& p = men[i];
        // The job holds a reference to the table row, not a copy. The tables must outlive the
        // jobs, and they do because Wait comes before Build returns.
        jobs.Add(std::string("AvatarArt.") + p.name, &art.maleAvatars[i], [&p] {
            auto t = Square(p.name);
            Portrait(*t, p);
            return paint::ToSprite(p.name, t, kDensity);
        });
    }
    for (size_t i = 0; i < women.size(); ++i) {
        const Person& p = women[i];
        jobs.Add(std::string("AvatarArt.") + p.name, &art.femaleAvatars[i], [&p] {
            auto t = Square(p.name);
            Portrait(*t, p);
            return paint::ToSprite(p.name, t, kDensity);
        });
    }
    for (size_t i = 0; i < std::size(robots); ++i) {
        const Robot& r = robots[i];
        jobs.Add(std::string("AvatarArt.") + r.name, &art.botAvatars[i], [&r] {
            auto t = Square(r.name);
            RobotFace(*t, r);
            return paint::ToSprite(r.name, t, kDensity);
        });
    }
    for (int i = 0; i < kFrameCount; ++i) {
        const std::string name = "Frame" + std::to_string(i);
        // name and i last for one turn of the loop, so the job takes copies of them.
        jobs.Add("AvatarArt." + name, &art.frames[static_cast<size_t>(i)], [name, i] {
            auto t = Square(name);
            Frame(*t, i);
            return paint::ToSprite(name, t, kDensity);
        });
    }
    jobs.Add("AvatarArt.disc", &art.disc, [] { return Disc(); });
    jobs.Add("AvatarArt.namePlate", &art.namePlate, [] { return NamePlate(); });
    // Until this returns, a slot may still be empty or being written, and the jobs still use the
    // tables and art itself.
    jobs.Wait();
    // Joined only now that the slots are filled. With eight men in front, the woman at index 2 is
    // entry 10.
    art.playerAvatars = art.maleAvatars;
    art.playerAvatars.insert(art.playerAvatars.end(), art.femaleAvatars.begin(),
                             art.femaleAvatars.end());
    return art;
}

}  // namespace

const AvatarArt& AvatarArt::Get() {
    // A local static is built once even if several threads arrive together; the others wait for
    // it. Nothing that Build runs may call Get, since it would be waiting for itself.
    static const AvatarArt art = Build();
    return art;
}

}  // namespace Commons
