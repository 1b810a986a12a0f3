// A small scene drawn by both off-screen drawers (ours, and the window's renderer code over
// SDL's software renderer), checked pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/screen.h"
#include "engine/sdl/dirty_region.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/screenshot.h"
#include "engine/sdl/software_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_walk.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// The backdrop's colour in these tests: a point that looks blue is one that nothing covers.
constexpr Color kBlue{0, 0, 1};
constexpr Color kWhite{1, 1, 1};
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};

// An object placed by its bottom-left corner in its parent's rectangle (canvas units).
SceneObject* Place(SceneObject* parent, const char* name, Rect r) {
    SceneObject* o = SceneObject::Create(name, parent);
    RectTransform& t = o->transform();
    // With anchors and pivot at the corner, the position is the bottom-left corner itself. A test
    // that moves the pivot has to set the position anew.
    t.anchorMin = t.anchorMax = {0, 0};
    t.pivot = {0, 0};
    t.anchoredPosition = {r.x, r.y};
    t.sizeDelta = {r.width, r.height};
    return o;
}

// No sprite is set, so the image is a plain rectangle of the colour c.
Image* Solid(SceneObject* parent, const char* name, Rect r, Color c) {
    Image* image = Place(parent, name, r)->AddComponent<Image>();
    image->color = c;
    return image;
}

