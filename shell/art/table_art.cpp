/*
 * Paints the table overlays' small pictures in code and hands them out as one shared set. Each
 * drawing function gets a Painter working in units, and later fills cover earlier ones, so the
 * order of calls inside a function is the stacking order. Paint100 wraps such a function with its
 * texture and sprite, and Build queues one job per picture, waits for them all and returns the
 * filled struct. Get keeps one result for the life of the program, while StoreInCache runs the
 * same jobs in store-only mode and drops what comes back.
 */
#include "shell/art/table_art.h"

#include <cmath>
#include <string>

#include "engine/art_cache.h"
#include "engine/paint.h"
#include "engine/ui/font.h"
#include "shell/art/art_kit.h"

namespace Commons {
namespace {

using namespace ArtKit;

// Pictures are laid out in 100-unit boxes and painted at kDensity pixels a unit.
constexpr float kDensity = 2.56f;
// Centre of a 100 by 100 box. It must stay above kFace, which is built from it, because
// namespace-scope objects in one file are initialised in the order they are defined.
const Vec2 kCentre{50, 50};

// Sizes are in units: 100 by 100 at 2.56 pixels a unit makes a 256 by 256 pixel texture.
engine::TexturePtr Box(const std::string& name, float widthUnits, float heightUnits) {
    return paint::NewUnitTexture(widthUnits, heightUnits, kDensity, name);
}

// Uses the same density as Box, so a point given in units lands at the matching place in the
// texture.
Painter InUnits(engine::Texture& t) {
    return paint::InUnits(t, kDensity);
}

Color WithAlpha(Color c, float a) {
    return c.WithAlpha(a);
}

const Color kFaceInk = Hex(0x5a2e12);
const Color kMouth = Hex(0x6b2416);
const Color kWhite = Hex(0xfffdf8);

// ---- Emoji faces ---------------------------------------------------------------------------

const Shape kFace = paint::Circle(kCentre, 44);

// The gradient starts up and to the left at (40, 34). The far rim of the face is about 63 units
// from there, so a radius of 62 brings the rim colour in right at the lower right edge. The face's
// radius of 44 leaves 6 units of box around it for the shadow.
void FaceBase(Painter& pen, Color light, Color mid, Color rim) {
    pen.Shadow(kFace, Color{0, 0, 0, 0.35f}, 3, {0, 2.5f});
    pen.Fill(kFace, Paint::Radial({40, 34}, 62, light, rim).With(0.55f, mid));
    pen.Fill(paint::Outline(kFace, 1.6f), WithAlpha(paint::Shade(rim, -0.25f), 0.7f));
    // A soft shine on the upper left.
    pen.Fill(paint::Ellipse({37, 24}, {17, 9}),
             Paint::Radial({37, 24}, {17, 9}, Color{1, 1, 1, 0.55f}, Color{1, 1, 1, 0}));
}

void YellowFace(Painter& pen) {
    FaceBase(pen, Hex(0xfff28a), Hex(0xffd23f), Hex(0xf09a1c));
}

// Each blush fades to zero alpha at the circle's own radius of 7, so no edge shows on the skin.
void Cheeks(Painter& pen, float y) {
    for (float x : {24.0f, 76.0f}) {
        pen.Fill(paint::Circle({x, y}, 7),
                 Paint::Radial({x, y}, 7, Hex(0xff6f6f, 0.45f), Hex(0xff6f6f, 0)));
    }
}

// Angles start at the right and run clockwise on screen, as y grows downwards. The eyes' arcs from
// 200 to 340 therefore pass over the top (270) and look like happy arches.
void Laugh(Painter& pen) {
    YellowFace(pen);
    Cheeks(pen, 60);
    for (float x : {34.0f, 66.0f}) pen.Fill(paint::Arc({x, 44}, 8, 200, 340, 4.6f), kFaceInk);
    paint::Path mouth;
    // The path starts at (73, 55), which is the arc's own start: centre 50 plus radius 23 at angle
    // 0. Close then draws the straight upper lip.
    mouth.MoveTo({73, 55}).ArcTo({50, 55}, 23, 0, 180).Close();
    const Shape m = paint::Filled(mouth);
    pen.Fill(m, kMouth);
    // Teeth and tongue are clipped to the mouth. The tongue's circle reaches from y 69 to 95, but
    // the mouth ends at 78, so just its top shows.
    pen.Fill(paint::Intersect({m, paint::Rectangle({26, 55, 48, 6})}), kWhite);
    pen.Fill(paint::Intersect({m, paint::Circle({50, 82}, 13)}), Hex(0xff7b7b));
    // The outline comes after the teeth and tongue to cover their clipped edges.
    pen.Fill(paint::Outline(m, 1.4f), WithAlpha(kMouth, 0.9f));
}

void Teardrop(Painter& pen, float x) {
    const Shape stream = paint::Intersect({paint::RoundRect({x - 3.5f, 47, 7, 36}, 3.5f), kFace});
    pen.Fill(stream, Vertical(Hex(0x8fd6ff, 0.85f), Hex(0x3aa0ff, 0.9f), 47, 83));
    // The triangle's lower corners, 4.6 units either side at y 84, lie inside the circle, which is
    // about 4.8 wide to each side there. The union thus has no step where the point meets the
    // round part.
    const Shape drop = paint::Union(
        {paint::Circle({x, 86}, 5.2f), paint::Polygon({{x - 4.6f, 84}, {x + 4.6f, 84}, {x, 75}})});
    pen.Fill(drop, Vertical(Hex(0x9adcff), Hex(0x2f8ef0), 75, 91), Hex(0x1f6fc8), 0.8f);
    pen.Fill(paint::Circle({x - 1.6f, 84.5f}, 1.3f), Color{1, 1, 1, 0.85f});
}

// The closed lids are arcs through the bottom (90), lowest at y 47, which is where the tear
// streams begin. The tears are painted last so that they run over the face, and their drops hang
// slightly past its rim.
void Cry(Painter& pen) {
    YellowFace(pen);
    pen.Fill(paint::Line({25, 33}, {40, 27}, 3.6f), kFaceInk);
    pen.Fill(paint::Line({60, 27}, {75, 33}, 3.6f), kFaceInk);
    for (float x : {34.0f, 66.0f}) pen.Fill(paint::Arc({x, 40}, 7, 20, 160, 4.2f), kFaceInk);
    pen.Fill(paint::Arc({50, 80}, 14, 215, 325, 4.6f), kFaceInk);
    Teardrop(pen, 31);
    Teardrop(pen, 69);
}

void Angry(Painter& pen) {
    FaceBase(pen, Hex(0xffc46b), Hex(0xff7a3a), Hex(0xd8321f));
    // The red rises from the top.
    pen.Fill(paint::Intersect({kFace, paint::Rectangle({0, 0, 100, 60})}),
             Vertical(Hex(0xd22a1e, 0.65f), Hex(0xd22a1e, 0), 6, 60));
    // The red wash has just covered the shine from FaceBase, so a smaller and fainter one is
    // painted over it.
    pen.Fill(paint::Ellipse({37, 24}, {15, 7}),
             Paint::Radial({37, 24}, {15, 7}, Color{1, 1, 1, 0.35f}, Color{1, 1, 1, 0}));
    const Color brow = Hex(0x4a140a);
    pen.Fill(paint::Line({23, 31}, {43, 40}, 5.4f), brow);
    pen.Fill(paint::Line({57, 40}, {77, 31}, 5.4f), brow);
    for (float x : {35.0f, 65.0f}) {
        pen.Fill(paint::Ellipse({x, 48}, {5, 5.6f}), brow);
        pen.Fill(paint::Circle({x - 1.4f, 46.4f}, 1.4f), Color{1, 1, 1, 0.8f});
    }
    // Clenched teeth in a tight frown.
    const Shape mouth = paint::RoundRect({33, 64, 34, 12}, 6);
    pen.Fill(mouth, kWhite, brow, 2.2f);
    pen.Fill(paint::Line({33.5f, 70}, {66.5f, 70}, 1.2f), WithAlpha(brow, 0.7f));
    for (float x : {41.5f, 50.0f, 58.5f}) pen.Fill(paint::Line({x, 65}, {x, 75}, 1.0f), brow);
}

void Surprised(Painter& pen) {
    YellowFace(pen);
    for (float x : {34.0f, 66.0f}) {
        pen.Fill(paint::Arc({x, 29}, 9, 205, 335, 3.4f), kFaceInk);
        pen.Fill(paint::Ellipse({x, 44}, {7.5f, 9.5f}), kWhite, WithAlpha(kFaceInk, 0.8f), 1.2f);
        pen.Fill(paint::Circle({x, 46}, 4.6f), Hex(0x2b1a10));
        pen.Fill(paint::Circle({x - 1.6f, 44}, 1.6f), kWhite);
    }
    // Shared by the mouth and its outline so the two stay aligned. The tongue ends at y 79.5,
    // inside the mouth's 81.5, and needs no clipping.
    const Vec2 mc{50, 71};
    pen.Fill(paint::Ellipse(mc, {8.5f, 10.5f}), kMouth);
    pen.Fill(paint::Ellipse({50, 75}, {5, 4.5f}), Hex(0xc8454a, 0.9f));
    pen.Fill(paint::Outline(paint::Ellipse(mc, {8.5f, 10.5f}), 1.2f), WithAlpha(kMouth, 0.9f));
}

// ---- Coin and XP ---------------------------------------------------------------------------

void Coin(Painter& pen) {
    const Shape body = paint::Circle(kCentre, 45);
    pen.Shadow(body, Color{0, 0, 0, 0.4f}, 2.5f, {0, 3});
    pen.Fill(body,
             Paint::Radial({38, 30}, 72, Hex(0xfff4b8), Hex(0xa8660e)).With(0.45f, Hex(0xf2bd38)));
    pen.Fill(paint::Ring(kCentre, 42.5f, 4.2f), Vertical(Hex(0xe9a92a), Hex(0x9a5a0a), 8, 92));
    pen.Fill(paint::Ring(kCentre, 44.6f, 0.9f), Hex(0x8a4f08, 0.9f));
    const Shape face = paint::Circle(kCentre, 34);
    pen.Fill(face, Paint::Radial({44, 40}, 44, Hex(0xffdc62), Hex(0xd8921c)));
    pen.Fill(paint::Ring(kCentre, 34, 1.6f), Hex(0xfff0b0, 0.8f));
    // The centre sits 2 units low because a five-pointed star reaches further up than down: this
    // one spans about y 31 to 69, which looks centred on 50.
    const Shape star = paint::Star({50, 52}, 21, 9.5f, 5);
    pen.Shadow(star, Hex(0x8a4f08, 0.6f), 1.2f, {0, 1.6f});
    pen.Fill(star, Vertical(Hex(0xfffbe6), Hex(0xf5cf5a), 31, 70), Hex(0xb9770f), 0.9f);
    // A shine across the upper left and a glint.
    pen.Fill(paint::Intersect({body, paint::Polygon({{34, 0}, {50, 0}, {4, 92}, {-12, 92}})}),
             Color{1, 1, 1, 0.28f});
    // Painted last, over the shine, so that it stays the brightest spot on the coin.
    const Shape glint = paint::Star({73, 24}, 7, 1.6f, 4);
    pen.Fill(glint, Color{1, 1, 1, 0.95f});
}

void Xp(Painter& pen) {
    const Shape star = paint::Star({50, 53}, 46, 24, 5);
    pen.Shadow(star, Color{0, 0, 0, 0.4f}, 2.5f, {0, 3});
    pen.Fill(star, Vertical(Hex(0x8cf0ff), Hex(0x4a52e0), 8, 92), kWhite, 3.2f);
    pen.Fill(paint::Star({50, 50}, 33, 17, 5),
             Vertical(Hex(0xb8f6ff, 0.5f), Hex(0x7a6cf0, 0.1f), 18, 80));
    // With no fonts loaded, a plain dot takes the place of the letters and the icon is still
    // complete.
    if (engine::Fonts::Get()) {
        pen.FitText("XP", {30, 40, 40, 26}, kWhite, true);
    } else {
        pen.Fill(paint::Circle({50, 55}, 8), kWhite);
    }
}

// ---- Turn ring, glow and pointer --------------------------------------------------------------

void TurnRing(Painter& pen) {
    const Shape band = paint::Ring(kCentre, 45, 5.5f);
    pen.Shadow(band, Hex(0xffd24a, 0.9f), 2.5f);
    pen.Fill(band, Vertical(Hex(0xfff6b8), Hex(0xe09a18), 3, 97));
    // These two thin rings, at 42.4 and 47.6, sit 2.6 units either side of the band's radius of 45
    // and mark its inner and outer edges.
    pen.Fill(paint::Ring(kCentre, 42.4f, 0.9f), Hex(0xa86a10, 0.9f));
    pen.Fill(paint::Ring(kCentre, 47.6f, 0.8f), Hex(0xa86a10, 0.7f));
    pen.Fill(paint::Arc(kCentre, 45.5f, 200, 255, 1.8f), Color{1, 1, 1, 0.8f});
}

void TurnGlow(Painter& pen) {
    pen.Fill(paint::Circle(kCentre, 50),
             Paint::Radial(kCentre, 50, Hex(0xfff0a0, 0.95f), Hex(0xffc83a, 0))
                 .With(0.55f, Hex(0xffd65a, 0.55f)));
    std::vector<Shape> rays;
    for (int i = 0; i < 12; ++i) {
        // Twelve rays, one every 30 degrees, each 5.5 degrees to either side of its middle: 11
        // degrees of ray, then 19 of gap. Their flat ends lie at about 51.8 units, beyond the 50
        // where the gradient reaches zero alpha, so the ends never show.
        const float a = static_cast<float>(i) * 30 * engine::kDeg2Rad;
        const float w = 5.5f * engine::kDeg2Rad;
        rays.push_back(paint::Polygon({kCentre,
                                       {50 + std::cos(a - w) * 52, 50 + std::sin(a - w) * 52},
                                       {50 + std::cos(a + w) * 52, 50 + std::sin(a + w) * 52}}));
    }
    // Merged into one shape, so the translucent fill is laid once where the rays crowd together at
    // the centre.
    pen.Fill(paint::Union(std::move(rays)),
             Paint::Radial(kCentre, 50, Hex(0xffffff, 0.9f), Hex(0xffd24a, 0)));
}

// The tip is at y 104, so this picture needs a box taller than 100; Build gives it 116, which
// leaves room for the border and the shadow.
void TurnPointer(Painter& pen) {
    paint::Path p;
    p.MoveTo({37, 8})
        .LineTo({63, 8})
        .LineTo({63, 56})
        .LineTo({86, 56})
        .LineTo({50, 104})
        .LineTo({14, 56})
        .LineTo({37, 56})
        .Close();
    const Shape arrow = paint::Filled(p);
    pen.Shadow(arrow, Color{0, 0, 0, 0.45f}, 3, {0, 4});
    // Painted before the arrow's fill, which covers the part of the outline lying inside the arrow
    // and leaves a white border outside it.
    pen.Fill(paint::Outline(arrow, 7), kWhite);
    pen.Fill(arrow, Vertical(Hex(0xffe066), Hex(0xff7a1a), 8, 104));
    // Lightens the left half, up to the arrow's axis at x 50, for a folded look.
    pen.Fill(paint::Intersect({arrow, paint::Rectangle({0, 0, 50, 120})}), Color{1, 1, 1, 0.22f});
}

template <class Draw>
engine::SpritePtr Paint100(const std::string& name, float w, float h, Draw draw) {
    auto t = Box(name, w, h);
    Painter pen = InUnits(*t);
    draw(pen);
    return paint::ToSprite(name, t, kDensity);
}

// Each job is given the address of a member of the local art, so that struct must stay in place
// until the jobs are done. The emoji slots follow the order that the array is indexed by.
TableArt Build(bool storeOnly = false) {
    TableArt art;
    engine::ArtJobs jobs(storeOnly);
    jobs.Add("TableArt.emojis.0", &art.emojis[0],
             [=] { return Paint100("EmojiLaugh", 100, 100, Laugh); });
    jobs.Add("TableArt.emojis.1", &art.emojis[1],
             [=] { return Paint100("EmojiCry", 100, 100, Cry); });
    jobs.Add("TableArt.emojis.2", &art.emojis[2],
             [=] { return Paint100("EmojiAngry", 100, 100, Angry); });
    jobs.Add("TableArt.emojis.3", &art.emojis[3],
             [=] { return Paint100("EmojiSurprised", 100, 100, Surprised); });
    jobs.Add("TableArt.coin", &art.coin, [=] { return Paint100("Coin", 100, 100, Coin); });
    jobs.Add("TableArt.xp", &art.xp, [=] { return Paint100("Xp", 100, 100, Xp); });
    jobs.Add("TableArt.turnRing", &art.turnRing,
             [=] { return Paint100("TurnRing", 100, 100, TurnRing); });
    jobs.Add("TableArt.turnGlow", &art.turnGlow,
             [=] { return Paint100("TurnGlow", 100, 100, TurnGlow); });
    jobs.Add("TableArt.turnPointer", &art.turnPointer,
             [=] { return Paint100("TurnPointer", 100, 116, TurnPointer); });
    // Must come before the return, as jobs may still be writing into art until then.
    jobs.Wait();
    return art;
}

}  // namespace

// A function-local static is initialised once even if several threads arrive together; the others
// wait for the first. The reference stays valid until the program exits.
const TableArt& TableArt::Get() {
    static const TableArt art = Build();
    return art;
}

// Does not touch the static in Get, so a later Get still runs its own Build.
void TableArt::StoreInCache() {
    Build(true);
}

}  // namespace Commons
