// The window's letterbox and pointer arithmetic, and the window itself under SDL's offscreen
// video driver (no display needed).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/application.h"
#include "engine/object.h"
#include "engine/screen.h"
#include "engine/sdl/dirty_region.h"
#include "engine/sdl/screenshot.h"
#include "engine/sdl/software_renderer.h"
#include "engine/sdl/window.h"
#include "engine/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using engine::sdl::Viewport;

namespace {

TEST(Letterbox, KeepsTheCanvasAspectCentred) {
    struct Case {
        int w, h;
        bool portrait;
        Viewport want;
    };
    const Case cases[] = {
        {540, 960, true, {0, 0, 540, 960}},
        {1000, 960, true, {230, 0, 540, 960}},
        {540, 1200, true, {0, 120, 540, 960}},
        {960, 540, false, {0, 0, 960, 540}},
        {960, 960, false, {0, 210, 960, 540}},
        {1080, 1920, true, {0, 0, 1080, 1920}},
        {0, 0, true, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Viewport v = sdl::Letterbox(c.w, c.h, c.portrait);
        EXPECT_EQ(v, c.want) << c.w << "x" << c.h << " -> " << v.x << "," << v.y << " " << v.width
                             << "x" << v.height;
    }
}

TEST(Letterbox, DrawablePointsBecomeScreenPixelsWithYUp) {
    const Viewport v{230, 0, 540, 960};
    EXPECT_EQ(sdl::DrawableToScreen(v, {230, 960}), Vec2(0, 0));
    EXPECT_EQ(sdl::DrawableToScreen(v, {770, 0}), Vec2(540, 960));
    EXPECT_EQ(sdl::DrawableToScreen(v, {500, 100}), Vec2(270, 860));
}

// A window that turns or opens stays wholly on its display and no larger than it.
TEST(PlaceOnDisplay, ShrinksAtItsAspectAndStaysWhollyOnTheDisplay) {
    struct Case {
        const char* what;
        Viewport usable;
        int w, h;
        Vec2 centre;
        Viewport want;
    };
    const Case cases[] = {
        {"fits, centred", {0, 0, 1080, 1920}, 540, 960, {540, 960}, {270, 480, 540, 960}},
        {"portrait on a low screen", {0, 0, 1280, 800}, 540, 960, {640, 400}, {415, 0, 450, 800}},
        {"turned about its centre", {0, 0, 1280, 800}, 960, 540, {640, 480}, {160, 210, 960, 540}},
        {"pushed back from the right edge",
         {0, 0, 1280, 800},
         960,
         540,
         {1200, 400},
         {320, 130, 960, 540}},
        {"landscape on a tall screen",
         {0, 0, 1080, 1920},
         960,
         540,
         {540, 960},
         {60, 690, 960, 540}},
        {"wider than a tall screen", {0, 0, 800, 1280}, 960, 540, {400, 640}, {0, 415, 800, 450}},
        {"a display that does not start at 0",
         {1280, 40, 1080, 1880},
         540,
         960,
         {0, 0},
         {1280, 40, 540, 960}},
    };
    for (const Case& c : cases) {
        const Viewport v = sdl::PlaceOnDisplay(c.usable, c.w, c.h, c.centre);
        EXPECT_EQ(v, c.want) << c.what << ": " << v.x << "," << v.y << " " << v.width << "x"
                             << v.height;
        EXPECT_GE(v.x, c.usable.x) << c.what;
        EXPECT_GE(v.y, c.usable.y) << c.what;
        EXPECT_LE(v.x + v.width, c.usable.x + c.usable.width) << c.what;
        EXPECT_LE(v.y + v.height, c.usable.y + c.usable.height) << c.what;
    }
}

// Each test runs with SDL's software renderer and with our rasteriser drawing the window.
class WindowTest : public testing_support::EngineTest,
                   public ::testing::WithParamInterface<sdl::FrameDrawer> {
protected:
    WindowTest() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // The GL drivers behind an accelerated renderer leak at exit; the leak checker would see.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window = sdl::Window::Open(nullptr, GetParam());
    }
    std::unique_ptr<sdl::Window> window;
};

TEST_P(WindowTest, TurnsWithTheOrientationOnTheDisplayAndQuitsWhenClosed) {
    ASSERT_NE(window, nullptr);
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &display), 0);
    const Viewport usable{display.x, display.y, display.w, display.h};
    // Wholly on the display: the window and the screen it shows.
    auto onDisplay = [&] {
        const Viewport at = window->placement();
        return at.x >= usable.x && at.y >= usable.y && at.x + at.width <= usable.x + usable.width &&
               at.y + at.height <= usable.y + usable.height;
    };
    const Viewport portrait = sdl::PlaceOnDisplay(usable, 540, 960, {0, 0});
    EXPECT_EQ(window->size(),
              Vec2(static_cast<float>(portrait.width), static_cast<float>(portrait.height)));
    EXPECT_TRUE(onDisplay());
    Screen::SetSleepTimeout(kSleepNever);
    window->Run(*rt, 0.05);
    EXPECT_EQ(Screen::width(), portrait.width);
    EXPECT_EQ(Screen::height(), portrait.height);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());

    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    const Viewport landscape = sdl::PlaceOnDisplay(usable, 960, 540, {0, 0});
    EXPECT_EQ(window->size(),
              Vec2(static_cast<float>(landscape.width), static_cast<float>(landscape.height)));
    EXPECT_TRUE(onDisplay());
    window->Run(*rt, 0.05);
    EXPECT_EQ(Screen::width(), landscape.width);
    EXPECT_EQ(Screen::height(), landscape.height);
    EXPECT_EQ(window->viewport(), (Viewport{0, 0, landscape.width, landscape.height}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window->Run(*rt, std::nullopt);  // returns only because the window closed
    EXPECT_TRUE(Application::isQuitting());
}

// A card-like picture: opaque inside rounded, see-through corners, with a darker frame.
SpritePtr CardPicture() {
    constexpr int kW = 60, kH = 84, kRadius = 10;
    auto t = std::make_shared<Texture>(kW, kH);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const float dx = std::max({kRadius - x - 0.5f, x + 0.5f - (kW - kRadius), 0.0f});
            const float dy = std::max({kRadius - y - 0.5f, y + 0.5f - (kH - kRadius), 0.0f});
            const float a = std::clamp(kRadius + 0.5f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            const bool frame = x < 4 || y < 4 || x >= kW - 4 || y >= kH - 4;
            const std::uint32_t shade = frame ? 90 : 200 + (x * 7 + y * 3) % 50;
            t->pixels()[y * kW + x] = shade | (shade / 2) << 8 | 40u << 16 |
                                      static_cast<std::uint32_t>(std::lround(a * 255)) << 24;
        }
    }
    return MakeSprite("Card", t);
}

