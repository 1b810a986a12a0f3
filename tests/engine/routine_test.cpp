/*
 * Checks that routines wait, nest, resume and end as their owner's state demands. Stepper logs a
 * name and a time at each step of one long routine, and the tests compare that log after advancing
 * the clock. Other tests end the routine early or set its wait against plain timers due at the
 * same moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/runtime.h"
#include "engine/tweens.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

struct Stepper : Component {
    std::vector<std::string> steps;
    std::vector<double> times;
    bool flag = false;
    void Mark(const char* s) {
        steps.push_back(s);
        // This is scaled game time, which stands still while the time scale is 0.
        times.push_back(ToSeconds(Runtime::Get().time().time));
    }
    Routine Inner() {
        Mark("inner");
        co_await WaitSeconds(0.25);
        Mark("inner done");
    }
    Routine Main() {
        Mark("begin");
        co_await WaitSeconds(0.15);
        Mark("waited");
        co_await Inner();
        Mark("after inner");
        co_await NextFrame();
        Mark("frame");
        co_await WaitUntil([this] { return flag; });
        Mark("flag");
        co_await WaitRealSeconds(1);
        Mark("real");
    }
};

class RoutineTest : public EngineTest {
protected:
    // Declared before s, whose initializer uses it; members are initialized in this order.
    SceneObject* obj = SceneObject::Create("o");
    Stepper* s = obj->AddComponent<Stepper>();
};

TEST_F(RoutineTest, StepsWaitAndResumeOnTime) {
    s->StartRoutine(s->Main());
    EXPECT_EQ(s->steps, (std::vector<std::string>{"begin"})) << "runs to its first wait at once";
    Advance(0.5, 0.1);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"begin", "waited", "inner", "inner done",
                                                  "after inner", "frame"}));
    // Waits end at their due time, not at the next 0.1 step: 0.15, then 0.15 + 0.25 = 0.40 for the
    // nested one.
    EXPECT_DOUBLE_EQ(s->times[1], 0.15);
    EXPECT_DOUBLE_EQ(s->times[3], 0.40);
    Time::SetTimeScale(0);
    s->flag = true;
    Advance(1.5, 0.1);
    EXPECT_EQ(s->steps.back(), "real") << "real-time waits ignore the time scale";
    Time::SetTimeScale(1);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsTheRoutine) {
    s->StartRoutine(s->Main());
    SceneObject::Destroy(obj);
    Advance(2.0);
    EXPECT_EQ(rt->routines().Count(), 0);
    // Nothing ran after the first step; the component's memory is gone, so only the count and
    // the sanitizers can tell.
}

TEST_F(RoutineTest, DeactivatingAndStoppingEndRoutines) {
    s->StartRoutine(s->Main());
    obj->SetActive(false);
    Advance(1.0);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"begin"}));
    // Deactivation ended the first routine and did not pause it: the second "begin" comes from the
    // new start.
    obj->SetActive(true);
    const RoutineId id = s->StartRoutine(s->Main());
    s->StopRoutine(id);
    Advance(1.0);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"begin", "begin"}));
}

TEST_F(RoutineTest, TimedWaitsAndTimersDueTogetherKeepTheirOrder) {
    struct Orderer : Component {
        std::vector<int>* out;
        Routine Run() {
            co_await WaitSeconds(0.5);
            out->push_back(1);
        }
    };
    std::vector<int> order;
    auto* o = obj->AddComponent<Orderer>();
    o->out = &order;
    // 0.5f is exactly 0.5, so all three fall due at the same instant and only the order of
    // scheduling can decide. The routine registers its wait inside StartRoutine, between the two
    // timers.
    tw::DelayedCall(0.5f, [&] { order.push_back(0); });
    o->StartRoutine(o->Run());
    tw::DelayedCall(0.5f, [&] { order.push_back(2); });
    Advance(1.0);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

}  // namespace
