#include "games/betting/poker/card_strength.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"
#include "platform/worker_pool.h"
#include "shell/services/main_thread_dispatcher.h"
#include "tests/support/engine_fixture.h"

namespace {

using Poker::CardStrength;
using Poker::ParseCards;

class CardStrengthTest : public testing_support::EngineTest {
protected:
    engine::SceneObject* holder = engine::SceneObject::Create("Dispatcher");
    Commons::MainThreadDispatcher* dispatcher =
        holder->AddComponent<Commons::MainThreadDispatcher>();
    ~CardStrengthTest() override { CardStrength::SetExecutor(nullptr); }
};

TEST_F(CardStrengthTest, InlineEstimateArrivesOnTheNextDrainAndALateOneIsDropped) {
    platform::InlineExecutor inline_;
    CardStrength::SetExecutor(&inline_);
    engine::Generation hand;
    CardStrength strength;
    std::vector<int> got;
    strength.GetWinProbability(ParseCards("As Ad Kh Qh 2c"), 5, hand.Token(),
                               [&got](int p) { got.push_back(p); });
    EXPECT_TRUE(got.empty()) << "never inside the call that asked";
    rt->Frame(0);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], CardStrength::GetWinPercentage(
                          CardStrength::MeanEvaluation(ParseCards("As Ad Kh Qh 2c"), 5)));

    // The hand moves on before the result is drained: it is dropped.
    strength.GetWinProbability(ParseCards("As Ad"), 6, hand.Token(),
                               [&got](int p) { got.push_back(p); });
    hand.Advance();
    rt->Frame(0);
    EXPECT_EQ(got.size(), 1u);
}

// Tasks posted but run only when the test says: a worker that has not got to them yet.
class StalledWorker final : public platform::Executor {
public:
    bool Post(std::function<void()> task) override {
        tasks.push_back(std::move(task));
        return true;
    }
    std::vector<std::function<void()>> tasks;
};

// Runs each task on a pool thread after a pause: a worker that is slow to deliver.
class SlowWorker final : public platform::Executor {
public:
    bool Post(std::function<void()> task) override {
        return pool.Post([task = std::move(task)] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            task();
        });
    }
    platform::WorkerPool pool{1};
};

// The main thread never samples: a result comes only once the worker has delivered it. A
// window's frames go on meanwhile; a manual clock waits for it before its next frame.
TEST_F(CardStrengthTest, TheResultArrivesWhenTheWorkerDeliversIt) {
    StalledWorker stalled;
    CardStrength::SetExecutor(&stalled);
    engine::Generation hand;
    CardStrength strength;
    std::vector<int> got;
    rt->realTime = true;
    strength.GetWinProbability(ParseCards("As Ad"), 5, hand.Token(),
                               [&got](int p) { got.push_back(p); });
    for (int i = 0; i < 5; ++i) rt->Frame(1.0 / 60);
    EXPECT_TRUE(got.empty()) << "nothing arrives before the worker delivers";
    ASSERT_EQ(stalled.tasks.size(), 1u);
    stalled.tasks[0]();
    rt->Frame(1.0 / 60);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0],
              CardStrength::GetWinPercentage(CardStrength::MeanEvaluation(ParseCards("As Ad"), 5)));

    rt->realTime = false;
    SlowWorker slow;
    CardStrength::SetExecutor(&slow);
    strength.GetWinProbability(ParseCards("Kh Kd"), 6, hand.Token(),
                               [&got](int p) { got.push_back(p); });
    rt->Frame(1.0 / 60);
    EXPECT_EQ(got.size(), 2u) << "the manual clock's frame waited for the worker";
    slow.pool.Shutdown();
    CardStrength::SetExecutor(nullptr);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// Also run under ThreadSanitizer: estimates from the pool, results on the main thread only.
TEST_F(CardStrengthTest, PoolEstimatesComeBackOnTheMainThreadEachToItsCallback) {
    platform::WorkerPool pool(3);
    CardStrength::SetExecutor(&pool);
    engine::Generation hand;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<CardStrength> seats(4);
    std::vector<int> got(seats.size(), -1);
    bool offMain = false;
    for (std::size_t i = 0; i < seats.size(); ++i) {
        seats[i].GetWinProbability(ParseCards("As Kd"), 10 + i, hand.Token(), [&, i](int p) {
            got[i] = p;
            offMain |= std::this_thread::get_id() != mainThread;
        });
    }
    auto allIn = [&got] {
        for (int p : got)
            if (p < 0) return false;
        return true;
    };
    for (int spins = 0; spins < 20000 && !allIn(); ++spins) {
        rt->Frame(0);
        std::this_thread::yield();
    }
    EXPECT_TRUE(allIn());
    EXPECT_FALSE(offMain);
    for (std::size_t i = 0; i < seats.size(); ++i) {
        EXPECT_EQ(got[i], CardStrength::GetWinPercentage(
                              CardStrength::MeanEvaluation(ParseCards("As Kd"), 10 + i)));
    }
    pool.Shutdown();
    CardStrength::SetExecutor(nullptr);
}

}  // namespace