::testing::AssertionResult Looks(const sdl::Capture& cap, Vec2 canvasPoint, Color want) {
    // The screen is 540 x 960: half the canvas.
    const int x = static_cast<int>(canvasPoint.x / 2), y = static_cast<int>(canvasPoint.y / 2);
    // Rows are counted from the bottom here, as on the canvas, so the point needs halving but no
    // flip.
    const Color got = cap.At(x, y);
    // Allows two steps of 255 in each channel for rounding, as the drawers need not round alike.
    // Alpha is not compared.
    const float tolerance = 2.5f / 255;
    if (std::fabs(got.r - want.r) <= tolerance && std::fabs(got.g - want.g) <= tolerance &&
        std::fabs(got.b - want.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "at canvas " << canvasPoint << " (pixel " << x << ", "
                                         << y << ") found " << got << ", wanted " << want;
}

// Each test of this class runs once for each drawer named in the instantiation at the end, and the
// expected colours are the same for both.
class DrawTest : public testing_support::EngineTest,
                 public ::testing::WithParamInterface<sdl::OffscreenDrawer> {
protected:
    DrawTest() {
        sdl::InstallFonts();
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        // The first child of the canvas, so whatever a test adds later is drawn over it.
        SceneObject* backdrop = SceneObject::Create("Backdrop", canvas);
        backdrop->transform().Stretch();
        backdrop->AddComponent<Image>()->color = kBlue;
    }
    // Takes the scene as it stands at the call, so a test sets up its objects and runs a frame
    // first.
    sdl::Capture Draw() {
        sdl::Offscreen target(Screen::width(), Screen::height(), GetParam());
        DrawList list;
        list.Build();
        target.Draw(list);
        return target.Read();
    }
    SceneObject* canvas = nullptr;
};

TEST_P(DrawTest, SceneDrawsInOrderWithRotationAlphaClipAndText) {
    Solid(canvas, "Red", {100, 100, 400, 400}, kRed);
    Solid(canvas, "Green", {300, 300, 400, 400}, kGreen);

    Image* turned = Solid(canvas, "Turned", {650, 1050, 300, 300}, kWhite);
    // Turning goes around the pivot, so it moves to the centre, and the position becomes the
    // centre too: 650 + 150 = 800 and 1050 + 150 = 1200.
    turned->transform().pivot = {0.5f, 0.5f};
    turned->transform().anchoredPosition = {800, 1200};
    turned->transform().localEulerAngles = {0, 0, 45};

    SceneObject* faded = Place(canvas, "Faded", {100, 1400, 300, 300});
    // Half white over blue gives 0.5, 0.5, 1, which is the 128, 128, 255 expected below.
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Solid(faded, "Inside", {0, 0, 300, 300}, kWhite);

    SceneObject* mask = Place(canvas, "Mask", {600, 100, 200, 200});
    mask->AddComponent<RectMask>();
    // Covers x 500 to 900 and y 0 to 400, more than the mask's 600 to 800 and 100 to 300 on every
    // side. Both points checked outside the mask lie within this image, so they are blue only if
    // the clip works.
    Solid(mask, "Wide", {-100, -100, 400, 400}, kRed);

    Text* label = Place(canvas, "Label", {100, 900, 600, 150})->AddComponent<Text>();
    label->text = "Hello";
    label->fontSize = 80;
    label->color = Color::Black();

    rt->Frame(1.0 / 60);
    const sdl::Capture cap = Draw();
    ASSERT_EQ(cap.width, 540);
    ASSERT_EQ(cap.height, 960);

    EXPECT_TRUE(Looks(cap, {150, 150}, kRed));
    EXPECT_TRUE(Looks(cap, {400, 400}, kGreen)) << "the later sibling covers the earlier";
    EXPECT_TRUE(Looks(cap, {650, 650}, kGreen));
    EXPECT_TRUE(Looks(cap, {900, 100}, kBlue));

    EXPECT_TRUE(Looks(cap, {800, 1200}, kWhite));
    // Half the diagonal is 150 times the root of 2, about 212, so the left tip reaches x 588 and
    // 600 is just inside.
    EXPECT_TRUE(Looks(cap, {600, 1200}, kWhite)) << "a tip of the diamond";
    // 130 away from the centre in both directions. The diamond ends where the two distances add up
    // to 212, and here they add up to 260.
    EXPECT_TRUE(Looks(cap, {670, 1070}, kBlue)) << "where the unturned corner was";

    EXPECT_TRUE(Looks(cap, {250, 1550}, Color::Bytes(128, 128, 255)));

    EXPECT_TRUE(Looks(cap, {700, 200}, kRed));
    EXPECT_TRUE(Looks(cap, {560, 150}, kBlue)) << "outside the mask";
    EXPECT_TRUE(Looks(cap, {850, 350}, kBlue)) << "outside the mask";

    // The label's rectangle in pixels is x 50 to 350 and y 450 to 525. Blue is the channel to look
    // at, because the backdrop has it at full and black letters have none. A count is used since
    // the exact shapes depend on the font.
    int dark = 0;
    for (int y = 450; y < 525; ++y) {
        for (int x = 50; x < 350; ++x) dark += cap.At(x, y).b < 0.5f;
    }
    EXPECT_GT(dark, 200) << "the label's letters";
}

TEST_P(DrawTest, FilledAndSlicedImagesCoverTheirShare) {
    Image* bar = Solid(canvas, "Bar", {100, 100, 400, 100}, kWhite);
    auto white = std::make_shared<Texture>(4, 4);
    std::fill_n(white->pixels(), 16, 0xFFFFFFFFu);
    bar->sprite = MakeSprite("white", white);
    bar->type = ImageType::Filled;
    // No fill method is set, and the default fills from the left: a quarter of 400 units ends at x
    // 200, between the two points checked.
    bar->fillAmount = 0.25f;

    const Color gold = Color::Bytes(255, 204, 0);
    Image* pie = Solid(canvas, "Pie", {600, 100, 400, 400}, gold);
    pie->sprite = bar->sprite;  // a tinted texture on triangles
    pie->type = ImageType::Filled;
    pie->fillMethod = FillMethod::Radial360;
    // A quarter turn around the centre {800, 300}, clockwise from the top, fills the top-right
    // quadrant and leaves the other three.
    pie->fillAmount = 0.25f;

    // A frame: white border, clear middle.
    auto frame = std::make_shared<Texture>(30, 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            const bool edge = x < 10 || x >= 20 || y < 10 || y >= 20;
            frame->pixels()[y * 30 + x] = edge ? 0xFFFFFFFFu : 0u;
        }
    }
    auto sliced = std::make_shared<Sprite>(*MakeSprite("frame", frame));
    // Without slicing, the 10 texels of border would stretch to a third of the box, 200 units on
    // the left, and the point at x 130 would be white.
    sliced->border[0] = {10, 10};
    sliced->border[1] = {10, 10};
    Image* box = Solid(canvas, "Box", {100, 1000, 600, 400}, kWhite);
    box->sprite = sliced;
    box->type = ImageType::Sliced;

    rt->Frame(1.0 / 60);
    const sdl::Capture cap = Draw();
    struct Case {
        Vec2 at;
        Color want;
        const char* what;
    };
    const Case cases[] = {
        {{150, 150}, kWhite, "the filled quarter of the bar"},
        {{250, 150}, kBlue, "beyond the bar's fill"},
        {{900, 400}, gold, "the pie's first quarter, clockwise from the top"},
        {{700, 400}, kBlue, "the pie's top-left"},
        {{900, 200}, kBlue, "the pie's bottom-right"},
        {{104, 1200}, kWhite, "the frame's left border"},
        {{696, 1200}, kWhite, "the frame's right border, stretched no wider"},
        {{400, 1396}, kWhite, "the frame's top border"},
        {{130, 1200}, kBlue, "inside the frame"},
        {{400, 1200}, kBlue, "inside the frame"},
    };
    for (const Case& c : cases) EXPECT_TRUE(Looks(cap, c.at, c.want)) << c.what;
}

// Our drawer filters smooth textures as a GPU does: one-texel stripes at half size come out as
// their average, where nearest sampling would show only every other stripe; the edge between an
// opaque texel and a clear one keeps the opaque one's colour.
class SoftwareDrawerTest : public testing_support::EngineTest {};

TEST_F(SoftwareDrawerTest, SmoothTexturesScaledDownAreFiltered) {
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Image* backdrop = Place(canvas, "Backdrop", {0, 0, 1080, 1920})->AddComponent<Image>();
    backdrop->color = kBlue;
    auto stripes = std::make_shared<Texture>(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The last quarter is clear. Before it, even columns are white and odd ones black,
            // with alpha in the top byte. The clear texels are black underneath, so mixing in
            // their colour at the edge would darken it.
            const bool clear = x >= 48;
            stripes->pixels()[y * 64 + x] = clear ? 0x00000000u : x % 2 ? 0xFF000000u : 0xFFFFFFFFu;
        }
    }
    // 64 texels over 128 canvas units: one texel to a pixel on the 540-wide screen.
    Image* same = Place(canvas, "Same", {100, 100, 128, 128})->AddComponent<Image>();
    same->sprite = MakeSprite("stripes", stripes);
    // 64 texels over 64 canvas units: two texels to a pixel.
    Image* half = Place(canvas, "Half", {400, 100, 64, 64})->AddComponent<Image>();
    half->sprite = same->sprite;
    rt->Frame(1.0 / 60);

    sdl::Offscreen target(Screen::width(), Screen::height());
    DrawList list;
    list.Build();
    target.Draw(list);
    const sdl::Capture cap = target.Read();
    // The picture starts at pixel 50. Canvas x 101 is pixel 50, texel 0, which is white, and x 103
    // is pixel 51, texel 1, which is black.
    EXPECT_TRUE(Looks(cap, {101, 150}, kWhite)) << "drawn one to a pixel, texels stay sharp";
    EXPECT_TRUE(Looks(cap, {103, 150}, Color::Black()));
    // Each of these pixels spans one white and one black texel, and the average, 127.5, comes out
    // as 128 within the tolerance.
    for (float x : {402.0f, 420.0f, 436.0f}) {
        EXPECT_TRUE(Looks(cap, {x, 130}, Color::Bytes(128, 128, 128))) << x;
    }
    // Texel 48 falls at x 448, so this point is well inside the clear quarter and shows the
    // backdrop.
    EXPECT_TRUE(Looks(cap, {456, 130}, kBlue)) << "the clear part";
}

