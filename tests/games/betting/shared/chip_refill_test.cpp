// The out-of-chips offer: one answer per opening, and what it was opened for runs once, after
// the refill.
#include "games/betting/shared/chip_refill.h"

#include <gtest/gtest.h>

#include "engine/object.h"
#include "shell/services/ad_manager.h"
#include "tests/support/engine_fixture.h"

namespace {

// Answer takes a component as its owner; this empty one fills that place without bringing in a
// real table.
struct Table : engine::Component {};

class ChipRefillTest : public testing_support::EngineTest {
protected:
    ChipRefillTest() {
        // No advert can show: a yes refills at once.
        Commons::AdManager::Instance = nullptr;
        owner = engine::SceneObject::Create("Owner")->AddComponent<Table>();
    }
    engine::Component* owner = nullptr;
};

TEST_F(ChipRefillTest, AnOfferOpenedAgainBeforeItsAnswerIsTheSameOpeningForTheLaterMove) {
    Betting::ChipRefill refill;
    int first = 0, second = 0;
    EXPECT_TRUE(refill.Open([&first] { ++first; }));
    // False means no new opening, so the count stays at 1, yet the later move replaces the first:
    // only second runs after the refill.
    EXPECT_FALSE(refill.Open([&second] { ++second; }));
    EXPECT_EQ(refill.openings(), 1);

    ASSERT_TRUE(refill.Close());
    EXPECT_FALSE(refill.Close()) << "a second answer to one opening";
    int refills = 0;
    refill.Answer(
        *owner, true,
        [&] {
            ++refills;
            // TakeThen hands the move over and empties its slot, so the refill callback has to
            // keep the result in order to run it; the call after the answer gets null.
            if (auto then = refill.TakeThen()) then();
        },
        [] { FAIL() << "no advert was shown"; }, "unpaid");
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(refill.isAwaitingReward());
    EXPECT_EQ(refill.TakeThen(), nullptr) << "handed over once";
}

TEST_F(ChipRefillTest, NoDropsWhatTheOfferWasFor) {
    Betting::ChipRefill refill;
    bool ran = false;
    refill.Open([&ran] { ran = true; });
    ASSERT_TRUE(refill.Close());
    refill.Answer(
        *owner, false, [] { FAIL() << "refilled after a no"; }, [] {}, "unpaid");
    // A no has already cleared the move, so no later refill can run it by mistake.
    EXPECT_EQ(refill.TakeThen(), nullptr);
    EXPECT_FALSE(ran);
    // An offer with no move behind it still counts as an opening.
    EXPECT_TRUE(refill.Open(nullptr)) << "the next shortfall opens it again";
    EXPECT_EQ(refill.openings(), 2);
}

}  // namespace
