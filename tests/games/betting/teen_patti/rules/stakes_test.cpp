// The stake and pot arithmetic, the seats at a table, and the bot's budget and moves.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "games/betting/teen_patti/rules/bot_rules.h"
#include "games/betting/teen_patti/rules/teen_patti_rules.h"

namespace TeenPatti {
namespace {

// A seeded source for the bots' chances.
class Draws final : public RandomSource {
public:
    explicit Draws(unsigned seed) : _engine(seed) {}
    // Half-open range: the distribution includes both its ends, hence the minus one. An empty
    // range gives back its lower bound, since the distribution needs its minimum no greater than
    // its maximum.
    int Range(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(_engine);
    }

private:
    // Each draw advances this state, so results depend on the order of calls as well as the seed.
    std::mt19937 _engine;
};

TEST(StakeRules, TheStakeStaysBetweenTheBootAndTheCap) {
    StakeRules r;
    r.SetChipAmountOnPlayerCount(4);
    EXPECT_EQ(r._bettingChipAmount, 50);
    EXPECT_EQ(r._totalChipAmount, 200);
    EXPECT_EQ(r.GetBettingChipAmount(false), 50);
    EXPECT_EQ(r.GetBettingChipAmount(true), 100);
    // Doubling: 50, 100, ... 800, then the cap.
    const int doubled[] = {100, 200, 400, 800, 1280, 1280};
    // The fifth doubling would give 1600, so it stops at 1280, and a sixth changes nothing.
    for (int want : doubled) {
        r.RaiseChipBetAmount(2);
        EXPECT_EQ(r._bettingChipAmount, want);
    }
    EXPECT_TRUE(r.IsMaxChipBetAmountReached());
    r.IncreaseChipBetAmount(50);
    EXPECT_EQ(r._bettingChipAmount, 1280);
    r.IncreaseChipBetAmount(-100000);
    EXPECT_EQ(r._bettingChipAmount, 50);
    // With this flag set a raise leaves the stake at 50, though doubling to 100 would still be
    // under the cap.
    r.mIsChipBetRaiseLimitReached = true;
    r.RaiseChipBetAmount(2);
    EXPECT_EQ(r._bettingChipAmount, 50);
}

TEST(StakeRules, ThePotOnlyGrowsAndNeverWraps) {
    StakeRules r;
    r.SetChipAmountOnPlayerCount(3);
    // A negative amount is ignored, so the pot stays at three boots of 50.
    r.AddChipAmount(-40);
    EXPECT_EQ(r._totalChipAmount, 150);
    r.AddChipAmount(INT_MAX);
    EXPECT_EQ(r._totalChipAmount, INT_MAX);
    EXPECT_TRUE(r.IsMaxTotalChipAmountReached());
    EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
    // INT_MAX / 2 + 1 is 2^30; twice that is one more than an int holds.
    EXPECT_EQ(SaturatingMul(INT_MAX / 2 + 1, 2), INT_MAX);
}

TEST(BotBudget, FromTheWinPercentageAndTheSeats) {
    EXPECT_EQ(BotBudget(47, 10000, 3, 10), 1722);
    EXPECT_EQ(BotBudget(100, 10000, 5, 10), 2200);
    EXPECT_EQ(BotBudget(0, 10000, 4, 10), 0);
    EXPECT_EQ(BotBudget(50, 10000, 0, 10), 0);
    // 40 is under 50, so the bot calls; equality already counts as reaching the limit.
    EXPECT_EQ(BotMove(40, 50, true), TurnGiveWay::CALL);
    EXPECT_EQ(BotMove(50, 50, true), TurnGiveWay::SHOW);
    EXPECT_EQ(BotMove(60, 50, false), TurnGiveWay::PACK);
    Draws random(1);
    EXPECT_TRUE(BotSeesCards(60, 60, random));
}

TEST(BotBudget, ALowBudgetIsMostlyLiftedIntoTheFloorRange) {
    Draws random(5);
    int lifted = 0;
    for (int i = 0; i < 1000; ++i) {
        const int b = BotBudgetWithFloor(10, {20, 50}, random);
        // The floor range starts at 20, so a result of 10 can only mean the budget was not lifted.
        if (b != 10) {
            EXPECT_GE(b, 20);
            EXPECT_LT(b, 50);
            ++lifted;
        }
        EXPECT_EQ(BotBudgetWithFloor(500, {20, 50}, random), 500);
    }
    // At a chance of 0.8 the standard deviation over 1000 tries is about 13, so 60 leaves wide
    // room for another seed.
    EXPECT_NEAR(lifted, 800, 60);
}

TEST(SeatCount, TheDrawGivesThreeFourOrFiveSeats) {
    // The pairs 59/60 and 89/90 pin both sides of each threshold.
    const std::pair<int, int> cases[] = {{1, 3}, {59, 3}, {60, 4}, {89, 4}, {90, 5}, {100, 5}};
    for (auto [r, n] : cases) EXPECT_EQ(SeatCountFor(r), n) << r;
}

}  // namespace
}  // namespace TeenPatti
