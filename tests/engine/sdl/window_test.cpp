// The window's letterbox and pointer arithmetic, and the window itself under SDL's offscreen
// video driver (no display needed).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/application.h"
#include "engine/object.h"
#include "engine/screen.h"
#include "engine/sdl/screenshot.h"
#include "engine/sdl/window.h"
#include "engine/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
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

TEST_P(WindowTest, TurnsWithTheOrientationAndQuitsWhenClosed) {
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), Vec2(540, 960));
    Screen::SetSleepTimeout(kSleepNever);
    window->Run(*rt, 0.05);
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());

    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(window->size(), Vec2(960, 540));
    window->Run(*rt, 0.05);
    EXPECT_EQ(Screen::width(), 960);
    EXPECT_EQ(Screen::height(), 540);
    EXPECT_EQ(window->viewport(), (Viewport{0, 0, 960, 540}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window->Run(*rt, std::nullopt);  // returns only because the window closed
    EXPECT_TRUE(Application::isQuitting());
}

// Frames after the first draw only what changed into the kept frame: after a run of moving,
// fading and vanishing pictures over a still backdrop, what the window shows is the full frame.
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
    SceneObject* mover = place("Mover", {-300, 400}, {200, 150}, Color::Bytes(230, 40, 30));
    SceneObject* fader = place("Fader", {200, -300}, {300, 300}, Color::Bytes(240, 220, 60));
    SceneObject* leaver = place("Leaver", {0, -700}, {400, 100}, Color::Bytes(40, 80, 230));
    tw::AnchorPos(mover->transform(), {300, -200}, 0.2f);
    tw::Fade(*fader->GetComponent<Image>(), 0.3f, 0.15f);
    tw::DelayedCall(0.1f, [leaver] { SceneObject::Destroy(leaver); });
    window->Run(*rt, 0.35);

    sdl::Capture shown;
    ASSERT_TRUE(window->CaptureShown(shown));
    const sdl::Capture whole = sdl::CaptureFrame();
    ASSERT_EQ(shown.width, whole.width);
    ASSERT_EQ(shown.height, whole.height);
    int differing = 0;
    for (size_t i = 0; i < shown.pixels.size(); ++i) {
        for (int byte = 0; byte < 3; ++byte) {
            const int a = static_cast<int>((shown.pixels[i] >> (8 * byte)) & 0xFF);
            const int b = static_cast<int>((whole.pixels[i] >> (8 * byte)) & 0xFF);
            if (std::abs(a - b) > 3) {
                ++differing;
                break;
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Drawers, WindowTest,
                         ::testing::Values(sdl::FrameDrawer::Chosen, sdl::FrameDrawer::Rasterizer),
                         [](const auto& info) {
                             return info.param == sdl::FrameDrawer::Chosen ? "SdlSoftware"
                                                                           : "Rasterizer";
                         });

}  // namespace
