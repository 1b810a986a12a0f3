#include <gtest/gtest.h>

#include <cmath>

#include "card_kit/playing_card_demo.h"
#include "engine/object.h"
#include "engine/screen.h"
#include "engine/sdl/screenshot.h"
#include "tests/card_kit/card_kit_fixture.h"

using engine::Color;

namespace {

class DemoScreenshotTest : public card_kit_testing::DemoSceneTest {
protected:
    // The drawn colour at a point of a card, in the card's own units from its centre.
    Color At(const engine::sdl::Capture& shot, const engine::RectTransform& card, float x,
             float y) {
        const engine::Vec3 p = card.WorldMatrix().Apply({x, y, 0});
        return shot.At(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    }
};

TEST_F(DemoScreenshotTest, TheFirstCardLiesGreenAndFaceUpAboveTheStackedDeck) {
    Advance(8);
    ASSERT_EQ(demo->visuals().size(), 52u);
    const engine::RectTransform& first = *demo->visuals().front();
    const engine::RectTransform& top = *demo->visuals().back();

    const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
    ASSERT_EQ(shot.width, engine::Screen::width());

    // An empty corner of the first card's face, away from its rank and pictures.
    const Color face = At(shot, first, 55, 75);
    EXPECT_GT(face.g, 0.8f) << face;
    EXPECT_LT(face.r, 0.2f) << face;
    EXPECT_LT(face.b, 0.2f) << face;

    // The deck below it shows the back of its top card, orange from the back's tint.
    const Color back = At(shot, top, 0, -50);
    EXPECT_GT(back.r, 0.5f) << back;
    EXPECT_GT(back.r, back.g + 0.2f) << back;
    EXPECT_GT(back.g, back.b) << back;
}

}  // namespace
