// The scene camera: conversions both ways, canvases shown through it, and the screen shake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/input_driver.h"
#include "engine/object.h"
#include "engine/screen.h"
#include "engine/screen_shake.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_space.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Each axis is held to eps on its own, so a failure shows which axis is off. The distance between
// the two points may be larger than eps.
void ExpectNear(Vec3 a, Vec3 b, float eps, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

struct View {
    const char* name;
    int width, height;
    bool orthographic;
    Vec3 eye;
};

// Tests pick entries by position: 0 and 1 must stay orthographic, 2 must stay a perspective view
// 960 pixels high, and the shake test works out its pixels from entry 0. New setups belong at the
// end.
const std::vector<View> kSetups = {
    {"portrait, orthographic", 540, 960, true, {0, 0, -10}},
    {"landscape, orthographic", 960, 540, true, {3, -2, -10}},
    {"portrait, perspective", 540, 960, false, {0, 0, -10}},
    {"landscape, perspective", 960, 540, false, {1, 2, -25}},
};

class CameraTest : public EngineTest {
protected:
    // The view height and field of view stay at the component's defaults, and the tests count on
    // their values. The caller destroys the camera's object. The loops do so before the next call,
    // because each call also changes the screen size.
    Camera* MakeCamera(const View& s) {
        Screen::SetSize(s.width, s.height);
        SceneObject* o = SceneObject::Create(std::string("camera ") + s.name);
        o->transform().SetPosition(s.eye);
        Camera* cam = o->AddComponent<Camera>();
        cam->orthographic = s.orthographic;
        return cam;
    }
    // A canvas with a backdrop, a card and a turned card, optionally shown through a camera.
    SceneObject* MakeTable(const char* name, Camera* cam) {
        // The tests reach the children by index: 0 is the backdrop, 1 the card, 2 the turned card.
        // It is the drawing order too, so a backdrop created later would cover the cards and win
        // their raycasts.
        SceneObject* canvas = SceneObject::Create(name);
        Canvas* c = canvas->AddComponent<Canvas>();
        c->worldCamera = cam;
        SceneObject* back = SceneObject::Create("back", canvas);
        back->transform().Stretch();
        back->AddComponent<Image>();
        SceneObject* card = SceneObject::Create("card", canvas);
        card->transform().anchoredPosition = {-200, 300};
        card->transform().sizeDelta = {170, 240};
        card->AddComponent<Image>();
        SceneObject* turned = SceneObject::Create("turned", canvas);
        turned->transform().anchoredPosition = {250, -400};
        turned->transform().sizeDelta = {170, 240};
        turned->transform().localEulerAngles = {0, 0, 30};
        turned->transform().localScale = {1.5f, 1.5f, 1};
        turned->AddComponent<Image>();
        // Laid out here so that a caller can read world corners straight away, without running a
        // frame first.
        c->Layout();
        return canvas;
    }
    // Flattens the quads in drawing order, four corners each, so corner i belongs to quad i / 4.
    // Two results can be compared by index only when both lists drew the same things in the same
    // order.
    static std::vector<Vec2> Corners(const DrawList& list) {
        std::vector<Vec2> out;
        for (const DrawQuad& q : list.quads) out.insert(out.end(), q.corner, q.corner + 4);
        return out;
    }
};

TEST_F(CameraTest, ConversionsRoundTripAtEveryOrientationAndDepth) {
    for (const View& s : kSetups) {
        Camera* cam = MakeCamera(s);
        // The z of a screen point is its depth in front of the camera, not a world z. The last
        // point has x = -40, off the left of the screen, so a conversion that clamped to the
        // screen would fail the round trip.
        for (Vec3 screen :
             {Vec3{0, 0, 10}, Vec3{270, 480, 0.5f}, Vec3{12.5f, 900, 110}, Vec3{-40, 1000, 35}}) {
            const Vec3 world = cam->ScreenToWorldPoint(screen);
            // With the eye at z = -10, a depth of 10 lands on world z = 0; with the eye at -25 it
            // lands on -15.
            EXPECT_NEAR(world.z, s.eye.z + screen.z, 1e-4f) << s.name;
            ExpectNear(cam->WorldToScreenPoint(world), screen, 2e-3f, s.name);
        }
        for (Vec3 world : {Vec3{0, 0, 0}, Vec3{-3.25f, 4, 90}, Vec3{7, -1, 5}}) {
            ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(world)), world, 1e-3f,
                       s.name);
        }
        // The screen's centre is on the camera's line of sight at every depth.
        const Vec3 centre = cam->ScreenToWorldPoint(
            {static_cast<float>(s.width) / 2, static_cast<float>(s.height) / 2, 42});
        // The eye's x and y must come back unchanged: from the eye (1, 2, -25) the centre at depth
        // 42 is (1, 2, 17).
        ExpectNear(centre, s.eye + Vec3{0, 0, 42}, 1e-4f, s.name);
        SceneObject::DestroyImmediate(&cam->gameObject());
    }
}

