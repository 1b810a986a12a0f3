/*
 * Paints the lobby's pictures, from filler tiles and bars to rating faces, and keeps them for the
 * life of the program. Get runs Build once; Build queues a job per picture, each with its own
 * field to fill, and returns when they are done. A picture function makes a texture, fills shapes
 * from back to front and turns the result into a sprite, plain or nine-sliced. The filler tiles
 * also need text, so the fonts should be ready before the first call to Get.
 */
#include "shell/art/lobby_art.h"

#include <cmath>
#include <string>

#include "engine/art_cache.h"
#include "engine/paint.h"
#include "engine/ui/font.h"
#include "shell/art/art_kit.h"

namespace Commons {
namespace {

using namespace ArtKit;

const Color kGold = Hex(0xf2c14e);
const Color kCream = Hex(0xfff6df);

// ---- The filler tile ------------------------------------------------------------------------

// A card seen from the back, standing at `c` turned by `degrees`.
void CardBack(Painter& p, Vec2 c, float degrees, float scale) {
    // At scale 1 the card is 104 by 148 with c at its centre. Each part is laid out upright and
    // then turned about that same c, which keeps the frame and star in place on the card.
    const Rect r{c.x - 52 * scale, c.y - 74 * scale, 104 * scale, 148 * scale};
    const Shape card = paint::Rotated(paint::RoundRect(r, 12 * scale), c, degrees);
    p.Shadow(card, Color::Black().WithAlpha(0.4f), 5, {0, 5});
    p.Fill(card, Vertical(Hex(0x3b6fd1), Hex(0x1d3c88), r.y, r.yMax()), Hex(0xf7f1e3), 5 * scale);
    const Rect inner{r.x + 14 * scale, r.y + 14 * scale, r.width - 28 * scale,
                     r.height - 28 * scale};
    p.Fill(paint::Rotated(paint::Outline(paint::RoundRect(inner, 6 * scale), 2.5f * scale), c,
                          degrees),
           Hex(0xf2c14e, 0.8f));
    p.Fill(paint::Rotated(paint::Star(c, 22 * scale, 9 * scale, 4), c, degrees),
           Hex(0xf2c14e, 0.9f));
}

void TextLines(engine::Texture& t, const std::string& text, Vec2 at, float pixelSize, Color c) {
    // Without fonts the tile is still made, only without its words. As the finished art is kept,
    // fonts that arrive later do not add them.
    if (!engine::Fonts::Get()) return;
    engine::TextRequest r;
    r.text = text;
    r.bold = true;
    r.pixelSize = pixelSize;
    paint::DrawText(t, r, at, {0.5f, 0.5f}, c);
}

engine::SpritePtr MoreGamesSoon(bool large) {
    const int W = large ? 935 : 450, H = 400;
    const std::string name = large ? "MoreGamesSoonLarge" : "MoreGamesSoon";
    auto t = paint::NewTexture(W, H, name);
    Painter p(*t);
    // The plate ends at y 386 of 400, which leaves 14 pixels below for the shadow, moved down by 5
    // and blurred.
    const Rect body{8, 8, static_cast<float>(W) - 16, static_cast<float>(H) - 22};
    const Shape shape = paint::RoundRect(body, 40);
    p.Shadow(shape, Color::Black().WithAlpha(0.35f), 6, {0, 5});
    p.Fill(shape, Vertical(Hex(0x24543a, 0.92f), Hex(0x133522, 0.92f), body.y, body.yMax()));
    // A dashed gold edge: short arcs of the outline, made by cutting the band with stripes.
    std::vector<Shape> cuts;
    // A stripe 11 wide every 26 pixels leaves dashes of 15 on the straight sides. The stripes lean
    // 400 over a height of 400, so they cut upright and level sides alike. Because of the lean,
    // the top of a stripe must reach W + 400 = 1335 on the large tile to cover its lower right
    // corner; the last one starts at 1534.
    for (int i = -40; i < 60; ++i) {
        const float x = static_cast<float>(i) * 26;
        cuts.push_back(paint::Polygon({{x, 0}, {x + 11, 0}, {x + 11 - 400, 400}, {x - 400, 400}}));
    }
    p.Fill(
        paint::Subtract(
            paint::Outline(
                paint::RoundRect({body.x + 10, body.y + 10, body.width - 20, body.height - 20}, 32),
                4),
            {paint::Union(cuts)}),
        kGold.WithAlpha(0.75f));
    const float cx = static_cast<float>(W) / 2;
    if (large) {
        // The cards on the left, the words on the right.
        CardBack(p, {150, 200}, -14, 1.0f);
        CardBack(p, {230, 200}, 14, 1.0f);
        // The upright card comes last so that it lies over the two leaning ones.
        CardBack(p, {190, 190}, 0, 1.0f);
        TextLines(*t, "More games", {cx + 110, 160}, 64, kCream);
        TextLines(*t, "coming soon", {cx + 110, 240}, 50, kGold);
    } else {
        CardBack(p, {cx - 40, 150}, -14, 0.85f);
        CardBack(p, {cx + 40, 150}, 14, 0.85f);
        CardBack(p, {cx, 140}, 0, 0.85f);
        TextLines(*t, "More games", {cx, 284}, 50, kCream);
        TextLines(*t, "coming soon", {cx, 336}, 40, kGold);
    }
    return paint::ToSprite(name, t);
}

// ---- Bands and shapes -------------------------------------------------------------------------

engine::SpritePtr Shine() {
    constexpr int W = 200, H = 512;
    auto t = paint::NewTexture(W, H, "Shine");
    Painter p(*t);
    // A band leaning right, brightest along its middle.
    const Shape band = paint::Polygon({{110, 0}, {200, 0}, {90, H}, {0, H}});
    Paint light = Paint::Linear({40, 256}, {160, 256}, Color::White().WithAlpha(0),
                                Color::White().WithAlpha(0));
    // Both ends of the gradient are transparent and this middle stop carries the light, at x 100.
    // Halfway down, the band runs from 55 to 145, centred on it.
    light.With(0.5f, Color::White().WithAlpha(0.55f));
    p.Fill(band, light);
    return paint::ToSprite("Shine", t);
}

engine::SpritePtr HeaderBar() {
    constexpr int W = 128, H = 128;
    auto t = paint::NewTexture(W, H, "HeaderBar");
    Painter p(*t);
    p.Fill(paint::Rectangle({0, 0, W, H - 14}),
           Vertical(Hex(0x1b2a22, 0.96f), Hex(0x0f1a14, 0.96f), 0, H - 14));
    p.Fill(paint::Rectangle({0, H - 14, W, 6}),
           Vertical(Hex(0xfbe08a), Hex(0xc8901f), H - 14, H - 8));
    p.Fill(paint::Rectangle({0, H - 8, W, 8}),
           Vertical(Color::Black().WithAlpha(0.45f), Color::Black().WithAlpha(0), H - 8, H));
    // The gold line and the shadow under it take the last 14 pixels, so the border of 20 keeps
    // them from being stretched with the bar.
    return paint::ToSlicedSprite("HeaderBar", t, 8, 20, 8, 8);
}

engine::SpritePtr FooterShade() {
    auto t = paint::NewTexture(8, 128, "FooterShade");
    Painter p(*t);
    // Both ends have the same colour, so only the opacity changes; it reaches 0.85 at y 96, three
    // quarters of the way down. Nothing varies across, so 8 pixels of width are enough.
    p.Fill(paint::Rectangle({0, 0, 8, 128}),
           Vertical(Hex(0x0a140e, 0), Hex(0x0a140e, 0.85f), 0, 96));
    return paint::ToSprite("FooterShade", t);
}

engine::SpritePtr Tab() {
    constexpr int W = 192, H = 128;
    auto t = paint::NewTexture(W, H, "Tab");
    Painter p(*t);
    // The body runs 40 pixels past the sheet, to y 168, so its lower round corners begin at 138,
    // out of sight. The tab therefore has a flat foot.
    const Rect body{6, 4, W - 12, H - 4 + 40};
    const Shape shape =
        paint::Intersect({paint::RoundRect(body, 30), paint::Rectangle({0, 0, W, H})});
    p.Fill(shape, Vertical(Hex(0xffffff), Hex(0xe9dcc2), body.y, H));
    // The rim is taken from the whole body and cut afterwards. An outline of the cut shape would
    // draw a line along the foot too.
    p.Fill(paint::Intersect(
               {paint::Outline(paint::RoundRect(body, 30), 3), paint::Rectangle({0, 0, W, H})}),
           Hex(0xc9a86a));
    return paint::ToSlicedSprite("Tab", t, 40, 8, 40, 40);
}

engine::SpritePtr Field() {
    constexpr int W = 128, H = 96;
    auto t = paint::NewTexture(W, H, "Field");
    Painter p(*t);
    const Rect body{3, 3, W - 6, H - 6};
    p.Fill(paint::RoundRect(body, 22), Hex(0xffffff));
    // A faint shade inside the top edge, clipped to the field's round corners. The rim comes after
    // it and covers where it starts.
    p.Fill(paint::Intersect({paint::RoundRect(body, 22), paint::Rectangle({0, 0, W, 20})}),
           Vertical(Hex(0x000000, 0.12f), Hex(0x000000, 0), 3, 20));
    p.Fill(paint::Outline(paint::RoundRect(body, 22), 2.5f), Hex(0xc9a86a));
    return paint::ToSlicedSprite("Field", t, 30);
}

engine::SpritePtr SelectionGlow() {
    constexpr int S = 160;
    auto t = paint::NewTexture(S, S, "SelectionGlow");
    Painter p(*t);
    const Rect r{22, 22, S - 44, S - 44};
    // The glow is cast by a ring, not a filled plate, so the middle stays open for what is
    // selected. The 22-pixel margin gives the blur room.
    p.Shadow(paint::Outline(paint::RoundRect(r, 34), 8), Hex(0xffd45a, 0.95f), 7);
    p.Fill(paint::Outline(paint::RoundRect(r, 34), 6),
           Vertical(Hex(0xfff2b0), Hex(0xe0a020), r.y, r.yMax()));
    // The margin of 22 and the radius of 34 make 56, so a border of 62 holds the whole corner with
    // a little of its glow.
    return paint::ToSlicedSprite("SelectionGlow", t, 62);
}

engine::SpritePtr EditIcon() {
    auto t = paint::NewTexture(96, 96, "EditIcon");
    Painter p(*t);
    const Vec2 c{48, 48};
    // The parts are laid out upright, with 2 pixels between body and tip, and turned about the
    // same centre, so they stay in line.
    const Shape body = paint::Rotated(paint::RoundRect({40, 12, 16, 56}, 3), c, 45);
    const Shape tip = paint::Rotated(paint::Polygon({{40, 70}, {56, 70}, {48, 86}}), c, 45);
    p.Fill(body, Color::White());
    p.Fill(tip, Color::White());
    // Erasing cuts a see-through slit in the pencil, so it must come after the body is filled.
    p.Fill(paint::Rotated(paint::Rectangle({40, 22, 16, 4}), c, 45), Color::White(), 1,
           paint::Blend::Erase);
    return paint::ToSprite("EditIcon", t);
}

engine::SpritePtr StarPicture(bool lit) {
    const std::string name = lit ? "StarOn" : "StarOff";
    auto t = paint::NewTexture(128, 128, name);
    Painter p(*t);
    const Shape star = paint::Outline(paint::Star({64, 68}, 54, 25, 5), 8);
    // Joining the star with its own outline makes it thicker. Both versions use this one shape, so
    // switching between lit and unlit does not move the edge.
    const Shape filled = paint::Union({paint::Star({64, 68}, 54, 25, 5), star});
    p.Shadow(filled, Color::Black().WithAlpha(0.3f), 3, {0, 3});
    if (lit) {
        p.Fill(filled, Vertical(Hex(0xfff3a0), Hex(0xf0a018), 10, 120), Hex(0xb06a0c), 2.5f);
        p.Fill(paint::Star({58, 58}, 22, 10, 5), Color::White().WithAlpha(0.35f));
    } else {
        p.Fill(filled, Vertical(Hex(0xd9d4ca), Hex(0xa8a195), 10, 120), Hex(0x847c70), 2.5f);
    }
    return paint::ToSprite(name, t);
}

// ---- Rating faces ---------------------------------------------------------------------------

const Color kInk = Hex(0x5a2e12);

void FaceBase(Painter& p, Color light, Color rim) {
    const Shape face = paint::Circle({64, 64}, 56);
    p.Shadow(face, Color::Black().WithAlpha(0.3f), 4, {0, 4});
    // The light sits up and left of the face's centre. The farthest point of the face is about 24
    // + 56 = 80 away, so the rim colour is reached just at the lower right.
    p.Fill(face, Paint::Radial({50, 44}, 80, light, rim));
    p.Fill(paint::Outline(face, 2), paint::Shade(rim, -0.3f).WithAlpha(0.7f));
    p.Fill(paint::Ellipse({46, 30}, {22, 11}),
           Paint::Radial({46, 30}, {22, 11}, Color::White().WithAlpha(0.5f),
                         Color::White().WithAlpha(0)));
}

// The mouth as an arc: curve > 0 smiles, < 0 frowns, 0 is straight.
void Mouth(Painter& p, float curve) {
    // A tolerance rather than a test for exactly 0, so a nearly flat mouth also becomes the
    // straight line, which is a little shorter and lower than the curve's corners.
    if (std::fabs(curve) < 0.01f) {
        p.Fill(paint::Line({44, 88}, {84, 88}, 6), kInk);
        return;
    }
    paint::Path path;
    // The curve passes halfway to its control point, so the middle of the mouth moves by 15 x
    // curve: 0.7 puts it at y 94.5, below the corners at 84, and -0.8 at 72, above them.
    path.MoveTo({40, 84}).QuadTo({64, 84 + 30 * curve}, {88, 84});
    p.Fill(paint::Stroked(path, 6), kInk);
}

engine::SpritePtr RatingFace(int level) {
    const std::string name = "RatingFace" + std::to_string(level);
    auto t = paint::NewTexture(128, 128, name);
    Painter p(*t);
    // The face must be painted before the features. Levels 0, 3, 4 and 5 share the yellow one.
    switch (level) {
        case 1:
            FaceBase(p, Hex(0xffb27a), Hex(0xe0452a));
            break;
        case 2:
            FaceBase(p, Hex(0xffd79a), Hex(0xef8a2c));
            break;
        default:
            FaceBase(p, Hex(0xfff28a), Hex(0xf0a01c));
            break;
    }
    const float eyeY = 56;
    switch (level) {
        case 0:  // wondering: eyes up, a small round mouth
            for (float x : {46.0f, 82.0f}) {
                p.Fill(paint::Ellipse({x, eyeY}, {8, 10}), Color::White(), kInk, 2);
                p.Fill(paint::Circle({x + 2, eyeY - 4}, 4.5f), kInk);
            }
            p.Fill(paint::Circle({70, 92}, 6), kInk);
            break;
        case 1:  // cross
            // The inner ends of the brows are lower than the outer ones, 48 against 40, which
            // gives the frown. The sad face turns this round, with the outer ends lower.
            p.Fill(paint::Line({36, 40}, {56, 48}, 5), kInk);
            p.Fill(paint::Line({72, 48}, {92, 40}, 5), kInk);
            for (float x : {46.0f, 82.0f}) p.Fill(paint::Circle({x, eyeY + 4}, 6), kInk);
            Mouth(p, -0.8f);
            break;
        case 2:  // sad
            for (float x : {46.0f, 82.0f}) p.Fill(paint::Circle({x, eyeY}, 6), kInk);
            p.Fill(paint::Line({34, 44}, {52, 40}, 4), kInk);
            p.Fill(paint::Line({76, 40}, {94, 44}, 4), kInk);
            Mouth(p, -0.5f);
            break;
        case 3:  // so-so
            for (float x : {46.0f, 82.0f}) p.Fill(paint::Circle({x, eyeY}, 6), kInk);
            Mouth(p, 0);
            break;
        case 4:  // pleased
            // 200 to 340 degrees is the upper part of the circle, so the eyes are arches, as if
            // closed by the smile.
            for (float x : {46.0f, 82.0f}) p.Fill(paint::Arc({x, eyeY + 4}, 8, 200, 340, 5), kInk);
            Mouth(p, 0.7f);
            break;
        default: {  // delighted, with star eyes
            for (float x : {46.0f, 82.0f}) {
                p.Fill(paint::Star({x, eyeY}, 12, 5, 5),
                       Vertical(Hex(0xfff7c0), Hex(0xff8a1a), eyeY - 12, eyeY + 12), Hex(0xc05a10),
                       1.5f);
            }
            paint::Path smile;
            smile.MoveTo({38, 80}).QuadTo({64, 118}, {90, 80}).Close();
            const Shape m = paint::Filled(smile);
            p.Fill(m, Hex(0x6b2416));
            // The teeth are a strip from y 78 to 87, cut to the mouth's shape so that they follow
            // its corners.
            p.Fill(paint::Intersect({m, paint::Rectangle({30, 78, 70, 9})}), Color::White());
            break;
        }
    }
    return paint::ToSprite(name, t);
}

LobbyArt Build() {
    // The jobs hold addresses of fields in a, so Wait has to finish before a is returned.
    LobbyArt a;
    engine::ArtJobs jobs;
    jobs.Add("LobbyArt.moreGamesSoon", &a.moreGamesSoon, [=] { return MoreGamesSoon(false); });
    jobs.Add("LobbyArt.moreGamesSoonLarge", &a.moreGamesSoonLarge,
             [=] { return MoreGamesSoon(true); });
    jobs.Add("LobbyArt.shine", &a.shine, [=] { return Shine(); });
    jobs.Add("LobbyArt.headerBar", &a.headerBar, [=] { return HeaderBar(); });
    jobs.Add("LobbyArt.footerShade", &a.footerShade, [=] { return FooterShade(); });
    jobs.Add("LobbyArt.tab", &a.tab, [=] { return Tab(); });
    jobs.Add("LobbyArt.field", &a.field, [=] { return Field(); });
    jobs.Add("LobbyArt.selectionGlow", &a.selectionGlow, [=] { return SelectionGlow(); });
    jobs.Add("LobbyArt.editIcon", &a.editIcon, [=] { return EditIcon(); });
    jobs.Add("LobbyArt.starOn", &a.starOn, [=] { return StarPicture(true); });
    jobs.Add("LobbyArt.starOff", &a.starOff, [=] { return StarPicture(false); });
    for (int i = 0; i < 6; ++i) {
        // The index is the level given to RatingFace, so the faces run from wondering at 0 to
        // delighted at 5. The job copies i, which changes on the next turn.
        jobs.Add("LobbyArt.ratingFaces." + std::to_string(i),
                 &a.ratingFaces[static_cast<std::size_t>(i)], [=] { return RatingFace(i); });
    }
    jobs.Wait();
    return a;
}

}  // namespace

const LobbyArt& LobbyArt::Get() {
    // Built by the first caller while other threads wait; the reference stays valid afterwards.
    static const LobbyArt art = Build();
    return art;
}

}  // namespace Commons