// A smooth picture of a colour whose alpha falls from the middle outwards, with a gap of
// another colour so that turning it shows.
TexturePtr GlowPicture(int size) {
    auto t = std::make_shared<Texture>(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distances from the middle of the picture to the middle of the texel, hence the
            // halves.
            const float dx = x + 0.5f - size / 2.0f, dy = y + 0.5f - size / 2.0f;
            // 0 in the middle and 1 where the circle touches the sides; the corners lie beyond 1
            // and are clamped to clear. With size 128, texel {64, 64} is about 0.71 texels away,
            // so r is 0.011 and alpha 252.
            const float r = std::sqrt(dx * dx + dy * dy) / (size / 2.0f);
            const auto a =
                static_cast<std::uint32_t>(std::lround(std::clamp(1 - r, 0.0f, 1.0f) * 255));
            const std::uint32_t rgb = dx > 0 && std::fabs(dy) < size / 8.0f ? 0x2080F0u : 0x40D0FFu;
            t->pixels()[y * size + x] = rgb | a << 24;
        }
    }
    return t;
}

// A turning picture under still ones (an opaque card with see-through corners, a dim over
// everything, a smooth see-through picture scaled, an unfiltered one, outlined text, a clip):
// drawn into the changed areas over the still quads below it, with the quads above laid from
// an overlay once they stay the same from one frame to the next, every frame is to the bit the
// frame drawn whole.
TEST_F(SoftwareDrawerTest, AnOverlayOfTheQuadsAboveGivesWhatDrawingThemGives) {
    sdl::InstallFonts();
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Place(canvas, "Felt", {0, 0, 1080, 1920})->AddComponent<Image>()->color =
        Color::Bytes(20, 90, 50);
    Image* glow = Place(canvas, "Glow", {140, 140, 360, 360})->AddComponent<Image>();
    glow->sprite = MakeSprite("glow", GlowPicture(128));
    auto card = std::make_shared<Texture>(40, 56);
    for (int y = 0; y < 56; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Squares of 3 by 3 texels at the four corners are partly see-through, so the glow
            // below shows through the card there and not elsewhere.
            const bool corner = (x < 3 || x >= 37) && (y < 3 || y >= 53);
            card->pixels()[y * 40 + x] = 0xF0E8E0u | (corner ? 0x60u : 0xFFu) << 24;
        }
    }
    Place(canvas, "Card", {250, 250, 140, 196})->AddComponent<Image>()->sprite =
        MakeSprite("card", card);
    Image* dim = Place(canvas, "Dim", {0, 0, 1080, 1920})->AddComponent<Image>();
    dim->color = Color{0, 0, 0, 0.4f};
    Image* haze = Place(canvas, "Haze", {100, 300, 300, 150})->AddComponent<Image>();
    haze->sprite = MakeSprite("haze", GlowPicture(64));
    haze->color = Color{1, 0.8f, 0.6f, 0.7f};
    auto blocky = GlowPicture(32);
    blocky->smooth = false;
    Place(canvas, "Blocky", {380, 120, 128, 128})->AddComponent<Image>()->sprite =
        MakeSprite("blocky", blocky);
    Text* label = Place(canvas, "Label", {120, 160, 400, 90})->AddComponent<Text>();
    label->text = "Your Call";
    label->fontSize = 50;
    label->outlineWidth = 2;
    label->outlineColor = Color{0, 0, 0, 0.5f};
    SceneObject* mask = Place(canvas, "Mask", {300, 400, 120, 80});
    mask->AddComponent<RectMask>();
    Solid(mask, "Clipped", {-50, -50, 300, 300}, Color{1, 1, 0, 0.5f});

    const int w = Screen::width(), h = Screen::height();
    const sdl::Viewport vp{0, 0, w, h};
    // Three pictures of the screen: whole is drawn afresh each frame as the reference, kept is
    // carried from frame to frame and mended where something changed, and base holds just the
    // quads below the glow.
    std::vector<std::uint32_t> whole(static_cast<size_t>(w) * h), kept(whole.size()),
        base(whole.size());
    const sdl::PixelTarget wholeTarget{whole.data(), w, h, w}, keptTarget{kept.data(), w, h, w};
    sdl::Overlay overlay;
    DrawList list;
    Rect was;
    for (int frame = 0; frame < 12; ++frame) {
        glow->transform().localEulerAngles = {0, 0, frame * 7.3f};
        rt->Frame(1.0 / 60);
        list.Build();
        sdl::DrawSoftware(list, wholeTarget, vp);
        // Finds the glow in the list by its texture. The quads before it stand still below it, and
        // those after it stand still above it.
        size_t at = 0;
        while (at < list.quads.size() && list.quads[at].texture != glow->sprite->texture) ++at;
        ASSERT_LT(at, list.quads.size());
        const Rect now = sdl::QuadBox(list.quads[at]);
        // The first frame has nothing to mend, so it fills kept with the whole picture, draws the
        // quads below the glow into base and makes the overlay ready for this viewport.
        if (frame == 0) {
            kept = whole;
            DrawList below;
            below.quads.assign(list.quads.begin(), list.quads.begin() + at);
            below.clips = list.clips;
            sdl::DrawSoftware(below, {base.data(), w, h, w}, vp);
            overlay.Reset(vp);
        } else {
            // Both boxes count: the old one has to be cleared of the glow, and the new one has to
            // receive it. For a turned quad this is the upright box around it.
            sdl::DirtyRegion dirty(vp);
            dirty.Add(was);
            dirty.Add(now);
            const std::vector<sdl::Viewport> areas = dirty.Areas();
            // Puts the still quads back first. This wipes the old glow along with what lay above
            // it, so the glow and the quads above can be blended once onto a fresh ground;
            // blending onto the old pixels would apply see-through colours twice.
            for (const sdl::Viewport& a : areas) {
                for (int y = a.y; y < a.y + a.height; ++y) {
                    std::copy_n(base.data() + y * w + a.x, a.width, kept.data() + y * w + a.x);
                }
            }
            // The number of quads above the glow, which are the last ones in the list.
            const size_t top = list.quads.size() - at - 1;
            // Comes once a frame and before the areas are asked about, as being steady is a matter
            // of one frame against the next.
            overlay.NextFrame();
            for (const sdl::Viewport& a : areas) {
                // If the quads above can be laid from the overlay, the drawing covers the glow
                // alone, the range from at to at + 1. Otherwise it goes on to the end of the list,
                // and nothing is laid.
                const bool laid = overlay.Steady(a, top);
                sdl::DrawSoftware(list, keptTarget, vp, 0, {&a, 1}, at,
                                  laid ? at + 1 : list.quads.size());
                // Laid after the glow is drawn, because these quads belong on top of it.
                if (laid) overlay.Lay(list, keptTarget, a, top);
            }
        }
        was = now;
        // Goes over the whole screen and not just the mended areas, so a change that the areas
        // failed to cover shows as well.
        int differing = 0;
        for (size_t i = 0; i < whole.size(); ++i) differing += whole[i] != kept[i];
        EXPECT_EQ(differing, 0) << "frame " << frame;
    }
    // If the overlay had recorded nothing, the frames above could have matched by plain drawing
    // alone.
    EXPECT_GT(overlay.bytes(), 0u);
}