TEST_F(CameraTest, TheDefaultViewIsTenUnitsHigh) {
    for (const View& s : {kSetups[0], kSetups[1]}) {
        Camera* cam = MakeCamera(s);
        const float h = static_cast<float>(s.height);
        EXPECT_NEAR(cam->ScreenToWorldPoint({0, h, 3}).y - cam->ScreenToWorldPoint({0, 0, 3}).y, 10,
                    1e-4f)
            << s.name;
        // A card of 240 canvas units spans its share of the reference canvas's height.
        SceneObject* table = MakeTable("table", cam);
        Vec3 c[4];
        table->GetChild(1)->transform().GetWorldCorners(c);
        // Corners 0 and 1 are the lower and upper end of one side. Portrait gives 240 / 1920 * 10
        // = 1.25 units, landscape 240 / 1080 * 10, about 2.22.
        EXPECT_NEAR(c[1].y - c[0].y, 240.0f / (s.width < s.height ? 1920 : 1080) * 10, 1e-4f)
            << s.name;
        SceneObject::DestroyImmediate(&cam->gameObject());
        SceneObject::DestroyImmediate(table);
    }
    // A perspective camera's view at depth d is 2 d tan(fov / 2) high.
    Camera* cam = MakeCamera(kSetups[2]);
    // The 30 is half of a default field of view of 60 degrees: 2 * 100 * tan(30) is about 115.5
    // units, spread over 960 pixels.
    EXPECT_NEAR(cam->UnitsPerPixel(100) * 960, 2 * 100 * std::tan(30 * kDeg2Rad), 1e-3f);
}

TEST_F(CameraTest, ACanvasShownThroughACameraLooksAndTakesInputAsWithout) {
    for (const View& s : kSetups) {
        Camera* cam = MakeCamera(s);
        SceneObject* plain = MakeTable("plain", nullptr);
        DrawList before;
        before.Build();
        // The corners and the two screen points below are taken as plain values while this canvas
        // exists, because they are compared after it has been destroyed.
        const std::vector<Vec2> expected = Corners(before);
        const Vec2 cardPoint = ScreenPointOf(*plain->GetChild(1));
        const Vec2 turnedPoint = ScreenPointOf(*plain->GetChild(2));
        // Build takes no canvas, so this one has to go before the second table is made; otherwise
        // its quads would be drawn as well and the counts would differ.
        SceneObject::DestroyImmediate(plain);
        rt->Frame(1.0 / 60);

        SceneObject* seen = MakeTable("seen", cam);
        DrawList after;
        after.Build();
        const std::vector<Vec2> got = Corners(after);
        // An ASSERT, because the loop indexes expected by the size of got.
        ASSERT_EQ(got.size(), expected.size()) << s.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, expected[i].x, 0.01f) << s.name << " corner " << i;
            EXPECT_NEAR(got[i].y, expected[i].y, 0.01f) << s.name << " corner " << i;
        }
        EXPECT_NEAR((ScreenPointOf(*seen->GetChild(1)) - cardPoint).Length(), 0, 0.01f) << s.name;
        // The points come from the canvas without a camera, so these hits show that input lands
        // where the picture was before, not merely where the new canvas believes its cards are.
        EXPECT_EQ(EventSystem::RaycastTop(cardPoint), seen->GetChild(1)) << s.name;
        EXPECT_EQ(EventSystem::RaycastTop(turnedPoint), seen->GetChild(2)) << s.name;
        // Both screens show the canvas at half size, so the 170-unit card reaches 42.5 pixels to
        // each side. 60 pixels to the right is past its edge and hits the backdrop.
        EXPECT_EQ(EventSystem::RaycastTop(cardPoint + Vec2{60, 0}), seen->GetChild(0)) << s.name;
        // The canvas's own units read back from the screen as before.
        const Vec2 canvasPoint = CanvasPointOf(*seen->GetChild(1));
        EXPECT_NEAR(canvasPoint.x, -200, 0.05f) << s.name;
        EXPECT_NEAR(canvasPoint.y, 300, 0.05f) << s.name;
        SceneObject::DestroyImmediate(seen);
        SceneObject::DestroyImmediate(&cam->gameObject());
        rt->Frame(1.0 / 60);
    }
}

