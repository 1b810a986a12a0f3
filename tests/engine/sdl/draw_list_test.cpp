// The quads the draw list makes: slicing, filling, scrolling, text placement, what it leaves
// out, and the confetti burst.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/screen.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/particles.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// The screen matches the canvas, so canvas units are pixels.
class DrawListTest : public testing_support::EngineTest {
protected:
    DrawListTest() {
        // Puts a rasterizer behind Fonts::Get(), which the text tests need.
        sdl::InstallFonts();
        Screen::SetSize(1080, 1920);
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // Anchors and pivot sit at the parent's bottom-left corner, so r reads directly as the
    // rectangle within the parent, y upwards: {100, 100, 200, 100} covers x 100 to 300 and y 100
    // to 200. Without a parent the object goes on the canvas.
    SceneObject* Place(const char* name, Rect r, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent ? parent : canvas);
        RectTransform& t = o->transform();
        t.anchorMin = t.anchorMax = t.pivot = {0, 0};
        t.anchoredPosition = {r.x, r.y};
        t.sizeDelta = {r.width, r.height};
        return o;
    }
    // Builds a new list at each call, so the result holds nothing kept from an earlier build. The
    // test of kept text relies on this for its reference.
    std::vector<DrawQuad> Quads() {
        DrawList list;
        list.Build();
        return list.quads;
    }
    static SpritePtr SpriteOf(int w, int h) {
        // The tests that use this look at geometry and uv, so the size of the texture matters and
        // its texels do not.
        return MakeSprite("s", std::make_shared<Texture>(w, h));
    }
    SceneObject* canvas = nullptr;
};

// Bottom-left and top-right corners of an upright quad, and its uv at those corners.
struct Box {
    // v runs down from the top of the texture while y runs up, so a whole sprite has uv {0, 1} at
    // its bottom-left corner and {1, 0} at its top-right.
    Vec2 min, max, uvMin, uvMax;
};
Box BoxOf(const DrawQuad& q) {
    return {q.corner[0], q.corner[2], q.uv[0], q.uv[2]};
}

