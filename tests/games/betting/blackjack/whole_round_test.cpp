// Seeded rounds through the table scene with the human seat on autoplay (hit below 17).
#include "tests/games/betting/blackjack/flow_fixture.h"

namespace blackjack_testing {
namespace {

class WholeRounds : public FlowTest, public testing::WithParamInterface<int> {};

TEST_P(WholeRounds, EachRoundSettlesPaysAndLogsItsResult) {
    ASSERT_TRUE(Open(static_cast<std::uint64_t>(GetParam()), true));
    ASSERT_TRUE(WaitRounds(12));
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 12u);
    EXPECT_NE(results[0].find("game=Blackjack match=1 winner="), std::string::npos);
    EXPECT_NE(results[11].find("match=12 "), std::string::npos);
    ASSERT_GE(settled.size(), 12u);
    for (const HandSettlement& s : settled) {
        const int p = GameData::GetCardsPoints(s.playerCards);
        const int d = GameData::GetCardsPoints(s.dealerCards);
        // The autoplay policy: hit below 17.
        EXPECT_GE(p, 17);
        if (p > 21) {
            EXPECT_EQ(s.amount, 0);
        }
        if (p <= 21 && (d > 21 || p > d)) {
            EXPECT_GE(s.amount, 2 * s.bet);
        }
        if (p <= 21 && d <= 21 && p == d) {
            EXPECT_EQ(s.amount, s.bet);
        }
        // The dealer stands on 17 or more, and draws to it unless the player busted or holds
        // a natural.
        if (p <= 21 && !GameData::IsBlackjack(s.playerCards)) {
            EXPECT_GE(d, 17);
        }
    }
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeRounds, testing::Values(1, 2, 3));

TEST_F(FlowTest, SameSeedSameLog) {
    ExpectSameSeedSameLog([this] {
        ResetAutoplayRoundCount();
        startBalance.reset();
        return Open(7, true) && WaitRounds(4);
    });
}

}  // namespace
}  // namespace blackjack_testing
