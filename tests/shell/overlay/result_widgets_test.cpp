/*
 * Checks three small effects of the result window: the turning glow, the bouncing emoji and the
 * gold or gray result text. The glow and the emoji act on their settings when their object becomes
 * active, so the tests create the object inactive, fill in the fields and then switch it on. Time
 * is moved by hand with Advance, so angles and heights can be compared at known moments of each
 * loop.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "shell/overlay/colored_text_manager.h"
#include "shell/overlay/emoji_animation.h"
#include "shell/overlay/glow_rotation_manager.h"
#include "tests/shell/table/table_fixture.h"

namespace {

using namespace Commons;
using engine::Log;
using engine::SceneObject;

class ResultWidgetsTest : public table_testing::TableTest {};

TEST_F(ResultWidgetsTest, GlowTakesItsColourOnActivationAndTurnsBothWays) {
    SceneObject& go = *Make("Glow", nullptr, false);
    auto& glow = *go.AddComponent<GlowRotationManager>();
    for (int i = 0; i < 2; ++i) {
        SceneObject* ray = Make(engine::Cat("Glow", i + 1), &go);
        (i == 0 ? glow.mGlow1Trans : glow.mGlow2Trans) = &ray->transform();
        (i == 0 ? glow.mGlow1Image : glow.mGlow2Image) = ray->AddComponent<engine::Image>();
    }
    // Has to be set before SetActive, since the colour is picked on activation.
    glow.mIsGoldenGlow = false;
    go.SetActive(true);
    EXPECT_EQ(glow.mGlow1Image->color, glow.mGrayGlowColor);
    EXPECT_EQ(glow.mGlow2Image->color, glow.mGrayGlowColor);
    EXPECT_TRUE(Log::Contains("__OnEnable: mIsGoldenGlow = False"));
    Advance(1.5);  // a quarter of the 6 s turn, linear
    EXPECT_NEAR(glow.mGlow1Trans->localEulerAngles.z, 90, 2);
    EXPECT_NEAR(glow.mGlow2Trans->localEulerAngles.z, -90, 2);
    // Now 7.5 s in, one and a quarter turns, so the angle is 90 again rather than 450.
    Advance(6);
    EXPECT_NEAR(glow.mGlow1Trans->localEulerAngles.z, 90, 2) << "it loops from the start";
    go.SetActive(false);
    Advance(1);
    EXPECT_NEAR(glow.mGlow1Trans->localEulerAngles.z, 90, 2) << "stopped while inactive";
    go.SetActive(true);
    EXPECT_EQ(glow.mGlow1Trans->localEulerAngles.z, 0) << "each activation starts at zero";
}

TEST_F(ResultWidgetsTest, CelebratingEmojiRecordsItsRestOnceAndStillEmojisStayPut) {
    SceneObject* go = Make("Emoji", nullptr, false);
    // Away from zero, so a recorded rest can be told from the unset {0, 0}.
    go->transform().anchoredPosition = {40, 120};
    auto* emoji = go->AddComponent<EmojiAnimation>();
    emoji->mEmojiTrans = &go->transform();
    go->SetActive(true);  // not celebrating
    Advance(0.3);
    EXPECT_EQ(go->transform().anchoredPosition, (engine::Vec2{40, 120}));
    EXPECT_EQ(emoji->initPos(), (engine::Vec2{0, 0}));

    go->SetActive(false);
    emoji->mIsCelebrating = true;
    go->SetActive(true);
    EXPECT_EQ(emoji->initPos(), (engine::Vec2{40, 120}));
    // Past the 0.3 s rise, so the emoji stands at 120 + 100 = 220.
    Advance(0.35);
    EXPECT_NEAR(go->transform().anchoredPosition.y, 220, 0.01f) << "up by 100 in 0.3 s";
    go->SetActive(false);  // caught mid-bounce
    // The object is at 220 now; recording the rest again here would make it creep up by 100 with
    // each interrupted bounce.
    go->SetActive(true);
    EXPECT_EQ(go->transform().anchoredPosition, (engine::Vec2{40, 120}))
        << "later activations return to the first rest";
    // A loop lasts 1.1 s, so 3.8 s is 0.5 s into the fourth one.
    Advance(1.1 * 3 + 0.5);  // three loops on, waiting at the top
    EXPECT_NEAR(go->transform().anchoredPosition.y, 220, 0.01f);
    Advance(0.4);  // on its way down; the wiggle is over for this loop
    EXPECT_NEAR(go->transform().localEulerAngles.z, 0, 0.01f) << "bounce and wiggle stay in step";
}

TEST_F(ResultWidgetsTest, FontSwitchNeedsItsTextAndBothLooks) {
    SceneObject* go = Make("Result", nullptr);
    auto* text = go->AddComponent<engine::Text>();
    text->color = engine::Color::Red();
    auto* colored = go->AddComponent<ColoredTextManager>();
    // Neither look is set yet, so the call must leave the red text alone.
    colored->ToggleFontAsset(true);
    EXPECT_EQ(text->color, engine::Color::Red()) << "without the looks nothing happens";
    colored->mGoldFontAsset =
        std::make_shared<const FontAsset>(FontAsset{engine::Color::Bytes(255, 200, 0)});
    colored->mGrayFontAsset =
        std::make_shared<const FontAsset>(FontAsset{engine::Color::Bytes(128, 128, 128)});
    colored->ToggleFontAsset(true);
    EXPECT_EQ(text->color, colored->mGoldFontAsset->faceColor) << "its own object's text";
    colored->ToggleFontAsset(false);
    EXPECT_EQ(text->color, colored->mGrayFontAsset->faceColor);
}

}  // namespace
