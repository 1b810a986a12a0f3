/*
 * Drives the engine's scene manager a frame at a time and checks when loads and unloads finish,
 * which objects survive them, and that a seed fixes the random numbers of a run. The fixture
 * registers builders for scenes A and B, whose probes write their lifecycle calls into the vector
 * behind gEvents. That pointer is set before a scene can be built and cleared only once the
 * runtime is gone. The random tests make runtimes of their own and do without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/tweens.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Probes write through this unchecked, so a Probe may exist only while a SceneTest fixture does.
std::vector<std::string>* gEvents = nullptr;

struct Probe : Component {
    std::string who;
    void Awake() override {
        // Everything the builder made exists before anything wakes.
        const bool sibling = SceneObject::FindByName("second") != nullptr;
        gEvents->push_back(who + (sibling ? ":awake+sibling" : ":awake"));
    }
    void Start() override { gEvents->push_back(who + ":start"); }
    void OnDestroy() override { gEvents->push_back(who + ":destroy"); }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        gEvents = &events;
        rt->scenes().Register("A", [](Scene& s) {
            // The name is set after AddComponent and still shows in the awake event, because Awake
            // waits until the builder has run.
            auto* p = SceneObject::CreateIn("first", s)->AddComponent<Probe>();
            p->who = "A";
            SceneObject::CreateIn("second", s);
        });
        rt->scenes().Register(
            "B", [](Scene& s) { SceneObject::CreateIn("b", s)->AddComponent<Probe>()->who = "B"; });
    }
    ~SceneTest() override {
        // Tearing the runtime down can still call OnDestroy on live probes, which push into
        // events. The members of this class go before those of the base, so the runtime has to be
        // let go here, by hand.
        rt.reset();
        gEvents = nullptr;
    }
    std::vector<std::string> events;
};

TEST_F(SceneTest, LoadsFinishOnALaterFrame) {
    AsyncOperationPtr op = rt->scenes().LoadSceneAsync("A", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone());
    // The request by itself builds nothing; the scene counts as loaded after the frame.
    EXPECT_EQ(rt->scenes().sceneCount(), 0);
    rt->Frame(0.01);
    EXPECT_TRUE(op->isDone());
    // One frame covers the build, Awake and Start, in that order.
    EXPECT_EQ(events, (std::vector<std::string>{"A:awake+sibling", "A:start"}));
    EXPECT_EQ(rt->scenes().GetSceneAt(0)->name(), "A");
}

TEST_F(SceneTest, AdditiveLoadsKeepLoadOrderAndUnloadDestroysWithTimers) {
    rt->scenes().LoadSceneNow("A");
    rt->scenes().LoadSceneAsync("B", LoadSceneMode::Additive);
    rt->Frame(0.01);
    ASSERT_EQ(rt->scenes().sceneCount(), 2);
    EXPECT_EQ(rt->scenes().GetSceneAt(1)->name(), "B");

    int fired = 0;
    SceneObject* b = SceneObject::FindByName("b");
    // Due after 1 second, but linked to b. Unloading B destroys b first, so the 2 seconds that
    // pass below leave fired at 0.
    tw::DelayedCall(1, [&] { ++fired; })->SetLink(*b);
    AsyncOperationPtr op = rt->scenes().UnloadSceneAsync("B");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone());
    rt->Frame(0.01);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(rt->scenes().sceneCount(), 1);
    EXPECT_EQ(events.back(), "B:destroy");
    Advance(2);
    EXPECT_EQ(fired, 0);
}

TEST_F(SceneTest, SingleLoadReplacesAllButKeptObjects) {
    rt->scenes().LoadSceneNow("A");
    SceneObject* keeper = SceneObject::Create("keeper");
    SceneObject::KeepAcrossScenes(keeper);
    // A handle and not the raw pointer, so that the check after the load can tell whether the
    // object still exists.
    Handle<SceneObject> kept(keeper);
    // With no mode given the load replaces what is there, so the count ends at 1 and not 2.
    rt->scenes().LoadSceneAsync("B");
    rt->Frame(0.01);
    EXPECT_EQ(rt->scenes().sceneCount(), 1);
    EXPECT_EQ(rt->scenes().GetSceneAt(0)->name(), "B");
    EXPECT_TRUE(kept);
    EXPECT_EQ(SceneObject::FindByName("first"), nullptr);
}

TEST_F(SceneTest, UnknownAndFailedRequests) {
    EXPECT_EQ(rt->scenes().LoadSceneAsync("Nope"), nullptr);
    EXPECT_TRUE(Log::Contains("Nope"));
    EXPECT_EQ(rt->scenes().UnloadSceneAsync("A"), nullptr) << "not loaded";
    rt->scenes().LoadSceneNow("A");
    // The forced failure is used up by one request: the first unload returns null and leaves A
    // loaded, so the second can succeed.
    rt->scenes().FailNextUnload("A");
    EXPECT_EQ(rt->scenes().UnloadSceneAsync("A"), nullptr);
    EXPECT_NE(rt->scenes().UnloadSceneAsync("A"), nullptr);
}

TEST_F(SceneTest, RoutinesWaitForOperations) {
    struct Loader : Component {
        double loadedAt = -1;
        Routine Run() {
            auto op = Runtime::Get().scenes().LoadSceneAsync("B", LoadSceneMode::Additive);
            co_await WaitFor(op);
            loadedAt = ToSeconds(Runtime::Get().time().time);
        }
    };
    SceneObject* o = SceneObject::Create("loader");
    SceneObject::KeepAcrossScenes(o);
    auto* l = o->AddComponent<Loader>();
    l->StartRoutine(l->Run());
    // Steps of 0.05: the routine goes on in the same frame that finishes its load, so it records
    // 0.05 and not 0.1.
    Advance(0.1, 0.05);
    EXPECT_DOUBLE_EQ(l->loadedAt, 0.05);
}

// A whole run repeats exactly under one seed: the engine source, generator objects and shakes.
TEST(RandomTest, OneSeedRepeatsTheRun) {
    auto run = [](std::uint64_t seed) {
        RuntimeOptions o;
        o.seed = seed;
        Runtime rt(std::move(o));
        std::vector<double> out;
        for (int i = 0; i < 5; ++i) out.push_back(Random::Range(0, 1000));
        Rng g = Rng::FromRoot();
        for (int i = 0; i < 5; ++i) out.push_back(g.NextDouble());
        SceneObject* s = SceneObject::Create("s");
        tw::ShakeAnchorPos(s->transform(), 1, {50, 50});
        // 0.3 seconds into a shake of 1 second, while the position still depends on the random
        // draws.
        rt.AdvanceBy(0.3);
        out.push_back(s->transform().anchoredPosition.x);
        return out;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST(RandomTest, RangesKeepTheirBounds) {
    RuntimeOptions o;
    o.seed = 3;
    Runtime rt(std::move(o));
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3) << "the upper bound is excluded";
        // Staying inside the bounds is not enough, the lower one must also be reached. With three
        // values and 2000 draws a miss is practically impossible.
        sawLow |= v == 0;
        const float f = Random::Range(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 4.0f);
        ASSERT_LE(Random::InsideUnitSphere().Length(), 1.0f + 1e-6f);
    }
    EXPECT_TRUE(sawLow);
    // An integer range with equal ends gives that value, although the upper bound is otherwise
    // excluded.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Rng g(1);
    for (int i = 0; i < 1000; ++i) ASSERT_LT(g.NextDouble(), 1.0);
}

}  // namespace
