#include "games/arranging/hazari/rules/hazari_rules.h"

#include <gtest/gtest.h>

#include "games/arranging/shared/rules/deal_rules.h"

namespace Hazari {
namespace {

using Arranging::ParseHand;

TEST(HazariRules, CardPoints) {
    EXPECT_EQ(CalculateScore(ParseHand("2S 9H 10D JC")), 5 + 5 + 10 + 10);
    EXPECT_EQ(CalculateScore(ParseHand("QS KH AD"), 100), 130);
    // A whole deck hands out 360 points, a multiple of 5 in every hand.
    EXPECT_EQ(CalculateScore(Arranging::FullDeck()), kPointsPerDeal);
}

TEST(HazariRules, RankingAndTheEnd) {
    EXPECT_EQ(RankSeats({250, 300, 300, 100}), (std::vector<int>{1, 2, 0, 3}));
    // The human tied on top ranks first.
    EXPECT_EQ(RankSeats({1000, 1000, 5, 5}), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(IsGameOver({995, 990, 0, 10}));
    EXPECT_TRUE(IsGameOver({995, 1000, 0, 10}));
    EXPECT_TRUE(IsGameOver({1005, 1100, 0, 10}));
}

}  // namespace
}  // namespace Hazari
