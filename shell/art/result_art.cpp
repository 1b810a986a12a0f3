/*
 * Draws the result panels' pictures from shapes and gradients, with one painting function for each
 * kind: crown, rays, card and row. Build gives every picture a job that fills one field of a
 * ResultArt, and waits for the jobs before handing the struct back. Get keeps one such struct for
 * the life of the program, while StoreInCache runs the same jobs in store-only mode and drops the
 * struct. The colours are all chosen in Build, so a new variant of a crown, card or row needs only
 * another job there.
 */
#include "shell/art/result_art.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/art_cache.h"
#include "engine/paint.h"
#include "shell/art/art_kit.h"

namespace Commons {
namespace {

using namespace ArtKit;

// ---- Crowns --------------------------------------------------------------------------------

struct Metal {
    // light, mid and dark are the gradient stops of the body and the band, from top to bottom;
    // edge is the thin line round the parts.
    Color light, mid, dark, edge;
    // From left to right; the middle one is drawn larger, as a star.
    Color jewels[3];
};

// Laid out in a 100 x 75 box, painted at 2.56 pixels a unit.
engine::SpritePtr Crown(const std::string& name, const Metal& m) {
    // 100 x 2.56 is 256 and 75 x 2.56 is 192: this factor and the texture's size have to change
    // together, or the crown no longer fills its sheet.
    constexpr float kDensity = 2.56f;
    auto t = paint::NewTexture(256, 192, name);
    Painter pen(*t, paint::Transform2::Scale({0, 0}, {kDensity, kDensity}));

    // The body's points, the balls and their shading all read these, so moving a tip moves
    // everything on it. They mirror about x = 50 (8 and 92, 29 and 71), as does the rest of the
    // outline.
    const Vec2 tips[5] = {{8, 24}, {29, 17}, {50, 8}, {71, 17}, {92, 24}};
    paint::Path body;
    body.MoveTo({17, 58})
        .LineTo(tips[0])
        .LineTo({22, 42})
        .LineTo(tips[1])
        .LineTo({40, 37})
        .LineTo(tips[2])
        .LineTo({60, 37})
        .LineTo(tips[3])
        .LineTo({78, 42})
        .LineTo(tips[4])
        .LineTo({83, 58})
        .Close();
    const Shape crown = paint::Filled(body);
    const Shape band = paint::RoundRect({13, 54, 74, 15}, 4);
    std::vector<Shape> balls;
    for (const Vec2& tip : tips) balls.push_back(paint::Circle(tip, 5));
    // Merged so that the crown casts a single shadow; parts shadowed one by one would darken each
    // other where they overlap.
    const Shape all = paint::Union({crown, band, paint::Union(balls)});

    pen.Shadow(all, Color::Black().WithAlpha(0.45f), 2.5f, {0, 2.5f});
    pen.Fill(crown, Vertical(m.light, m.dark, 8, 60).With(0.45f, m.mid));
    // A lighter inner face gives the points some depth.
    paint::Path inner;
    inner.MoveTo({24, 56})
        .LineTo({22, 46})
        .LineTo({32, 30})
        .LineTo({41, 44})
        .LineTo({50, 22})
        .LineTo({59, 44})
        .LineTo({68, 30})
        .LineTo({78, 46})
        .LineTo({76, 56})
        .Close();
    pen.Fill(paint::Filled(inner), Vertical(m.light.WithAlpha(0.55f), m.mid.WithAlpha(0), 22, 56));
    pen.Fill(paint::Outline(crown, 1.4f), m.edge);
    // The balls come after the body and its edge line, to cover the sharp points beneath them.
    for (const Vec2& tip : tips) {
        const Shape ball = paint::Circle(tip, 5);
        pen.Fill(ball, Paint::Radial({tip.x - 1.6f, tip.y - 1.8f}, 6.5f, m.light, m.dark), m.edge,
                 1.1f);
    }
    // The band spans y 54 to 69, so drawing it now hides the bottom edges of the body (58) and of
    // the inner face (56).
    pen.Fill(band, Vertical(m.light, m.dark, 54, 69).With(0.35f, m.mid), m.edge, 1.4f);
    pen.Fill(paint::Line({17, 57.5f}, {83, 57.5f}, 1.2f), Color::White().WithAlpha(0.55f));
    const float jewelX[3] = {31, 50, 69};
    for (int i = 0; i < 3; ++i) {
        const Vec2 c{jewelX[i], 61.5f};
        // The middle star's outer radius is 5.2 + 0.6 = 5.8 and its inner one 5.2 x 0.72, about
        // 3.7; the side jewels are plain circles of 4.2.
        const float r = i == 1 ? 5.2f : 4.2f;
        const Shape jewel = i == 1 ? paint::Star(c, r + 0.6f, r * 0.72f, 8) : paint::Circle(c, r);
        pen.Fill(jewel,
                 Paint::Radial({c.x - 1.2f, c.y - 1.4f}, r * 1.4f, paint::Shade(m.jewels[i], 0.55f),
                               m.jewels[i]),
                 paint::Shade(m.jewels[i], -0.45f), 0.9f);
        pen.Fill(paint::Circle({c.x - 1.3f, c.y - 1.5f}, r * 0.3f), Color::White().WithAlpha(0.8f));
    }
    // A glint on the middle point.
    pen.Fill(paint::Star({47, 14}, 5, 1.1f, 4), Color::White().WithAlpha(0.9f));
    return paint::ToSprite(name, t, kDensity);
}

// ---- Glow rays -----------------------------------------------------------------------------

engine::SpritePtr GlowRays() {
    constexpr int kSize = 512;
    constexpr float c = kSize / 2.0f;
    auto t = paint::NewTexture(kSize, kSize, "GlowRays");
    Painter pen(*t);
    const Vec2 centre{c, c};
    std::vector<Shape> rays;
    constexpr int kRays = 14;
    for (int i = 0; i < kRays; ++i) {
        // Fourteen rays stand about 25.7 degrees apart. Each reaches 6.5 degrees to either side of
        // its middle, 13 in all, which leaves gaps of nearly the same width.
        const float a = static_cast<float>(i) * (360.0f / kRays) * engine::kDeg2Rad;
        const float w = 6.5f * engine::kDeg2Rad;
        rays.push_back(paint::Polygon({centre,
                                       {c + std::cos(a - w) * c, c + std::sin(a - w) * c},
                                       {c + std::cos(a + w) * c, c + std::sin(a + w) * c}}));
    }
    // The rays are filled as one shape, so the translucent white goes on once even where they
    // meet. It fades from 0.85 at the centre through 0.4 halfway to nothing at radius 256, so no
    // hard end shows at the edge of the texture.
    pen.Fill(paint::Union(std::move(rays)),
             Paint::Radial(centre, c, Color::White().WithAlpha(0.85f), Color::White().WithAlpha(0))
                 .With(0.5f, Color::White().WithAlpha(0.4f)));
    // A soft disc of radius about 141 over the middle, where the wedges run together.
    pen.Fill(paint::Circle(centre, c * 0.55f),
             Paint::Radial(centre, c * 0.55f, Color::White().WithAlpha(0.7f),
                           Color::White().WithAlpha(0)));
    return paint::ToSprite("GlowRays", t);
}

// ---- Cards and rows ------------------------------------------------------------------------

struct CardColors {
    Color top, bottom, rimLight, rimDark;
};

// A rounded card with a soft shadow, a two-tone rim and a fine inner line.
engine::SpritePtr Card(const std::string& name, const CardColors& c) {
    constexpr int kSize = 256;
    // The margins leave room for the shadow, which falls 6 pixels downward; hence 22 below against
    // 10 above. The body comes out as {14, 10, 228, 224}.
    constexpr float kSide = 14, kTop = 10, kBottom = 22, kR = 44;
    auto t = paint::NewTexture(kSize, kSize, name);
    Painter pen(*t);
    const Rect body{kSide, kTop, kSize - 2 * kSide, kSize - kTop - kBottom};
    const Shape shape = paint::RoundRect(body, kR);
    pen.Shadow(shape, Color::Black().WithAlpha(0.5f), 8, {0, 6});
    pen.Fill(shape, Vertical(c.top, c.bottom, body.y, body.yMax()));
    // A soft sheen across the top.
    pen.Fill(paint::Intersect({shape, paint::Rectangle({0, 0, kSize, body.y + 70})}),
             Vertical(Color::White().WithAlpha(0.14f), Color::White().WithAlpha(0), body.y,
                      body.y + 70));
    // The inset and the radius shrink by the same 3 pixels, so the rim's corners stay concentric
    // with the card's.
    pen.Fill(paint::Outline(paint::RoundRect(Grow(body, -3), kR - 3), 6),
             Vertical(c.rimLight, c.rimDark, body.y, body.yMax()));
    pen.Fill(paint::Outline(paint::RoundRect(Grow(body, -13), kR - 12), 1.5f),
             c.rimLight.WithAlpha(0.45f));
    pen.Fill(paint::Outline(shape, 1.5f), paint::Shade(c.rimDark, -0.4f));
    // Each slice takes its margin, the 44 pixel corner and 8 more, so the corners and the rim
    // lines inside them are not stretched: 66 at the sides, 74 below, 62 above. That leaves 124 x
    // 120 in the middle to stretch.
    const float b = kR + 8;
    return paint::ToSlicedSprite(name, t, kSide + b, kBottom + b, kSide + b, kTop + b);
}

// A smaller, flatter relative of Card. gloss is the alpha at the top of the sheen, which fades out
// over 26 pixels; the colours may be translucent, as the normal row's are.
engine::SpritePtr Row(const std::string& name, Color top, Color bottom, Color edge, float gloss) {
    constexpr int kW = 192, kH = 96;
    constexpr float kR = 24;
    auto t = paint::NewTexture(kW, kH, name);
    Painter pen(*t);
    const Rect body{4, 4, kW - 8, kH - 10};
    const Shape shape = paint::RoundRect(body, kR);
    pen.Shadow(shape, Color::Black().WithAlpha(0.3f), 3, {0, 2});
    pen.Fill(shape, Vertical(top, bottom, body.y, body.yMax()));
    pen.Fill(paint::RoundRect({body.x + 6, body.y + 3, body.width - 12, 26}, kR - 6),
             Vertical(Color::White().WithAlpha(gloss), Color::White().WithAlpha(0), body.y + 3,
                      body.y + 29));
    pen.Fill(paint::Outline(paint::RoundRect(Grow(body, -1), kR - 1), 2), edge);
    // The body's margins are 4 pixels, 6 at the bottom, so 32 and 34 both end 4 pixels past the 24
    // pixel corners.
    return paint::ToSlicedSprite(name, t, kR + 8, kR + 10, kR + 8, kR + 8);
}

ResultArt Build(bool storeOnly = false) {
    ResultArt a;
    // The jobs are given the addresses of a's fields, so a has to stay in place until Wait
    // returns, and the struct may not be read or returned before that.
    engine::ArtJobs jobs(storeOnly);
    jobs.Add("ResultArt.goldCrown", &a.goldCrown, [=] {
        return Crown("GoldCrown", {Hex(0xfff3a6),
                                   Hex(0xf7c531),
                                   Hex(0xc4800c),
                                   Hex(0x7d4c05),
                                   {Hex(0x2fbf71), Hex(0xe0314b), Hex(0x2f7fe0)}});
    });
    jobs.Add("ResultArt.grayCrown", &a.grayCrown, [=] {
        return Crown("GrayCrown", {Hex(0xf2f4f7),
                                   Hex(0xb9bfc8),
                                   Hex(0x7c8490),
                                   Hex(0x474d56),
                                   {Hex(0x8e97a3), Hex(0x9aa2ad), Hex(0x8e97a3)}});
    });
    jobs.Add("ResultArt.glowRays", &a.glowRays, [=] { return GlowRays(); });
    jobs.Add("ResultArt.winPanel", &a.winPanel, [=] {
        return Card("WinPanel", {Hex(0x4a2f98), Hex(0x1e1450), Hex(0xffe58a), Hex(0xc4860f)});
    });
    jobs.Add("ResultArt.losePanel", &a.losePanel, [=] {
        return Card("LosePanel", {Hex(0x525b69), Hex(0x262b33), Hex(0xe8ecf2), Hex(0x808a98)});
    });
    jobs.Add("ResultArt.boardPanel", &a.boardPanel, [=] {
        return Card("BoardPanel", {Hex(0x21436e), Hex(0x0f1f38), Hex(0xffe58a), Hex(0xc4860f)});
    });
    jobs.Add("ResultArt.clientRow", &a.clientRow, [=] {
        return Row("ClientRow", Hex(0x3ccf7e), Hex(0x1b8a4d), Hex(0xb8ffd4, 0.8f), 0.35f);
    });
    jobs.Add("ResultArt.normalRow", &a.normalRow, [=] {
        return Row("NormalRow", Hex(0xffffff, 0.14f), Hex(0xffffff, 0.07f), Hex(0xffffff, 0.22f),
                   0.12f);
    });
    jobs.Wait();
    return a;
}

}  // namespace

const ResultArt& ResultArt::Get() {
    // The language runs this initialiser once, even when several threads arrive together: the
    // others wait for it to finish.
    static const ResultArt art = Build();
    return art;
}

void ResultArt::StoreInCache() {
    // Does not touch the struct Get keeps, and builds afresh on each call.
    Build(true);
}

}  // namespace Commons
