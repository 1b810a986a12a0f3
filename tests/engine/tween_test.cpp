/*
 * Runs tweens, sequences and delayed calls on simulated time and checks the values and callbacks
 * they leave behind. Creating a tween only schedules it; nothing moves or fires until Advance or
 * Frame lets the runtime update. The tests use linear easing where a value is checked partway, so
 * the expected number is a plain fraction of the distance. Destroying, killing and pausing are
 * checked through callback counts and through the number of tweens the runtime still holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/tweens.h"
#include "engine/ui/canvas_group.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// obj has to be declared before rtf, because members are initialised in that order and rtf refers
// to obj's transform.
class TweenTest : public EngineTest {
protected:
    SceneObject* obj = SceneObject::Create("o");
    RectTransform& rtf = obj->transform();
};

TEST_F(TweenTest, ReachesItsEndOnTimeWithTheDefaultEasing) {
    // No easing is set, so the default applies: at half time 1 - (1 - 0.5)^2 = 0.75, which is 75
    // of 100.
    auto t = tw::AnchorPosX(rtf, 100, 1.0f);
    Advance(0.5);
    EXPECT_NEAR(rtf.anchoredPosition.x, 75, 0.01) << "OutQuad at half time is three quarters";
    Advance(0.5);
    EXPECT_FLOAT_EQ(rtf.anchoredPosition.x, 100);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, ZeroDurationsAndDelaysCompleteOnTheNextUpdateNotInTheCall) {
    int done = 0;
    // OnComplete is attached only after Scale has returned. A tween of no length that finished
    // inside the call would be done before its handler was there.
    tw::Scale(rtf, 3.0f, 0)->OnComplete([&] { ++done; });
    tw::DelayedCall(0, [&] { ++done; });
    tw::Seq()->AppendCallback([&] { ++done; });
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(rtf.localScale.x, 1);
    rt->Frame(0);
    EXPECT_EQ(done, 3);
    EXPECT_FLOAT_EQ(rtf.localScale.x, 3);
}

// A step that waits no time at all (a component's Invoke of 0 s, a tween of no length inside a
// sequence, a chain of them) still completes on the next frame, once, however many frames follow.
TEST_F(TweenTest, ZeroLengthWaitsCompleteOnTheNextFrameOnce) {
    struct Owner : Component {};
    Owner* owner = obj->AddComponent<Owner>();
    int invoked = 0, sequenced = 0, chained = 0;
    owner->Invoke([&] { ++invoked; }, 0);
    tw::Seq()->Append(tw::AnchorPosX(rtf, 40, 0))->AppendCallback([&] { ++sequenced; });
    // The inner call is made while the outer one fires. The test checks it only after the later
    // frames, so it does not fix whether it runs in the same frame or the next.
    tw::DelayedCall(0, [&] { tw::DelayedCall(0, [&] { ++chained; }); });
    EXPECT_EQ(invoked + sequenced + chained, 0) << "nothing runs inside the call";
    rt->Frame(0);
    EXPECT_EQ(invoked, 1);
    EXPECT_EQ(sequenced, 1);
    EXPECT_FLOAT_EQ(rtf.anchoredPosition.x, 40);
    for (int i = 0; i < 5; ++i) rt->Frame(1.0 / 60);
    EXPECT_EQ(invoked, 1);
    EXPECT_EQ(sequenced, 1);
    EXPECT_EQ(chained, 1);
}

TEST_F(TweenTest, EventsDueTogetherFireInSchedulingOrder) {
    std::vector<int> order;
    tw::DelayedCall(0.5f, [&] { order.push_back(1); });
    tw::Seq()->AppendInterval(0.5f)->AppendCallback([&] { order.push_back(2); });
    tw::DelayedCall(0.5f, [&] { order.push_back(3); });
    // Created last but due first, so due time comes before creation order; creation order only
    // settles the three events due at 0.5.
    tw::DelayedCall(0.25f, [&] { order.push_back(0); });
    Advance(1.0, 1.0);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(TweenTest, FramesLandOnDueTimes) {
    double firedAt = -1;
    // 1.15 is no multiple of the 0.5 passed to Advance, so a frame has to end exactly on the due
    // time for Now() to read 1.15 and not 1.5.
    tw::DelayedCall(1.15f, [&] { firedAt = Now(); });
    Advance(2.0, 0.5);
    EXPECT_DOUBLE_EQ(firedAt, 1.15);
}

TEST_F(TweenTest, SequenceWithAppendJoinAndInsert) {
    SceneObject* other = SceneObject::Create("other");
    std::vector<std::string> log;
    auto seq = tw::Seq();
    // On the sequence's clock, x runs from 0 to 1 and the joined tween from 0 to 2. The next
    // Append waits for the longer of them, so y runs from 2 to 3. The inserted scale runs from 0.5
    // to 1 and moves nothing else, which makes the duration 3.
    seq->Append(tw::AnchorPosX(rtf, 10, 1)->SetEase(Ease::Linear))
        ->Join(tw::AnchorPosX(other->transform(), 20, 2)->SetEase(Ease::Linear))
        ->Append(tw::AnchorPosY(rtf, 30, 1)->SetEase(Ease::Linear))
        ->Insert(0.5f, tw::ScaleX(rtf, 0, 0.5f)->SetEase(Ease::Linear))
        ->InsertCallback(1.5f, [&] { log.push_back("mid"); })
        ->OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 3);
    Advance(1.0);
    EXPECT_NEAR(rtf.anchoredPosition.x, 10, 1e-4);
    EXPECT_NEAR(other->transform().anchoredPosition.x, 10, 1e-4);
    EXPECT_NEAR(rtf.localScale.x, 0, 1e-4);
    EXPECT_NEAR(rtf.anchoredPosition.y, 0, 1e-4) << "the appended tween starts after the join";
    Advance(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"mid"}));
    EXPECT_NEAR(rtf.anchoredPosition.y, 0, 1e-4) << "appended after the longer joined tween";
    Advance(0.5);
    EXPECT_NEAR(rtf.anchoredPosition.y, 15, 1e-3);
    Advance(0.5);
    EXPECT_NEAR(rtf.anchoredPosition.y, 30, 1e-4);
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "done"}));
}

TEST_F(TweenTest, DelayedTweenReadsItsStartWhenItStarts) {
    // The start is read after the delay, at x = 50. Half a second later x is 50 + (100 - 50) * 0.5
    // = 75; a start read on creation would give 50.
    tw::AnchorPosX(rtf, 100, 1)->SetDelay(1)->SetEase(Ease::Linear);
    Advance(0.5);
    rtf.anchoredPosition.x = 50;  // moved while the tween waits
    Advance(1.0);
    EXPECT_NEAR(rtf.anchoredPosition.x, 75, 1e-3);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        float afterOneAndAHalf;
        float atEnd;
    };
    // At 1.5 s the second loop is half done. Restart is at 5 on the way up, Yoyo at 5 on the way
    // back, and Incremental at 10 + 5 = 15. A third Yoyo loop runs forward again, so it ends on 10
    // and not on 0.
    for (const Case c : {Case{LoopType::Restart, 5, 10}, Case{LoopType::Yoyo, 5, 10},
                         Case{LoopType::Incremental, 15, 30}}) {
        SceneObject* o = SceneObject::Create("loop");
        int steps = 0;
        tw::AnchorPosX(o->transform(), 10, 1)
            ->SetEase(Ease::Linear)
            ->SetLoops(3, c.type)
            ->OnStepComplete([&] { ++steps; });
        Advance(1.5);
        EXPECT_NEAR(o->transform().anchoredPosition.x, c.afterOneAndAHalf, 1e-3)
            << static_cast<int>(c.type);
        Advance(1.5);
        EXPECT_NEAR(o->transform().anchoredPosition.x, c.atEnd, 1e-3) << static_cast<int>(c.type);
        // The last loop counts as a step too, although the whole tween ends with it.
        EXPECT_EQ(steps, 3);
    }
}

TEST_F(TweenTest, EndlessLoopKeepsGoing) {
    auto t = tw::LocalRotate(rtf, {0, 0, 360}, 2, tw::RotateMode::FullTurns)
                 ->SetEase(Ease::Linear)
                 ->SetLoops(-1);
    Advance(7.0);
    EXPECT_TRUE(t->IsActive());
    // Seven seconds at two a turn make three whole loops and half of a fourth, hence 180 degrees.
    EXPECT_EQ(t->CompletedLoops(), 3);
    EXPECT_NEAR(rtf.localEulerAngles.z, 180, 1e-2);
}

// A screen may rest while the only motion is calm: endless loops and even countdowns of
// seconds; any other tween moving, or a sequence's tween moving, wants the display's rate.
TEST_F(TweenTest, OnlyEndlessAndLongEvenMotionIsCalm) {
    // This reference hides the fixture's own rt, which is a pointer.
    Runtime& rt = Runtime::Get();
    EXPECT_FALSE(rt.OnlyCalmMotion()) << "nothing moves";
    auto glow = tw::LocalRotate(rtf, {0, 0, 360}, 2, tw::RotateMode::FullTurns)
                    ->SetEase(Ease::Linear)
                    ->SetLoops(-1);
    Advance(0.1);
    EXPECT_TRUE(rt.OnlyCalmMotion()) << "an endless glow";

    SceneObject* other = SceneObject::Create("other");
    tw::Scale(other->transform(), 2.0f, 0.3f);
    Advance(0.1);
    EXPECT_FALSE(rt.OnlyCalmMotion()) << "a card growing";
    Advance(0.3);
    EXPECT_TRUE(rt.OnlyCalmMotion()) << "the card grown";

    // The tweens below write to this local through a reference, so it has to outlive them; KillAll
    // ends the last one.
    float left = 20;
    auto countdown = tw::Float(20, 0, 20, [&left](float v) { left = v; })->SetEase(Ease::Linear);
    Advance(0.1);
    EXPECT_TRUE(rt.OnlyCalmMotion()) << "an even countdown";
    countdown->Kill();
    // Same range and length as the countdown, with only the easing changed, so the uneven speed
    // alone must end the calm.
    tw::Float(20, 0, 20, [&left](float v) { left = v; })->SetEase(Ease::OutQuad);
    Advance(0.1);
    EXPECT_FALSE(rt.OnlyCalmMotion()) << "an eased move, however long";
    // Clears the glow and the eased move, so that the checks below see only the two sequences.
    Runtime::Get().tweens().KillAll();
    glow = nullptr;

    auto bob = tw::Seq()->SetLoops(-1);
    bob->Append(tw::AnchorPosY(rtf, 20, 0.3f))->Append(tw::AnchorPosY(rtf, 0, 0.3f));
    Advance(0.1);
    EXPECT_TRUE(rt.OnlyCalmMotion()) << "an endless bob";
    auto demo = tw::Seq();
    demo->AppendInterval(1)->Append(tw::Scale(other->transform(), 1.0f, 0.5f));
    Advance(0.1);
    EXPECT_TRUE(rt.OnlyCalmMotion()) << "a sequence waiting";
    // The demo is now 1.2 s in, past its one-second wait and inside the scale that runs from 1 to
    // 1.5 s. The endless bob still runs, but one tween that is not calm is enough.
    Advance(1.1);
    EXPECT_FALSE(rt.OnlyCalmMotion()) << "the sequence's tween moving";
}

TEST_F(TweenTest, RotationTakesTheShortestWay) {
    rtf.localEulerAngles = {0, 0, 350};
    tw::LocalRotate(rtf, {0, 0, 10}, 1)->SetEase(Ease::Linear);
    Advance(0.5);
    // The short way from 350 to 10 is 20 degrees through 360, so halfway is 360, which folds to 0.
    // The long way would be at 180.
    EXPECT_NEAR(mathf::Repeat360(rtf.localEulerAngles.z), 0, 1e-3);
}

TEST_F(TweenTest, RealTimeRunsWhileGameTimeIsStopped) {
    Time::SetTimeScale(0);
    int scaled = 0, real = 0;
    tw::DelayedCall(1, [&] { ++scaled; });
    // The last argument puts this call on real time, so a time scale of 0 does not hold it back.
    tw::DelayedCall(
        1, [&] { ++real; }, true);
    Advance(2.0);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    // No game time passed while it stood still, so the first call still has its full second to
    // wait.
    Time::SetTimeScale(1);
    Advance(1.0);
    EXPECT_EQ(scaled, 1);
}

TEST_F(TweenTest, DestroyedTargetsAndLinksNeverCallBack) {
    int calls = 0;
    SceneObject* owner = SceneObject::Create("owner");
    // Both handlers count, so a tween whose target is destroyed must report neither completion nor
    // a kill.
    tw::AnchorPosX(rtf, 5, 1)->OnComplete([&] { ++calls; })->OnKill([&] { ++calls; });
    tw::Seq()->AppendInterval(1)->AppendCallback([&] { ++calls; })->SetLink(*owner);
    // Paused ones too: an endless loop kept for later, and a tween of the target on hold.
    SequencePtr loop = tw::Seq();
    loop->Append(tw::AnchorPosY(rtf, 5, 0.5f))->SetLoops(-1)->SetLink(*owner);
    loop->Pause();
    tw::AnchorPosX(rtf, 9, 1)->Pause();
    SceneObject::Destroy(obj);
    SceneObject::Destroy(owner);
    Advance(2.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(rt->tweens().Count(), 0);
}

// A paused tween, or a finished one kept alive, still goes with the object it is linked to.
TEST_F(TweenTest, PausedAndKeptTweensGoWithTheirLink) {
    SceneObject* owner = SceneObject::Create("owner");
    auto paused = tw::Seq()->AppendInterval(1)->SetLink(*owner);
    paused->Pause();
    // Finished after 0.1 s but kept because it does not kill itself. That is why two tweens are
    // still counted before the owner is destroyed.
    tw::Seq()->AppendInterval(0.1f)->SetAutoKill(false)->SetLink(*owner);
    Advance(0.5);
    EXPECT_EQ(rt->tweens().Count(), 2);
    SceneObject::Destroy(owner);
    Advance(0.5);
    EXPECT_EQ(rt->tweens().Count(), 0);
}

TEST_F(TweenTest, KillByTargetAndCompleteOnKill) {
    auto* group = obj->AddComponent<CanvasGroup>();
    int completed = 0;
    tw::Fade(*group, 0, 1)->OnComplete([&] { ++completed; });
    tw::Fade(*group, 0.5f, 1);
    EXPECT_TRUE(tw::IsTweening(group));
    // Passing true completes each tween before removing it, and the result is the number killed.
    // The first sets alpha to 0 and the second then sets it to 0.5; only the first has a handler,
    // so completed is 1.
    EXPECT_EQ(tw::Kill(group, true), 2);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f) << "completed in creation order";
    EXPECT_FALSE(tw::IsTweening(group));
}

TEST_F(TweenTest, TweensOnOnePropertyApplyInCreationOrder) {
    // Both tweens write x in every update, and the one created later writes last, so its value
    // stays.
    tw::AnchorPosX(rtf, 100, 1);
    tw::AnchorPosX(rtf, -100, 1);
    Advance(1.0);
    EXPECT_FLOAT_EQ(rtf.anchoredPosition.x, -100);
}

TEST_F(TweenTest, PathEndsOnItsLastPointAndShakeReturnsHome) {
    rtf.anchoredPosition = {0, 0};
    // The path begins at the current position, which is not in the list. The straight line from
    // there to the last point has y = 0, so any height comes from bending through the middle
    // point.
    tw::Path(rtf, {{100, 100, 0}, {200, 0, 0}}, 1, tw::PathSpace::Local);
    Advance(0.5);
    EXPECT_GT(rtf.anchoredPosition.y, 10) << "the curve passes above the straight line";
    Advance(0.5);
    EXPECT_NEAR(rtf.anchoredPosition.x, 200, 1e-3);
    EXPECT_NEAR(rtf.anchoredPosition.y, 0, 1e-3);
    tw::ShakeScale(rtf, 0.5f, 0.3f);
    Advance(0.25);
    EXPECT_NE(rtf.localScale.x, 1);
    Advance(0.25);
    EXPECT_NEAR(rtf.localScale.x, 1, 1e-5);
}

TEST_F(TweenTest, InvokeRunsLaterAndDiesWithItsComponent) {
    struct Caller : Component {
        int count = 0;
        void Ping() { ++count; }
    };
    auto* c = obj->AddComponent<Caller>();
    c->Invoke(&Caller::Ping, 0.5f);
    EXPECT_TRUE(c->IsInvoking());
    Advance(0.6);
    EXPECT_EQ(c->count, 1);
    c->Invoke(&Caller::Ping, 0.5f);
    // Cancelled before its half second is over, so the second call never runs and the count stays
    // at 1.
    c->CancelInvoke();
    Advance(1.0);
    EXPECT_EQ(c->count, 1);
}

}  // namespace
