// A slider the player drags through the input driver, as the raise panel's is.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input_driver.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_walk.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// A 600-unit bar at the canvas centre: on the 540 x 960 screen it spans x 120 to 420 at y 480.
class SliderTest : public EngineTest {
protected:
    SliderTest() {
        SceneObject* canvas = SceneObject::Create("canvas");
        canvas->AddComponent<Canvas>();
        SceneObject* bar = SceneObject::Create("bar", canvas);
        bar->transform().sizeDelta = {600, 60};
        bar->AddComponent<Image>();
        slider = bar->AddComponent<Slider>();
        SceneObject* fill = SceneObject::Create("fill", bar);
        fill->AddComponent<Image>()->raycastTarget = false;
        slider->fillRect = &fill->transform();
        SceneObject* handle = SceneObject::Create("handle", bar);
        handle->transform().sizeDelta = {60, 60};
        slider->handleRect = &handle->transform();
        slider->onValueChanged = [this](float v) { changes.push_back(v); };
        rt->Frame(1.0 / 60);
    }
    static Vec2 At(float fraction) { return {120 + 300 * fraction, 480}; }

    Slider* slider = nullptr;
    std::vector<float> changes;
    InputDriver input{*rt};
};

TEST_F(SliderTest, PressingAndDraggingSetTheValueUnderThePointer) {
    slider->minValue = 100;
    slider->maxValue = 5000;
    slider->wholeNumbers = true;
    slider->SetValueWithoutNotify(100);

    input.Press(At(0.5f));
    EXPECT_EQ(slider->value(), 2550);  // the press alone moves the value
    for (float f : {0.6f, 0.75f, 1.0f}) input.Move(At(f));
    EXPECT_EQ(slider->value(), 5000);
    input.Move(At(1.4f));  // past the end: held at the maximum
    EXPECT_EQ(slider->value(), 5000);
    input.Move({At(0.25f).x, 900});  // off the bar vertically: still following
    EXPECT_EQ(slider->value(), 1325);
    input.Release(At(0.25f));
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.25f);
    // The handle's centre sits where the fill ends.
    rt->Frame(1.0 / 60);
    EXPECT_NEAR(ScreenBounds(*slider->handleRect).center().x, At(0.25f).x, 0.01f);
    EXPECT_EQ(changes.front(), 2550);
    EXPECT_EQ(changes.back(), 1325);

    // After the release, moving the pointer changes nothing.
    const std::size_t count = changes.size();
    input.Move(At(0.9f));
    EXPECT_EQ(changes.size(), count);
}

TEST_F(SliderTest, ARangeGivenBackwardsIsKeptAndDraggedAlong) {
    // Less left to raise than the smallest raise: the range stays [100, 50].
    slider->minValue = 100;
    slider->maxValue = 50;
    input.Drag(At(0.5f), At(0.0f));
    EXPECT_EQ(slider->minValue, 100);
    EXPECT_EQ(slider->maxValue, 50);
    // Every point of the bar lies at or above the minimum, so it clamps to the maximum; only a
    // value set below the minimum gives the minimum.
    EXPECT_EQ(slider->value(), 50);
    slider->SetValue(75);
    EXPECT_EQ(slider->value(), 100);
    slider->SetValue(120);
    EXPECT_EQ(slider->value(), 50);
}

TEST_F(SliderTest, ASliderThatMayNotBeUsedIgnoresThePointer) {
    struct Case {
        const char* what;
        void (*block)(Slider&);
    };
    const std::vector<Case> cases = {
        {"not interactable", [](Slider& s) { s.interactable = false; }},
        {"a group above is not interactable",
         [](Slider& s) {
             s.gameObject().parent()->AddComponent<CanvasGroup>()->interactable = false;
         }},
        {"disabled", [](Slider& s) { s.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        slider->SetEnabled(true);
        slider->interactable = true;
        if (auto* g = slider->gameObject().parent()->GetComponent<CanvasGroup>())
            g->interactable = true;
        slider->SetValueWithoutNotify(0.5f);
        c.block(*slider);
        input.Drag(At(0.5f), At(0.9f));
        EXPECT_EQ(slider->value(), 0.5f) << c.what;
    }
}

}  // namespace