TEST_F(CameraTest, ADraggedCardFollowsThePointerAtItsOwnDepth) {
    struct Seen : Component, DragHandler {
        void OnDrag(PointerEventData& e) override {
            const Camera* cam = CameraOf(gameObject());
            RectTransform& rt = transform();
            // The depth is read afresh from the card at each drag event, so the converted point
            // stays in the card's own plane and the card keeps its z. A camera at z = -10 and a
            // card at z = -2 give a depth of 8.
            const float depth = rt.position().z - cam->transform().position().z;
            rt.SetPosition(cam->ScreenToWorldPoint({e.position.x, e.position.y, depth}));
        }
    };
    for (const View& s : kSetups) {
        Camera* cam = MakeCamera(s);
        SceneObject* table = MakeTable("table", cam);
        SceneObject* card = table->GetChild(1);
        card->transform().localZ = -300;  // nearer the camera than the canvas plane
        card->AddComponent<Seen>();
        rt->Frame(1.0 / 60);
        InputDriver input{*rt};
        const Vec2 to{static_cast<float>(s.width) * 0.7f, static_cast<float>(s.height) * 0.2f};
        input.Drag(*card, to, 6);
        // OnDrag puts the card on the pointer itself, with no grab offset, so the card's screen
        // point must end at the last pointer position: (378, 192) on the portrait screen.
        EXPECT_NEAR((ScreenPointOf(*card) - to).Length(), 0, 0.05f) << s.name;
        SceneObject::DestroyImmediate(table);
        SceneObject::DestroyImmediate(&cam->gameObject());
        rt->Frame(1.0 / 60);
    }
}

TEST_F(CameraTest, TheScreenShakeJittersWithinItsAmountAndComesBackExactly) {
    Camera* cam = MakeCamera(kSetups[0]);
    SceneObject* table = MakeTable("table", cam);
    SceneObject* view = table->GetChild(1);
    ScreenShake* shake = view->AddComponent<ScreenShake>();
    rt->Frame(1.0 / 60);
    const Vec3 rest = view->transform().position();
    const Vec2 restAnchored = view->transform().anchoredPosition;

    // Both passes must shake for 0.3 s after the second call. If times added up, they would give
    // 30 and 20 steps; if the first call won, the second pass would give 5. The second pass also
    // starts from where the first came to rest.
    for (float first : {0.3f, 0.1f}) {
        shake->ScreenShakeForTime(first);
        shake->ScreenShakeForTime(0.3f);  // the second restarts the time
        bool moved = false;
        int shakingSteps = 0;
        // 30 frames of 0.02 s make 0.6 s, twice the shake, so the later half checks that the view
        // stays put afterwards.
        for (int i = 0; i < 30; ++i) {
            rt->Frame(0.02);
            const Vec3 at = view->transform().position();
            EXPECT_LE((at - rest).Length(), 0.2f + 1e-4f);
            // Latched over all frames, since a single jitter may fall close to the rest position.
            // Without it a shake that never moved would pass the bound above.
            moved = moved || (at - rest).Length() > 0.01f;
            if (shake->isShaking()) ++shakingSteps;
        }
        EXPECT_TRUE(moved);
        // One step of slack covers rounding when 0.02 is added up to 0.3.
        EXPECT_NEAR(shakingSteps, 15, 1);  // 0.3 s of 0.02 s steps
        // Compared exactly, not within a tolerance, so that repeated shakes cannot creep away from
        // the rest position.
        EXPECT_EQ(view->transform().anchoredPosition, restAnchored);
        EXPECT_FALSE(shake->isShaking());
    }
    // 0.2 units of the 10-unit view is a fiftieth of the screen's height.
    EXPECT_NEAR(0.2f / cam->UnitsPerPixel(0), 960.0f / 50, 1e-3f);
}

}  // namespace