// Turned and scaled smooth pictures, white and tinted, drawn straight into a target and laid
// from the recorded steps of each pixel (two ways of sampling them): the same bytes at every
// turn, and again once the picture's texels change.
TEST_F(SoftwareDrawerTest, FilteredPicturesDrawnStraightGiveWhatTheirRecordedStepsGive) {
    constexpr int kW = 300, kH = 260;
    const sdl::Viewport vp{0, 0, kW, kH};
    const TexturePtr glow = GlowPicture(128);
    DrawList list;
    // Adds a square around centre, turned counterclockwise, with its corners from the bottom left
    // by way of the top left. At 90 degrees the bottom-left corner lands at the bottom right and
    // takes its uv along.
    auto quad = [&](TexturePtr t, Vec2 centre, float half, float degrees, Color c) {
        DrawQuad q;
        q.texture = std::move(t);
        q.color = c;
        const float a = degrees * kDeg2Rad;
        const Vec2 local[4] = {{-half, -half}, {-half, half}, {half, half}, {half, -half}};
        const Vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        for (int i = 0; i < 4; ++i) {
            q.corner[i] = {centre.x + local[i].x * std::cos(a) - local[i].y * std::sin(a),
                           centre.y + local[i].x * std::sin(a) + local[i].y * std::cos(a)};
            q.uv[i] = uv[i];
        }
        list.quads.push_back(q);
    };
    std::vector<std::uint32_t> whole(kW * kH), laid(whole.size());
    auto compare = [&](const char* what, float degrees) {
        list.quads.clear();
        // Reaches from -50 to 350 and from -70 to 330, so it covers the whole target. Both buffers
        // are used again from turn to turn, and this keeps the last turn's pixels from showing
        // through.
        quad(nullptr, {150, 130}, 200, 0, Color::Bytes(20, 90, 50));
        quad(glow, {80, 80}, 61.5f, degrees, Color::White());
        // Turned the other way at another rate and tinted with some transparency, so that one
        // comparison covers different steps through the texels and both kinds of colour.
        quad(glow, {200, 150}, 87.3f, -degrees * 1.7f, Color{1, 0.8f, 0.6f, 0.7f});
        quad(glow, {120, 190}, 33, degrees + 90, Color::White());
        sdl::DrawSoftware(list, {whole.data(), kW, kH, kW}, vp);
        const sdl::PixelTarget target{laid.data(), kW, kH, kW};
        // Draws the background alone, quads 0 up to 1, over the whole viewport. The three pictures
        // then come from the overlay, while the other buffer had the four drawn in one go.
        sdl::DrawSoftware(list, target, vp, 0, {}, 0, 1);
        // A new overlay each time, so nothing recorded at an earlier angle can be laid.
        sdl::Overlay overlay;
        overlay.Reset(vp);
        overlay.NextFrame();
        // The answer is not needed here: the quads are laid whatever it is, right after the reset.
        overlay.Steady(vp, list.quads.size() - 1);
        overlay.Lay(list, target, vp, list.quads.size() - 1);
        int differing = 0;
        for (size_t i = 0; i < whole.size(); ++i) differing += whole[i] != laid[i];
        EXPECT_EQ(differing, 0) << what << " at " << degrees << " degrees";
    };
    for (float degrees : {0.0f, 3.0f, 37.5f, 90.0f, 211.0f}) compare("first texels", degrees);
    for (int i = 0; i < glow->width() * glow->height(); ++i) {
        std::uint32_t& t = glow->pixels()[i];
        // Inverts the colour and leaves alpha as it is: 0x40D0FF becomes 0xBF2F00.
        t = (t & 0xFF000000u) | (~t & 0x00FFFFFFu);
    }
    // Tells that the texels were written, so that what was worked out from the old ones is not
    // used again.
    glow->Touch();
    for (float degrees : {0.0f, 37.5f}) compare("changed texels", degrees);

    // What an overlay holds is counted right through a reset: tiles recorded, let go with the
    // reset, then asked for with another count.
    sdl::Overlay overlay;
    overlay.Reset(vp);
    overlay.NextFrame();
    overlay.Steady(vp, list.quads.size() - 1);
    overlay.Lay(list, {laid.data(), kW, kH, kW}, vp, list.quads.size() - 1);
    EXPECT_GT(overlay.bytes(), 0u);
    // 16 MiB for 300 by 260 pixels is about 215 bytes a pixel, a generous limit that a runaway
    // count would still break.
    EXPECT_LT(overlay.bytes(), 16u << 20);
    overlay.Reset(vp);
    EXPECT_EQ(overlay.bytes(), 0u);
    overlay.NextFrame();
    // Asks about two quads where three were recorded before the reset. Tiles already let go must
    // not be taken off the count a second time.
    overlay.Steady(vp, 2);
    EXPECT_EQ(overlay.bytes(), 0u);
}

