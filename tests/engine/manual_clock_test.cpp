// The manual clock: work queued from outside the loop is due at once, idle time is jumped over,
// and generation tokens tell a late result from a current one.
#include <gtest/gtest.h>

#include <memory>

#include "engine/generation.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/tweens.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class ManualClockTest : public EngineTest {};

// Runs what was queued for it in its Update, as the dispatcher does.
struct Drainer : Component {
    bool queued = false;
    double ranAt = -1;
    void Update() override {
        if (!queued) return;
        queued = false;
        ranAt = Time::unscaledTime();
    }
};

TEST_F(ManualClockTest, QueuedWorkRunsOnTheNextFrameOfAdvanceByNotAfterAJump) {
    auto* drainer = SceneObject::Create("Drainer")->AddComponent<Drainer>();
    rt->AddDueProbe(drainer->Life(), [drainer] { return drainer->queued; });
    bool late = false;
    tw::DelayedCall(5, [&] { late = true; });
    Advance(1);  // nothing queued: the clock jumps
    EXPECT_NEAR(Now(), 1, 1e-9);

    drainer->queued = true;
    const int frames = rt->AdvanceBy(3.5);
    EXPECT_NEAR(drainer->ranAt, 1, 1e-6) << "run in the first frame, before any time passed";
    EXPECT_FALSE(late);
    EXPECT_LE(frames, 3) << "then the idle time is jumped over";

    // A probe whose owner is gone asks for nothing.
    drainer->queued = true;
    SceneObject::DestroyImmediate(&drainer->gameObject());
    EXPECT_LE(rt->AdvanceBy(0.5), 2);
}

TEST_F(ManualClockTest, RunUntilJumpsOverIdleTimeToTheNextDueEvent) {
    bool fired = false;
    tw::DelayedCall(30, [&] { fired = true; });
    const std::uint64_t before = rt->time().frameCount;
    EXPECT_TRUE(rt->RunUntil([&] { return fired; }, 60));
    EXPECT_NEAR(Now(), 30, 1e-9);
    EXPECT_LE(rt->time().frameCount - before, 3u);

    EXPECT_FALSE(rt->RunUntil([] { return false; }, 10)) << "the limit still holds";
    EXPECT_NEAR(Now(), 40, 1e-9);
}

TEST_F(ManualClockTest, AGenerationTokenIsCurrentUntilItsOwnerMovesOnOrGoes) {
    EXPECT_FALSE(GenerationToken{}.IsCurrent());
    auto hand = std::make_unique<Generation>();
    const GenerationToken first = hand->Token();
    EXPECT_TRUE(first.IsCurrent());
    hand->Advance();
    EXPECT_FALSE(first.IsCurrent()) << "the hand moved on";
    const GenerationToken second = hand->Token();
    EXPECT_TRUE(second.IsCurrent());
    const Generation copy(*hand);
    const GenerationToken ofCopy = copy.Token();
    hand->Advance();
    EXPECT_TRUE(ofCopy.IsCurrent()) << "a copy keeps a generation of its own";
    hand.reset();
    EXPECT_FALSE(second.IsCurrent()) << "the owner is gone";
}

}  // namespace