void ExpectNear(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

TEST_F(DrawListTest, SlicedImagesKeepTheirBordersAndShrinkThemWhenTooSmall) {
    // A copy of its own, on which the test can set borders.
    auto sprite = std::make_shared<Sprite>(*SpriteOf(40, 40));
    sprite->border[0] = {8, 4};    // left, bottom
    sprite->border[1] = {12, 16};  // right, top
    // Halves the borders on the canvas: left 4, bottom 2, right 6 and top 8 units.
    sprite->pixelsPerUnit = 2;
    Image* image = Place("Frame", {100, 100, 200, 100})->AddComponent<Image>();
    image->sprite = sprite;
    image->type = ImageType::Sliced;

    // Three rows of three pieces, from the bottom row up and from left to right, so index 0 is the
    // bottom-left corner and 4 the middle.
    std::vector<DrawQuad> q = Quads();
    ASSERT_EQ(q.size(), 9u);
    const Box corner = BoxOf(q[0]);  // bottom-left, drawn first
    ExpectNear(corner.min, {100, 100}, "corner min");
    ExpectNear(corner.max, {104, 102}, "borders are sprite pixels over pixels per unit");
    ExpectNear(corner.uvMin, {0, 1}, "corner uv min");
    // The left border is 8 of 40 pixels. The bottom one is 4 of 40, and v counts from the top, so
    // its upper edge lies at 36 of 40.
    ExpectNear(corner.uvMax, {8.0f / 40, 36.0f / 40}, "corner uv max");
    const Box middle = BoxOf(q[4]);
    ExpectNear(middle.min, {104, 102}, "middle min");
    // The frame ends at {300, 200}; less the right border of 6 and the top one of 8 that gives
    // {294, 192}.
    ExpectNear(middle.max, {294, 192}, "middle max");

    // The side borders want 4 + 6 = 10 units and get 5, so both shrink by half, to 2 and 3. Two
    // columns of three rows remain.
    image->transform().sizeDelta = {5, 100};  // narrower than the borders together
    q = Quads();
    ASSERT_EQ(q.size(), 6u) << "the middle column has no width left";
    EXPECT_NEAR(BoxOf(q[0]).max.x - BoxOf(q[0]).min.x, 2.0f, 1e-3f);
    EXPECT_NEAR(BoxOf(q[1]).max.x - BoxOf(q[1]).min.x, 3.0f, 1e-3f);

    // At the sprite's own size (40 pixels at 2 per unit) an axis needs no slicing: the pieces
    // would map the sprite as one quad does.
    image->transform().sizeDelta = {20, 20};
    q = Quads();
    ASSERT_EQ(q.size(), 1u);
    ExpectNear(BoxOf(q[0]).min, {100, 100}, "whole min");
    ExpectNear(BoxOf(q[0]).max, {120, 120}, "whole max");
    ExpectNear(BoxOf(q[0]).uvMin, {0, 1}, "whole uv min");
    ExpectNear(BoxOf(q[0]).uvMax, {1, 0}, "whole uv max");
    // The width still matches the sprite, so there is one column. The rows are cut at the bottom
    // border, 100 + 2 = 102, and at the top one, 200 - 8 = 192.
    image->transform().sizeDelta = {20, 100};
    q = Quads();
    ASSERT_EQ(q.size(), 3u) << "only the stretched axis is cut";
    ExpectNear(BoxOf(q[1]).min, {100, 102}, "middle row min");
    ExpectNear(BoxOf(q[1]).max, {120, 192}, "middle row max");
    ExpectNear(BoxOf(q[1]).uvMax, {1, 16.0f / 40}, "middle row uv max");
}

TEST_F(DrawListTest, FillsAndScrollsCutTheRectangle) {
    Image* bar = Place("Bar", {0, 0, 200, 50})->AddComponent<Image>();
    bar->sprite = SpriteOf(10, 10);
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Vertical;
    // The fill rises from the bottom: 0.4 of 50 is 20 units. The texture is cut and not squeezed,
    // so v at the cut is 1 - 0.4 = 0.6.
    bar->fillAmount = 0.4f;
    std::vector<DrawQuad> q = Quads();
    ASSERT_EQ(q.size(), 1u);
    ExpectNear(BoxOf(q[0]).max, {200, 20}, "vertical fill top");
    ExpectNear(BoxOf(q[0]).uvMax, {1, 0.6f}, "vertical fill uv");

    bar->fillAmount = 0;
    EXPECT_TRUE(Quads().empty());

    bar->type = ImageType::Simple;
    // Whole turns of the offset drop out, so 1.25 starts at u 0.25. The texture's end comes after
    // 0.75 of the width, at x 150, and a second quad shows u 0 to 0.25 over the last 50 units. The
    // fill amount is still 0 and does not count for a simple image.
    bar->uvOffset = {1.25f, 0};
    q = Quads();
    ASSERT_EQ(q.size(), 2u);
    ExpectNear(BoxOf(q[0]).min, {0, 0}, "first piece");
    ExpectNear(BoxOf(q[0]).max, {150, 50}, "first piece");
    ExpectNear(BoxOf(q[0]).uvMin, {0.25f, 1}, "first piece starts a quarter in");
    ExpectNear(BoxOf(q[1]).min, {150, 0}, "the wrapped piece");
    ExpectNear(BoxOf(q[1]).uvMax, {0.25f, 0}, "the wrapped piece");
}

TEST_F(DrawListTest, InvisibleThingsMakeNoQuads) {
    struct Case {
        const char* what;
        void (*hide)(SceneObject* o);
    };
    const Case cases[] = {
        {"x scale 0 (mid-flip)",
         [](SceneObject* o) {
             o->transform().localScale = {0, 1, 1};
         }},
        {"turned edge-on",
         [](SceneObject* o) {
             o->transform().localEulerAngles = {0, 90, 0};
         }},
        {"clear colour", [](SceneObject* o) { o->GetComponent<Image>()->color.a = 0; }},
        {"group alpha 0", [](SceneObject* o) { o->AddComponent<CanvasGroup>()->alpha = 0; }},
        {"off screen",
         [](SceneObject* o) {
             // The card is 200 wide, so it spans x -500 to -300, wholly left of the screen.
             o->transform().anchoredPosition = {-500, 0};
         }},
        {"inactive", [](SceneObject* o) { o->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SceneObject* o = Place("Card", {100, 100, 200, 300});
        o->AddComponent<Image>();
        // Shows that the card can be seen before it is hidden, and that the card of the case
        // before has left no quad behind.
        ASSERT_EQ(Quads().size(), 1u) << c.what;
        c.hide(o);
        EXPECT_TRUE(Quads().empty()) << c.what;
        // Destroyed at once, so that the next case counts its own card alone.
        SceneObject::DestroyImmediate(o);
    }
}

// What lies under a flattened object is left out with it, and comes back with it; an object
// turned edge-on still shows a child turned back to face the screen.
TEST_F(DrawListTest, WhatLiesUnderAFlatObjectShowsOnlyWhenItCanBeSeen) {
    // Four objects nested one in the other, card, face, rank and pip, with one quad each.
    SceneObject* card = Place("Card", {100, 100, 200, 300});
    card->AddComponent<Image>();
    SceneObject* face = Place("Front", {0, 0, 200, 300}, card);
    face->AddComponent<Image>();
    SceneObject* rank = Place("Rank", {10, 250, 40, 40}, face);
    rank->AddComponent<Image>();
    SceneObject* pip = Place("Pip", {80, 130, 40, 40}, rank);
    pip->AddComponent<Image>();
    ASSERT_EQ(Quads().size(), 4u);

    // Flat in x, flat in y, and flat in both. Each time the face takes the rank and the pip with
    // it and leaves the card, and setting the scale back brings the four quads back.
    for (const Vec3 flat : {Vec3{0, 1, 1}, Vec3{1, 0, 1}, Vec3{0, 0, 0}}) {
        face->transform().localScale = flat;
        EXPECT_EQ(Quads().size(), 1u) << flat.x << " " << flat.y;
        face->transform().localScale = {1, 1, 1};
        EXPECT_EQ(Quads().size(), 4u) << flat.x << " " << flat.y;
    }

    // The two turns cancel out: the face stands edge-on, but the rank inside it faces the screen
    // again, and so does its pip. Leaving out the whole subtree of an edge-on object would lose
    // them.
    face->transform().localEulerAngles = {0, 90, 0};
    rank->transform().localEulerAngles = {0, -90, 0};
    const std::vector<DrawQuad> quads = Quads();
    ASSERT_EQ(quads.size(), 3u) << "the card, the rank and its pip";
    // Quad 1 is the rank, 40 units a side. Over 30 in both directions means it is drawn as a
    // proper square and not as a sliver.
    const Rect box = sdl::QuadBox(quads[1]);
    EXPECT_GT(box.width, 30.0f);
    EXPECT_GT(box.height, 30.0f);
}

TEST_F(DrawListTest, TextSitsByItsAlignmentAndOutlinesDrawFirst) {
    Text* text = Place("Label", {100, 100, 600, 200})->AddComponent<Text>();
    text->text = "Score";
    text->alignment = TextAlign::TopLeft;
    text->color = Color::Red();
    text->outlineColor = Color::Black();
    text->outlineWidth = 2;
    std::vector<DrawQuad> q = Quads();
    // Eight copies in the outline colour, then the text itself at index 8, on top of them.
    ASSERT_EQ(q.size(), 9u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(q[static_cast<size_t>(i)].color, Color::Black());
    const Box body = BoxOf(q[8]);
    EXPECT_EQ(q[8].color, Color::Red());
    // The label spans x 100 to 700 and y 100 to 300, so text at the top left touches x 100 and y
    // 300, and text at the bottom right touches x 700 and y 100.
    EXPECT_NEAR(body.min.x, 100, 0.5f);
    EXPECT_NEAR(body.max.y, 300, 0.5f);
    EXPECT_GT(body.max.x - body.min.x, 50);

    text->alignment = TextAlign::BottomRight;
    const Box right = BoxOf(Quads()[8]);
    EXPECT_NEAR(right.max.x, 700, 0.5f);
    EXPECT_NEAR(right.min.y, 100, 0.5f);
}

// A list built again frame after frame keeps a text's picture while the text asks for the same
// one; whatever it changes, the list shows what a list built afresh shows.
TEST_F(DrawListTest, TextKeptFromFrameToFrameShowsEachChangeAsAFreshBuild) {
    SceneObject* label = Place("Label", {100, 100, 600, 200});
    Text* text = label->AddComponent<Text>();
    text->text = "Score";
    Text* other = Place("Other", {100, 500, 600, 200})->AddComponent<Text>();
    other->text = "Score";
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes add up, as none is undone: wrapping to the new width, for example, works on the
    // long text set just before it. Both labels start with the same text, so a change to one also
    // shows whether the other is left alone.
    const Change changes[] = {
        {"the same", [] {}},
        {"its text", [&] { text->text = "Scores"; }},
        {"its size", [&] { text->fontSize = 48; }},
        {"bold", [&] { text->bold = true; }},
        {"its alignment", [&] { text->alignment = TextAlign::Right; }},
        {"a long text wrapped", [&] { text->text = "A score to beat, and one more line of it"; }},
        {"its width, wrapping", [&] { label->transform().sizeDelta.x = 300; }},
        {"no wrap", [&] { text->wrap = false; }},
        {"its line spacing", [&] { text->lineSpacing = 1.5f; }},
        {"fitted to its box",
         [&] {
             text->autoSize = true;
             text->minSize = 12;
         }},
        {"another text the same as it was", [&] { other->text = "Scores"; }},
        {"the canvas scaled",
         [&] {
             canvas->transform().localScale = {0.5f, 0.5f, 1};
         }},
    };
    // Compares what would be seen and not the pointers, since a fresh list may hold another
    // texture with equal texels. Corners and uv have to match exactly, and a quad without a
    // texture counts as a difference.
    auto same = [](const std::vector<DrawQuad>& a, const std::vector<DrawQuad>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            const Texture* x = a[i].texture.get();
            const Texture* y = b[i].texture.get();
            if (!x || !y || x->width() != y->width() || x->height() != y->height() ||
                !std::equal(x->pixels(), x->pixels() + x->width() * x->height(), y->pixels())) {
                return false;
            }
            for (int c = 0; c < 4; ++c) {
                if (!(a[i].corner[c] == b[i].corner[c]) || !(a[i].uv[c] == b[i].uv[c])) {
                    return false;
                }
            }
        }
        return true;
    };
    // One list serves the whole loop and is built before the first change, so at each step it
    // still holds what it kept from the step before.
    DrawList kept;
    kept.Build();
    for (const Change& c : changes) {
        c.apply();
        kept.Build();
        kept.Build();  // the second build reads what the first kept
        EXPECT_TRUE(same(kept.quads, Quads())) << c.what;
    }
}

TEST_F(DrawListTest, WiderStringsMeasureWider) {
    ASSERT_NE(Fonts::Get(), nullptr);
    TextRequest one, four;
    one.text = "W";
    four.text = "WWWW";
    const Vec2 a = Fonts::Get()->Measure(one), b = Fonts::Get()->Measure(four);
    EXPECT_GT(a.x, 0);
    // A loose bound, as the exact widths depend on the font.
    EXPECT_GT(b.x, a.x * 3);
    EXPECT_EQ(a.y, b.y);

    // These belong to no object or canvas: the preferred width comes from the text's own settings.
    Text shortText, longText;
    shortText.text = "Deal";
    longText.text = "Deal again";
    EXPECT_GT(longText.preferredWidth(), shortText.preferredWidth());
}

// Text painted into a picture comes out as the tables' text does, at a size no table has
// opened yet too, and is not kept once let go; the tables' text is.
TEST_F(DrawListTest, TextRenderedOnceIsTheSameAndNotKept) {
    FontRasterizer* fonts = Fonts::Get();
    ASSERT_NE(fonts, nullptr);
    TextRequest r;
    r.text = "Twenty-Nine";
    r.bold = true;
    r.pixelSize = 77.3f;
    // Weak pointers do not keep a texture alive, so after each block they tell whether something
    // else still holds it.
    std::weak_ptr<const Texture> once;
    std::vector<std::uint32_t> oncePixels;
    {
        // Has to come before Render, which would open the size first and leave nothing kept only
        // by RenderOnce to tell apart. The texels are copied out because the texture goes at the
        // end of the block.
        const TexturePtr t = fonts->RenderOnce(r);
        ASSERT_TRUE(t);
        oncePixels.assign(t->pixels(), t->pixels() + t->width() * t->height());
        once = t;
    }
    EXPECT_TRUE(once.expired());
    std::weak_ptr<const Texture> kept;
    {
        const TexturePtr t = fonts->Render(r);
        ASSERT_TRUE(t);
        EXPECT_EQ(std::vector<std::uint32_t>(t->pixels(), t->pixels() + t->width() * t->height()),
                  oncePixels);
        kept = t;
    }
    EXPECT_FALSE(kept.expired());
}

TEST_F(DrawListTest, AutoSizeShrinksTextToItsRectangle) {
    Text* text = Place("Label", {100, 100, 300, 60})->AddComponent<Text>();
    text->text = "A long line of text";
    text->fontSize = 60;
    // On one line the text has to overflow, which gives autoSize something to correct.
    text->wrap = false;
    const Box big = BoxOf(Quads()[0]);
    EXPECT_GT(big.max.x - big.min.x, 300) << "overflows without autoSize";

    text->autoSize = true;
    const Box fitted = BoxOf(Quads()[0]);
    EXPECT_LE(fitted.max.x - fitted.min.x, 300.5f);
    // At least 240 of the 300 units, so a size far smaller than needed does not pass either.
    EXPECT_GT(fitted.max.x - fitted.min.x, 240) << "as large as fits";

    // More than the size that fitted, so the text stops shrinking here and overflows again.
    text->minSize = 40;
    const Box floor = BoxOf(Quads()[0]);
    EXPECT_GT(floor.max.x - floor.min.x, 300) << "never below minSize";
}

TEST_F(DrawListTest, ConfettiFliesFallsFadesAndRepeatsWithTheSeed) {
    auto throwBurst = [this] {
        ParticleBurst* b = Place("Burst", {400, 800, 200, 100})->AddComponent<ParticleBurst>();
        b->count = 30;
        // The times checked below follow from this range: at 0.5 seconds no particle has ended, at
        // 0.95 the shortest lived are close to it, and at 1.55 the longest has run out.
        b->lifetime = {1.0f, 1.5f};
        b->Play();
        return b;
    };
    ParticleBurst* burst = throwBurst();
    EXPECT_TRUE(burst->isPlaying());
    ASSERT_EQ(burst->particles().size(), 30u);
    EXPECT_EQ(Quads().size(), 30u);
    // A copy, since the burst's own particles move on as time passes.
    const std::vector<ParticleBurst::Particle> start = burst->particles();
    for (const auto& p : start) {
        // Positions are relative to the burst's own rectangle of 200 by 100, not to the canvas.
        EXPECT_TRUE((Rect{0, 0, 200, 100}.Contains(p.position))) << p.position;
        EXPECT_GT(p.velocity.y, 0) << "thrown upwards";
    }

    Advance(0.5);
    // No particle has reached its end yet, so index i is still the same one as at the start.
    for (size_t i = 0; i < start.size(); ++i) {
        EXPECT_LT(burst->particles()[i].velocity.y, start[i].velocity.y) << "gravity";
    }
    Advance(0.45);
    EXPECT_TRUE(std::any_of(burst->particles().begin(), burst->particles().end(),
                            [burst](const auto& p) { return burst->ColorOf(p).a < 1; }))
        << "fading near its end";
    Advance(0.6);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_TRUE(Quads().empty());

    // The same seed throws the same burst.
    rt.reset();
    RuntimeOptions o;
    // Has to be the seed the fixture's runtime started with, because the new burst is compared
    // with the first one. In both runs the burst is thrown before the test does anything else that
    // could draw random numbers.
    o.seed = 1234;
    rt = std::make_unique<Runtime>(std::move(o));
    rt->Frame(0);
    // The old canvas belonged to the runtime that was let go, so the pointer Place uses by default
    // has to be renewed.
    canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    ParticleBurst* again = throwBurst();
    ASSERT_EQ(again->particles().size(), start.size());
    for (size_t i = 0; i < start.size(); ++i) {
        EXPECT_EQ(again->particles()[i].position, start[i].position);
        EXPECT_EQ(again->particles()[i].velocity, start[i].velocity);
    }
}

}  // namespace
