/*
 * Drives an animator on one scene object and reads the outcome from the object's scale. Each clip
 * is a function that builds a tween sequence for the object it is given, so playing a clip means
 * building that sequence and letting the fixture's clock move it. The tests step time with Advance
 * or a single frame and compare the scale with the value the tween should have reached.
 */
#include "engine/animator.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/tweens.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// A shield as a table holds one: a pop-in that runs once and a closing clip.
class AnimatorTest : public EngineTest {
protected:
    // The initializers of the members declared below run before this body, so the shield already
    // exists when the component is added.
    AnimatorTest() {
        animator = shield->AddComponent<Animator>();
        animator->AddClip({"Pop", [](SceneObject& o) {
                               return tw::Seq()
                                   ->Append(tw::Scale(o.transform(), 1.2f, 0.2f))
                                   ->Append(tw::Scale(o.transform(), 1.0f, 0.1f));
                           }});
        // Linear easing makes the scale easy to work out: from 1, it is 0.5 after 0.25 s and 0
        // after 0.5 s.
        animator->AddClip({"DoubleReDoubleEnd", [](SceneObject& o) {
                               return tw::Seq()->Append(
                                   tw::Scale(o.transform(), 0.0f, 0.5f)->SetEase(Ease::Linear));
                           }});
    }
    float Scale() const { return shield->transform().localScale.x; }

    SceneObject* shield = SceneObject::Create("Shield");
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlaysAClipByNameAndTellsWhatPlaysAndWhenItIsFinished) {
    EXPECT_EQ(animator->currentClip(), "");
    EXPECT_FALSE(animator->IsPlaying());
    ASSERT_TRUE(animator->Play("DoubleReDoubleEnd"));
    EXPECT_EQ(animator->currentClip(), "DoubleReDoubleEnd");
    EXPECT_TRUE(animator->IsPlaying("DoubleReDoubleEnd"));
    EXPECT_FALSE(animator->IsPlaying("Pop"));
    Advance(0.25);
    EXPECT_NEAR(Scale(), 0.5f, 1e-4);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4);
    EXPECT_FALSE(animator->IsFinished());
    Advance(0.25);
    EXPECT_FLOAT_EQ(Scale(), 0);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_TRUE(animator->IsFinished());
    EXPECT_EQ(animator->currentClip(), "DoubleReDoubleEnd") << "the last clip is still named";
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1);
}

TEST_F(AnimatorTest, ANewClipStopsThePlayingOneWhereItIsAndReplayingStartsOver) {
    animator->Play("DoubleReDoubleEnd");
    Advance(0.25);
    animator->Play("Pop");
    // Pop lasts 0.2 + 0.1 = 0.3 s, so it is over by now and has settled at 1.
    Advance(0.5);
    EXPECT_FLOAT_EQ(Scale(), 1) << "the closing clip no longer pulls the scale down";
    EXPECT_TRUE(animator->IsFinished());

    animator->Play("DoubleReDoubleEnd");
    Advance(0.1);
    ASSERT_TRUE(animator->Play(animator->currentClip())) << "replaying what plays, by its name";
    EXPECT_TRUE(animator->IsPlaying("DoubleReDoubleEnd"));
    EXPECT_FALSE(animator->IsFinished());
    Advance(0.25);
    // The first 0.1 s took the scale from 1 to 0.8, and half of a fresh 0.5 s run takes 0.8 to
    // 0.4. Had the old run simply gone on, 0.35 s of it would give 0.3, outside the tolerance.
    EXPECT_NEAR(Scale(), 0.4f, 0.05f) << "the second play started from the current scale";
    EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(AnimatorTest, AnUnknownClipOrAHiddenAnimatorLogsAndChangesNothing) {
    animator->Play("Pop");
    EXPECT_FALSE(animator->Play("NoSuchClip"));
    EXPECT_TRUE(Log::Contains("has no clip named 'NoSuchClip'"));
    EXPECT_TRUE(animator->IsPlaying("Pop")) << "the playing clip goes on";

    shield->SetActive(false);
    EXPECT_EQ(animator->currentClip(), "") << "hiding stops the clip";
    EXPECT_FALSE(animator->Play("Pop"));
    // One error is for the unknown name and one for playing while hidden.
    EXPECT_EQ(Log::ErrorCount(), 2);
    Advance(1);
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(AnimatorTest, TheDefaultClipPlaysEachTimeTheObjectIsShownAndClonesKeepTheClips) {
    animator->defaultClip = "Pop";
    // The animator was added before it had a default clip, so the object is hidden and shown again
    // to trigger it.
    shield->SetActive(false);
    shield->SetActive(true);
    EXPECT_TRUE(animator->IsPlaying("Pop"));

    SceneObject* copy = SceneObject::Clone(*shield, nullptr);
    auto* copied = copy->GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->HasClip("DoubleReDoubleEnd"));
    EXPECT_TRUE(copied->IsPlaying("Pop")) << "its own default clip, on its own object";
    copied->Play("DoubleReDoubleEnd");
    // Long enough for both: the original's Pop needs 0.3 s and the copy's closing clip 0.5 s.
    Advance(0.5);
    EXPECT_FLOAT_EQ(copy->transform().localScale.x, 0);
    EXPECT_FLOAT_EQ(Scale(), 1) << "the original is not moved by the copy's clip";
}

TEST_F(AnimatorTest, TheClipDiesWithTheAnimator) {
    int completed = 0;
    animator->AddClip(
        {"Counted", [&](SceneObject& o) {
             return tw::Seq()->Append(tw::Scale(o.transform(), 2.0f, 0.5f))->OnComplete([&] {
                 ++completed;
             });
         }});
    animator->Play("Counted");
    SceneObject::Destroy(animator);
    rt->Frame(1.0 / 60);  // the destroy lands at the end of this frame
    // Read only after the frame that carries out the destroy, since the tween may still move the
    // object during that frame. The following second is twice the clip's length, so a surviving
    // tween would change the scale and raise the count.
    const float left = Scale();
    Advance(1);
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(Scale(), left);
}

}  // namespace