// A soft picture shown at under two thirds of its size (turned, read from a level of half its
// size): to the eye what the picture itself gives, which a drawing of it four times larger,
// averaged down, shows; drawn straight and laid from its recorded steps, the same bytes; and a
// change of its texels shows at once.
TEST_F(SoftwareDrawerTest, ASoftPictureShownSmallLooksAsItselfAndShowsItsChanges) {
    constexpr int kSide = 64;
    const TexturePtr glow = GlowPicture(128);
    // Puts the picture in the middle of a square of 64 units, with scale pixels to the unit. half
    // is given in units, so the same call at scale 4 shows the same view four times larger.
    auto quad = [](TexturePtr t, float scale, float half, float degrees) {
        DrawQuad q;
        q.texture = std::move(t);
        q.color = Color::White();
        const float a = degrees * kDeg2Rad;
        const Vec2 local[4] = {{-half, -half}, {-half, half}, {half, half}, {half, -half}};
        const Vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        const Vec2 centre{kSide * scale / 2, kSide * scale / 2};
        for (int i = 0; i < 4; ++i) {
            q.corner[i] = {
                centre.x + (local[i].x * std::cos(a) - local[i].y * std::sin(a)) * scale,
                centre.y + (local[i].x * std::sin(a) + local[i].y * std::cos(a)) * scale};
            q.uv[i] = uv[i];
        }
        return q;
    };
    // Draws the picture over a plain ground and gives back 64 by 64 pixels at whatever scale.
    // Above 1, the average of each block of scale by scale pixels stands for one.
    auto draw = [&](const TexturePtr& t, int scale, float half, float degrees) {
        DrawList list;
        DrawQuad felt;
        felt.color = Color::Bytes(20, 90, 50);
        const float side = static_cast<float>(kSide * scale);
        felt.corner[0] = {0, 0};
        felt.corner[1] = {0, side};
        felt.corner[2] = {side, side};
        felt.corner[3] = {side, 0};
        list.quads = {felt, quad(t, static_cast<float>(scale), half, degrees)};
        const int n = kSide * scale;
        std::vector<std::uint32_t> pixels(static_cast<size_t>(n) * n);
        sdl::DrawSoftware(list, {pixels.data(), n, n, n}, {0, 0, n, n});
        if (scale == 1) return pixels;
        std::vector<std::uint32_t> mean(kSide * kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                std::uint32_t sums[4] = {};
                for (int sy = 0; sy < scale; ++sy) {
                    for (int sx = 0; sx < scale; ++sx) {
                        // Pixel {x, y} of the result takes its block from row y * scale and column
                        // x * scale onwards, in rows of n pixels.
                        const std::uint32_t p = pixels[(y * scale + sy) * n + x * scale + sx];
                        for (int c = 0; c < 4; ++c) sums[c] += (p >> (8 * c)) & 0xFFu;
                    }
                }
                std::uint32_t p = 0;
                // The sums are kept by channel so that none runs over into the next. At scale 4 a
                // sum is at most 16 * 255 = 4080, and the division rounds down, which costs less
                // than one step.
                for (int c = 0; c < 4; ++c) p |= (sums[c] / (scale * scale)) << (8 * c);
                mean[y * kSide + x] = p;
            }
        }
        return mean;
    };
    // 128 texels over 50 and 40 pixels.
    for (const float half : {25.0f, 20.0f}) {
        for (const float degrees : {0.0f, 20.0f, 45.0f}) {
            const std::vector<std::uint32_t> shown = draw(glow, 1, half, degrees);
            // At this scale the picture covers 200 or 160 pixels with its 128 texels. It is
            // enlarged and not reduced, so it can serve as the reference for the small one.
            const std::vector<std::uint32_t> fine = draw(glow, 4, half, degrees);
            int worst = 0;
            double total = 0;
            for (size_t i = 0; i < shown.size(); ++i) {
                // Compares the three colour bytes and leaves out alpha, the top one.
                for (int c = 0; c < 3; ++c) {
                    const int d = std::abs(static_cast<int>((shown[i] >> (8 * c)) & 0xFFu) -
                                           static_cast<int>((fine[i] >> (8 * c)) & 0xFFu));
                    worst = std::max(worst, d);
                    total += d;
                }
            }
            // Two limits: a single channel may be off by 24 of 255, as at the edges of the gap,
            // while the mean over the 64 * 64 * 3 values has to stay below 1.5, so a shift of the
            // whole picture fails.
            EXPECT_LE(worst, 24) << half << " at " << degrees << " degrees";
            EXPECT_LT(total / (shown.size() * 3), 1.5) << half << " at " << degrees << " degrees";

            DrawList list;
            DrawQuad felt;
            felt.color = Color::Bytes(40, 60, 90);
            // The first corner is not set and is taken to be at the origin.
            felt.corner[1] = {0, kSide};
            felt.corner[2] = {kSide, kSide};
            felt.corner[3] = {kSide, 0};
            list.quads = {felt, quad(glow, 1, half, degrees)};
            std::vector<std::uint32_t> straight(kSide * kSide), laid(straight.size());
            const sdl::Viewport vp{0, 0, kSide, kSide};
            sdl::DrawSoftware(list, {straight.data(), kSide, kSide, kSide}, vp);
            // Just the ground, quad 0; the picture over it comes from the overlay's recorded
            // steps. The two buffers are then compared whole, alpha included.
            sdl::DrawSoftware(list, {laid.data(), kSide, kSide, kSide}, vp, 0, {}, 0, 1);
            sdl::Overlay overlay;
            overlay.Reset(vp);
            overlay.NextFrame();
            overlay.Steady(vp, 1);
            overlay.Lay(list, {laid.data(), kSide, kSide, kSide}, vp, 1);
            EXPECT_EQ(straight, laid) << half << " at " << degrees << " degrees";
        }
    }
    // Drawn before the texels change, and at an angle and size the loop has already used, so that
    // things kept from then could be picked up again by mistake.
    const std::vector<std::uint32_t> before = draw(glow, 1, 25, 20);
    // Gets the changed texels without ever having held the old ones, so it shows what the changed
    // picture has to look like.
    auto fresh = std::make_shared<Texture>(128, 128);
    for (int i = 0; i < 128 * 128; ++i) {
        std::uint32_t& t = glow->pixels()[i];
        t = (t & 0xFF000000u) | (~t & 0x00FFFFFFu);
        fresh->pixels()[i] = t;
    }
    glow->Touch();
    const std::vector<std::uint32_t> after = draw(glow, 1, 25, 20);
    // Without this check the comparison below would say little, as it could pass if the change did
    // not show at all.
    EXPECT_NE(after, before);
    EXPECT_EQ(after, draw(fresh, 1, 25, 20));
}

// Runs the DrawTest cases with both drawers. The last argument gives the readable ending of each
// test's name, for which gtest takes letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Drawers, DrawTest,
                         ::testing::Values(sdl::OffscreenDrawer::Software,
                                           sdl::OffscreenDrawer::SdlRenderer),
                         [](const auto& info) {
                             return info.param == sdl::OffscreenDrawer::Software ? "Software"
                                                                                 : "SdlRenderer";
                         });

}  // namespace