// Frames after the first draw only what changed into the kept frame, starting from the still
// quads at the bottom and leaving out what opaque quads above hide: after a run of moving,
// fading and vanishing pictures over a still backdrop and a pile of cards a fraction of a pixel
// apart, what the window shows is the full frame.
TEST_P(WindowTest, AFrameDrawnInPartsShowsWhatAWholeDrawShows) {
    ASSERT_NE(window, nullptr);
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto place = [canvas](const char* name, Vec2 at, Vec2 size, Color c) {
        SceneObject* o = SceneObject::Create(name, canvas);
        o->transform().sizeDelta = size;
        o->transform().anchoredPosition = at;
        o->AddComponent<Image>()->color = c;
        return o;
    };
    place("Backdrop", {0, 0}, {1080, 1920}, Color::Bytes(20, 90, 50));
    const SpritePtr card = CardPicture();
    // SDL's software renderer scales a clipped picture with its own rounding, so the pile of
    // pictures is drawn by ours alone.
    const bool ours = GetParam() == sdl::FrameDrawer::Rasterizer;
    SceneObject* bottom = place("Under", {-200, 300}, {180, 252}, Color::Bytes(200, 200, 200));
    for (int i = 0; ours && i < 40; ++i) {
        SceneObject* o =
            place("Pile", {-200 + i * 0.35f, 300 + i * 0.6f}, {180, 252}, Color::White());
        o->GetComponent<Image>()->sprite = card;
    }
    SceneObject* mover = place("Mover", {-300, 400}, {200, 150}, Color::Bytes(230, 40, 30));
    SceneObject* fader = place("Fader", {200, -300}, {300, 300}, Color::Bytes(240, 220, 60));
    SceneObject* leaver = place("Leaver", {0, -700}, {400, 100}, Color::Bytes(40, 80, 230));
    SceneObject* far = place("Far", {450, 850}, {40, 40}, Color::Bytes(250, 250, 250));
    // A square that turns all along under a see-through veil that moves once and another that
    // changes its colour once: what lies over the turning square is laid from what the veils
    // were only while they stay as they were.
    SceneObject* turner = place("Turner", {250, 500}, {160, 160}, Color::Bytes(250, 200, 60));
    SceneObject* veil = place("Veil", {230, 480}, {150, 90}, Color{0.1f, 0.2f, 0.9f, 0.5f});
    SceneObject* tint = place("Tint", {270, 540}, {120, 120}, Color{1, 1, 1, 0.3f});
    // A soft six-rayed glow turning about its centre, its corners clear: only the disc it
    // sweeps is drawn again, under the veil that moves once.
    if (ours) {
        constexpr int kGlow = 64;
        auto picture = std::make_shared<Texture>(kGlow, kGlow);
        picture->smooth = true;
        for (int y = 0; y < kGlow; ++y) {
            for (int x = 0; x < kGlow; ++x) {
                const float dx = x + 0.5f - kGlow / 2.0f, dy = y + 0.5f - kGlow / 2.0f;
                const float fade = std::max(0.0f, 1 - std::hypot(dx, dy) / 30);
                const float rays = 0.5f + 0.5f * std::cos(6 * std::atan2(dy, dx));
                picture->pixels()[y * kGlow + x] =
                    0x40D0FFu | static_cast<std::uint32_t>(std::lround(fade * rays * 255)) << 24;
            }
        }
        SceneObject* glow = place("Glow", {235, 470}, {150, 150}, Color::White());
        glow->GetComponent<Image>()->sprite = MakeSprite("Glow", picture);
        tw::LocalRotate(glow->transform(), {0, 0, -360}, 1.5f, tw::RotateMode::FullTurns)
            ->SetEase(Ease::Linear)
            ->SetLoops(-1, LoopType::Restart);
    }
    SceneObject* dealt = place("Dealt", {-200, 300}, {180, 252}, Color::White());
    if (ours) dealt->GetComponent<Image>()->sprite = card;
    tw::AnchorPos(mover->transform(), {300, -200}, 0.2f);
    tw::Fade(*fader->GetComponent<Image>(), 0.3f, 0.15f);
    tw::DelayedCall(0.1f, [leaver] { SceneObject::Destroy(leaver); });
    // Long enough for the still quads to become the base, then changes above and below it.
    tw::AnchorPos(far->transform(), {-450, -850}, 1.2f);
    tw::AnchorPos(dealt->transform(), {250, 150}, 0.5f)->SetDelay(0.8f);
    tw::DelayedCall(1.0f, [bottom] { bottom->transform().anchoredPosition += Vec2(3, 1); });
    tw::LocalRotate(turner->transform(), {0, 0, 360}, 2, tw::RotateMode::FullTurns)
        ->SetEase(Ease::Linear)
        ->SetLoops(-1, LoopType::Restart);
    tw::DelayedCall(0.9f, [veil] { veil->transform().anchoredPosition += Vec2(24, -10); });
    tw::DelayedCall(1.1f, [tint] { tint->GetComponent<Image>()->color = Color{0, 1, 0, 0.4f}; });
    window->Run(*rt, 1.6);

    sdl::Capture shown;
    ASSERT_TRUE(window->CaptureShown(shown));
    // The same drawer's whole frame: ours draws each pixel the same in parts as whole; SDL's
    // may differ by a rounding.
    sdl::Offscreen reference(
        shown.width, shown.height,
        ours ? sdl::OffscreenDrawer::Software : sdl::OffscreenDrawer::SdlRenderer);
    DrawList list;
    list.Build();
    reference.Draw(list);
    const sdl::Capture whole = reference.Read();
    ASSERT_EQ(shown.width, whole.width);
    ASSERT_EQ(shown.height, whole.height);
    const int tolerance = ours ? 0 : 3;
    int differing = 0;
    for (size_t i = 0; i < shown.pixels.size(); ++i) {
        for (int byte = 0; byte < 3; ++byte) {
            const int a = static_cast<int>((shown.pixels[i] >> (8 * byte)) & 0xFF);
            const int b = static_cast<int>((whole.pixels[i] >> (8 * byte)) & 0xFF);
            if (std::abs(a - b) > tolerance) {
                ++differing;
                break;
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

// A turning round picture marks the disc it sweeps: every pixel of the disc, far fewer than its
// turned square would; a picture is measured out to its farthest texel that is not clear.
TEST(DirtyRegion, ADiscMarksWhatItSweepsAndNoMore) {
    const Viewport vp{0, 0, 540, 960};
    sdl::DirtyRegion disc(vp), square(vp);
    const Vec2 centre{270.5f, 400.25f};
    constexpr float kRadius = 70;
    disc.AddDisc(centre, kRadius);
    // The turned square, where it was and where it is: what its quads would mark.
    for (const float a : {0.7f, 0.8f}) {
        const float c = std::cos(a), s = std::sin(a);
        Vec2 corners[4];
        const Vec2 local[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (int i = 0; i < 4; ++i) {
            corners[i] =
                centre + Vec2{local[i].x * c - local[i].y * s, local[i].x * s + local[i].y * c} *
                             (kRadius / 0.52f / 2);
        }
        square.AddQuad(corners);
    }
    auto pixels = [](const std::vector<Viewport>& areas) {
        long long n = 0;
        for (const Viewport& v : areas) n += static_cast<long long>(v.width) * v.height;
        return n;
    };
    const std::vector<Viewport> areas = disc.Areas();
    EXPECT_LT(pixels(areas), pixels(square.Areas()) * 85 / 100);
    for (float angle = 0; angle < 6.3f; angle += 0.05f) {
        for (const float r : {0.0f, kRadius / 2, kRadius}) {
            const int x = static_cast<int>(std::floor(centre.x + r * std::cos(angle)));
            const int y =
                static_cast<int>(std::floor(vp.height - (centre.y + r * std::sin(angle))));
            EXPECT_TRUE(std::any_of(areas.begin(), areas.end(),
                                    [&](const Viewport& v) {
                                        return x >= v.x && x < v.x + v.width && y >= v.y &&
                                               y < v.y + v.height;
                                    }))
                << x << "," << y;
        }
    }

    auto picture = [](int size, auto alpha) {
        auto t = std::make_shared<Texture>(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                t->pixels()[y * size + x] =
                    static_cast<std::uint32_t>(alpha(x, y)) << 24 | 0xFFFFFFu;
            }
        }
        return t;
    };
    EXPECT_EQ(sdl::VisibleReach(picture(16, [](int, int) { return 0; })), 0.0f);
    EXPECT_NEAR(sdl::VisibleReach(picture(16, [](int, int) { return 255; })), 0.7071f, 1e-3f);
    EXPECT_NEAR(
        sdl::VisibleReach(picture(16, [](int x, int y) { return x == 15 && y == 0 ? 1 : 0; })),
        0.7071f, 1e-3f);
    const float round = sdl::VisibleReach(picture(
        64, [](int x, int y) { return std::hypot(x + 0.5f - 32, y + 0.5f - 32) < 30 ? 200 : 0; }));
    EXPECT_GT(round, 30.0f / 64);
    EXPECT_LT(round, 32.0f / 64);
}

// Changes far apart stay apart: two small ones in opposite corners are two small areas, not
// one box across the screen; areas keep inside the viewport; past the most areas, one box.
TEST(DirtyRegion, KeepsChangesFarApartAsSmallAreasInsideTheViewport) {
    const Viewport vp{100, 50, 540, 960};
    sdl::DirtyRegion region(vp);
    EXPECT_TRUE(region.empty());
    region.Add({10, 10, 20, 20});    // bottom-left, screen y up
    region.Add({500, 920, 30, 30});  // top-right
    region.Add({-50, 400, 60, 10});  // half off the left edge
    const std::vector<Viewport> areas = region.Areas();
    ASSERT_EQ(areas.size(), 3u);
    long long pixels = 0;
    for (const Viewport& a : areas) {
        pixels += static_cast<long long>(a.width) * a.height;
        EXPECT_GE(a.x, vp.x);
        EXPECT_GE(a.y, vp.y);
        EXPECT_LE(a.x + a.width, vp.x + vp.width);
        EXPECT_LE(a.y + a.height, vp.y + vp.height);
    }
    EXPECT_LT(pixels, 540 * 960 / 50);
    // Each change lies inside an area (target pixels: y down from the top, offset by the viewport).
    auto inside = [&](int x, int y) {
        return std::any_of(areas.begin(), areas.end(), [&](const Viewport& a) {
            return x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height;
        });
    };
    EXPECT_TRUE(inside(vp.x + 10, vp.y + 960 - 11));
    EXPECT_TRUE(inside(vp.x + 29, vp.y + 960 - 30));
    EXPECT_TRUE(inside(vp.x + 529, vp.y + 960 - 949));
    EXPECT_TRUE(inside(vp.x + 0, vp.y + 960 - 405));

    sdl::DirtyRegion scattered(vp);
    for (int i = 0; i <= sdl::DirtyRegion::kMostAreas; ++i) {
        scattered.Add({static_cast<float>((i % 6) * 90), static_cast<float>((i / 6) * 100), 4, 4});
    }
    const std::vector<Viewport> one = scattered.Areas();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_LE(one[0].x, vp.x);
    EXPECT_GE(one[0].y + one[0].height, vp.y + 960 - 504);
}

// A quad marks every pixel whose centre it holds (with the filtering's margin), but a turned
// one marks less than its box: a square at 45 degrees about two thirds of it.
TEST(DirtyRegion, AQuadMarksWhatItCoversAndLessThanItsBoxWhenTurned) {
    const Viewport vp{30, 20, 540, 960};
    struct Case {
        const char* what;
        Vec2 centre;
        float half, degrees;
    };
    const Case cases[] = {
        {"upright", {200, 300}, 60, 0},
        {"turned a little", {200, 300}, 81, 10},
        {"half a right angle", {270, 480}, 81, 45},
        {"off the left edge", {10, 700}, 80, 30},
        {"over the top", {500, 950}, 90, 60},
        {"a sliver", {300, 200}, 0.2f, 45},
    };
    for (const Case& c : cases) {
        const float a = c.degrees * kDeg2Rad;
        const Vec2 ax{std::cos(a) * c.half, std::sin(a) * c.half}, ay{-ax.y, ax.x};
        const Vec2 corner[4] = {c.centre - ax - ay, c.centre - ax + ay, c.centre + ax + ay,
                                c.centre + ax - ay};
        sdl::DirtyRegion shape(vp), box(vp);
        shape.AddQuad(corner);
        float x0 = corner[0].x, x1 = x0, y0 = corner[0].y, y1 = y0;
        for (const Vec2& p : corner) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        box.Add({x0, y0, x1 - x0, y1 - y0});
        const std::vector<Viewport> areas = shape.Areas();
        auto marked = [&](int x, int y) {
            return std::any_of(areas.begin(), areas.end(), [&](const Viewport& v) {
                return x >= v.x && x < v.x + v.width && y >= v.y && y < v.y + v.height;
            });
        };
        // Pixels (screen, y up) whose centres lie inside the quad, and their neighbours.
        int missed = 0;
        for (int y = 0; y < vp.height; ++y) {
            for (int x = 0; x < vp.width; ++x) {
                const Vec2 p{x + 0.5f - c.centre.x, y + 0.5f - c.centre.y};
                const float along = (p.x * ax.x + p.y * ax.y) / (c.half * c.half);
                const float across = (p.x * ay.x + p.y * ay.y) / (c.half * c.half);
                if (std::fabs(along) > 1 || std::fabs(across) > 1) continue;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int tx = vp.x + x + dx, ty = vp.y + vp.height - 1 - y + dy;
                        if (tx < vp.x || tx >= vp.x + vp.width || ty < vp.y ||
                            ty >= vp.y + vp.height) {
                            continue;
                        }
                        missed += !marked(tx, ty);
                    }
                }
            }
        }
        EXPECT_EQ(missed, 0) << c.what;
        EXPECT_LE(shape.Covered(), box.Covered()) << c.what;
        if (c.degrees == 45 && c.half > 50) {
            EXPECT_LT(shape.Covered(), box.Covered() * 0.75) << c.what;
        }
    }
    // Corners that are not numbers mark nothing, as a box of them does not.
    sdl::DirtyRegion none(vp);
    const float nan = std::nanf("");
    const Vec2 bad[4] = {{nan, 0}, {0, 10}, {10, 10}, {10, 0}};
    none.AddQuad(bad);
    EXPECT_TRUE(none.empty());
}

INSTANTIATE_TEST_SUITE_P(Drawers, WindowTest,
                         ::testing::Values(sdl::FrameDrawer::Chosen, sdl::FrameDrawer::Rasterizer),
                         [](const auto& info) {
                             return info.param == sdl::FrameDrawer::Chosen ? "SdlSoftware"
                                                                           : "Rasterizer";
                         });

}  // namespace
