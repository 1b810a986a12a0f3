#include "games/betting/poker/card_strength.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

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
