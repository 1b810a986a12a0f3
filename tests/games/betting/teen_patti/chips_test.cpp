// The stake and pot arithmetic, the bot's budget, and the human's stored balance.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "games/betting/teen_patti/ai.h"
#include "games/betting/teen_patti/client_chip_manager.h"
#include "games/betting/teen_patti/teen_patti_rules.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/stored_rows.h"

namespace teen_patti_testing {
namespace {

using namespace TeenPatti;

TEST(StakeRules, TheStakeStaysBetweenTheBootAndTheCap) {
    StakeRules r;
    // Each of the four seats puts in the boot of 50, so the pot starts at 4 x 50 = 200. A seat
    // that has seen its cards pays twice the blind stake.
    r.SetChipAmountOnPlayerCount(4);
    EXPECT_EQ(r._bettingChipAmount, 50);
    EXPECT_EQ(r._totalChipAmount, 200);
    EXPECT_EQ(r.GetBettingChipAmount(false), 50);
    EXPECT_EQ(r.GetBettingChipAmount(true), 100);
    // Doubling: 50, 100, ... 800, then the cap.
    const int doubled[] = {100, 200, 400, 800, 1280, 1280};
    // The fifth doubling would give 1600 and is cut to 1280; the sixth starts from the cap and
    // stays there.
    for (int want : doubled) {
        r.RaiseChipBetAmount(2);
        EXPECT_EQ(r._bettingChipAmount, want);
    }
    EXPECT_TRUE(r.IsMaxChipBetAmountReached());
    r.IncreaseChipBetAmount(50);
    EXPECT_EQ(r._bettingChipAmount, 1280);
    // A negative step lowers the stake, but no further than the boot.
    r.IncreaseChipBetAmount(-100000);
    EXPECT_EQ(r._bettingChipAmount, 50);
    // With this flag set a raise does nothing: doubling 50 would otherwise give 100, well under
    // the cap.
    r.mIsChipBetRaiseLimitReached = true;
    r.RaiseChipBetAmount(2);
    EXPECT_EQ(r._bettingChipAmount, 50);
}

TEST(StakeRules, ThePotOnlyGrowsAndNeverWraps) {
    StakeRules r;
    r.SetChipAmountOnPlayerCount(3);
    // A negative amount is ignored, so the pot keeps its 3 x 50 = 150.
    r.AddChipAmount(-40);
    EXPECT_EQ(r._totalChipAmount, 150);
    r.AddChipAmount(INT_MAX);
    EXPECT_EQ(r._totalChipAmount, INT_MAX);
    EXPECT_TRUE(r.IsMaxTotalChipAmountReached());
    EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
    // INT_MAX / 2 + 1 is the smallest int whose double no longer fits, so this is the first
    // product that must saturate.
    EXPECT_EQ(SaturatingMul(INT_MAX / 2 + 1, 2), INT_MAX);
}

TEST(BotBudget, FromTheWinPercentageAndTheSeats) {
    // The result fits 47 percent of 10000 shared by 3 seats, 1566, plus 10 percent, with the
    // fraction dropped: 1722. With zero seats the budget is 0 instead of a division by zero.
    EXPECT_EQ(BotBudget(47, 10000, 3, 10), 1722);
    EXPECT_EQ(BotBudget(100, 10000, 5, 10), 2200);
    EXPECT_EQ(BotBudget(0, 10000, 4, 10), 0);
    EXPECT_EQ(BotBudget(50, 10000, 0, 10), 0);
    // While the first number is below the second the bot calls. At 50 against 50 it shows if the
    // flag permits; at 60 against 50 without the flag it packs.
    EXPECT_EQ(BotMove(40, 50, true), TurnGiveWay::CALL);
    EXPECT_EQ(BotMove(50, 50, true), TurnGiveWay::SHOW);
    EXPECT_EQ(BotMove(60, 50, false), TurnGiveWay::PACK);
    EXPECT_TRUE(BotSeesCards(60, 60));
}

using BotFloor = testing_support::EngineTest;

TEST_F(BotFloor, ALowBudgetIsMostlyLiftedIntoTheFloorRange) {
    int lifted = 0;
    for (int i = 0; i < 1000; ++i) {
        const int b = BotBudgetWithFloor(10, {20, 50});
        // 10 lies outside the floor range, so any other result must come from a lift. The upper
        // end, 50, is excluded.
        if (b != 10) {
            EXPECT_GE(b, 20);
            EXPECT_LT(b, 50);
            ++lifted;
        }
        EXPECT_EQ(BotBudgetWithFloor(500, {20, 50}), 500);
    }
    // About four in five low budgets are lifted. Over 1000 draws the standard deviation is near
    // 13, so a margin of 60 leaves room for chance.
    EXPECT_NEAR(lifted, 800, 60);
}

class BalanceTest : public testing_support::EngineTest {
protected:
    // The balance must be in Prefs before this runs, because opening picks it up. The manager is
    // created while the scene loads, so the pointer is valid only after LoadSceneNow, and a
    // further call replaces it.
    ClientChipManager* Open() {
        rt->scenes().Register("Balance", [this](engine::Scene& s) {
            manager = engine::SceneObject::CreateIn("Chips", s)->AddComponent<ClientChipManager>();
        });
        rt->scenes().LoadSceneNow("Balance");
        manager->SetClientChipCount();
        return manager;
    }
    ClientChipManager* manager = nullptr;
};

// The stored balance is read as the 64-bit number it was written as; a value that is no
// balance is kept aside exactly as stored, with one error line.
TEST_F(BalanceTest, TheStoredBalanceIsReadWholeAndBadValuesAreKeptAside) {
    // The callback opens the scene anew for its reading, so the balance comes from the store and
    // not from an earlier manager.
    testing_support::CheckStoredCountCases(*rt, ClientChipManager::ClientChipCountStoreKey,
                                           ClientChipManager::ClientChipAmount,
                                           kMaxClientChipAmount, [this]() -> std::int64_t {
                                               Open();
                                               return manager->GetChipAmount();
                                           });
}

TEST_F(BalanceTest, ChargesCreditsAndRefills) {
    const std::string key(ClientChipManager::ClientChipCountStoreKey);
    engine::Prefs::SetInt(key, 30);
    Open();
    int paid = -1;
    // A charge larger than the balance still succeeds: it takes the 30 there are, reports them
    // through paid and stores 0 at once.
    EXPECT_TRUE(manager->DeductChipAmount(100, &paid));
    EXPECT_EQ(paid, 30);
    EXPECT_EQ(manager->GetChipAmount(), 0);
    EXPECT_EQ(engine::Prefs::GetInt(key), 0);
    // A charge of nothing reports false.
    EXPECT_FALSE(manager->DeductChipAmount(0, &paid));
    manager->AddChipAmount(20);
    EXPECT_EQ(engine::Prefs::GetInt(key), 20);
    // A refill sets the balance; it does not add to it.
    manager->RestoreChipAmount();
    EXPECT_EQ(manager->GetChipAmount(), 50000);
    EXPECT_EQ(engine::Prefs::GetInt(key), 50000);
    // Credits stop at the ceiling instead of wrapping.
    manager->AddChipAmount(INT_MAX);
    EXPECT_EQ(manager->GetChipAmount(), kMaxClientChipAmount);
    // A negative credit is no hidden charge; the balance stays as it was.
    manager->AddChipAmount(-5);
    EXPECT_EQ(manager->GetChipAmount(), kMaxClientChipAmount);
}

}  // namespace
}  // namespace teen_patti_testing
