// Timers belong to the scene whose code made them: a reload leaves none of the old scene's
// callbacks behind, while timers of code that outlives the scene keep running.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/tweens.h"
#include "engine/ui/canvas_group.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

std::vector<std::string>* gFired = nullptr;
int gLoads = 0;

void Note(const std::string& what) {
    if (gFired) gFired->push_back(what);
}

// A game scene's flow: every kind of timer a table makes, each calling back with its load number.
struct Flow : Component {
    int load = 0;
    void Start() override {
        load = ++gLoads;
        const std::string n = std::to_string(load);
        tw::DelayedCall(1, [n] { Note("delayed" + n); });
        tw::Seq()->AppendInterval(1)->AppendCallback([n] { Note("seq" + n); });
        // A step that schedules the next step from inside a callback.
        tw::DelayedCall(0.5f, [n] { tw::DelayedCall(0.5f, [n] { Note("chained" + n); }); });
        StartRoutine(Steps(n));
    }
    static Routine Steps(std::string n) {
        co_await WaitSeconds(0.5);
        tw::DelayedCall(0.5f, [n] { Note("routine" + n); });
    }
};

// Code that outlives the game scene. Its own hooks' timers belong to its scene; a method that
// other code calls links its timer to the service, as the persistent services do.
struct Service : Component {
    std::string onStart;
    void Start() override {
        if (!onStart.empty()) tw::DelayedCall(1, [what = onStart] { Note(what); });
    }
    void Schedule(float delay, const std::string& what) {
        tw::DelayedCall(delay, [what] { Note(what); })->SetLink(*this);
    }
};

class SceneTimersTest : public EngineTest {
protected:
    SceneTimersTest() {
        gFired = &fired;
        gLoads = 0;
        rt->scenes().Register(
            "GameScene", [](Scene& s) { SceneObject::CreateIn("Flow", s)->AddComponent<Flow>(); });
        rt->scenes().Register("HelperScene", [](Scene& s) {
            SceneObject::CreateIn("Overlay", s)->AddComponent<Service>()->onStart = "overlay";
        });
    }
    ~SceneTimersTest() override {
        rt.reset();
        gFired = nullptr;
    }
    // Play again as the scene handler does it: the game scene goes, the overlay stays.
    void Reload() {
        rt->scenes().UnloadSceneAsync("GameScene");
        rt->scenes().LoadSceneAsync("GameScene", LoadSceneMode::Additive);
        rt->Frame(0);
        rt->scenes().SetActiveScene(rt->scenes().GetSceneByName("GameScene"));
    }
    std::vector<std::string> fired;
};

TEST_F(SceneTimersTest, TimersMadeByAGameSceneNeverFireAfterAReload) {
    rt->scenes().LoadSceneNow("GameScene");
    rt->Frame(0);  // Start
    Advance(0.75);
    EXPECT_TRUE(fired.empty());
    Reload();  // play again, mid-deal
    Advance(3);
    std::sort(fired.begin(), fired.end());
    EXPECT_EQ(fired, (std::vector<std::string>{"chained2", "delayed2", "routine2", "seq2"}))
        << "only the new scene's timers fire, once each";
    EXPECT_EQ(rt->tweens().Count(), 0);
}

TEST_F(SceneTimersTest, TimersOfCodeThatOutlivesTheSceneKeepRunning) {
    rt->scenes().LoadSceneNow("GameScene");
    SceneObject* kept = SceneObject::Create("Services");
    SceneObject::KeepAcrossScenes(kept);
    auto* service = kept->AddComponent<Service>();
    service->onStart = "persistent";
    rt->scenes().LoadSceneNow("HelperScene", LoadSceneMode::Additive);
    rt->Frame(0);
    ASSERT_EQ(rt->scenes().GetActiveScene()->name(), "GameScene");

    // Game code may hand a timer to an owner that outlives it, or keep it across scenes.
    service->Schedule(1, "linked");
    tw::DelayedCall(1, [] { Note("kept"); })->KeepAcrossScenes();
    tw::DelayedCall(1, [] { Note("game"); });
    Reload();
    Advance(1.5);
    std::sort(fired.begin(), fired.end());
    EXPECT_EQ(fired, (std::vector<std::string>{"chained2", "delayed2", "kept", "linked", "overlay",
                                               "persistent", "routine2", "seq2"}));
}

TEST_F(SceneTimersTest, KillByTargetFindsTweensNestedInSequences) {
    SceneObject* card = SceneObject::Create("Card");
    RectTransform& rtf = card->transform();
    auto* group = card->AddComponent<CanvasGroup>();
    int ended = 0;
    tw::Seq()
        ->Append(tw::AnchorPosX(rtf, 100, 1))
        ->Join(tw::Fade(*group, 0, 1))
        ->Append(tw::Seq()->Append(tw::AnchorPosY(rtf, 50, 1)))
        ->AppendCallback([&] { ++ended; });
    Advance(0.5);
    EXPECT_TRUE(tw::IsTweening(&rtf));
    const float x = rtf.anchoredPosition.x;
    EXPECT_EQ(tw::Kill(&rtf), 2) << "the move in the sequence and the one in the inner sequence";
    EXPECT_FALSE(tw::IsTweening(&rtf));
    Advance(2);
    EXPECT_FLOAT_EQ(rtf.anchoredPosition.x, x) << "killed tweens stop where they were";
    EXPECT_FLOAT_EQ(rtf.anchoredPosition.y, 0);
    EXPECT_FLOAT_EQ(group->alpha, 0) << "the rest of the sequence plays on";
    EXPECT_EQ(ended, 1);

    tw::Seq()->AppendInterval(0.5f)->Append(tw::AnchorPosX(rtf, -20, 1));
    Advance(0.25);
    EXPECT_EQ(tw::Kill(&rtf, true), 1);
    EXPECT_FLOAT_EQ(rtf.anchoredPosition.x, -20) << "completing jumps to the end";
}

TEST_F(SceneTimersTest, ANestedTweenWhoseTargetGoesStopsWhileItsSequencePlays) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    int ended = 0;
    tw::Seq()
        ->Append(tw::AnchorPosX(a->transform(), 100, 1))
        ->Join(tw::AnchorPosX(b->transform(), 100, 1))
        ->SetLoops(2)
        ->OnComplete([&] { ++ended; });
    Advance(0.5);
    SceneObject::Destroy(a);
    Advance(2.5);  // under the address sanitizer, a write to A would stop the run here
    EXPECT_FLOAT_EQ(b->transform().anchoredPosition.x, 100);
    EXPECT_EQ(ended, 1);
}

}  // namespace
