#include "games/arranging/shared/rules/deal_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>

namespace Arranging {
namespace {

TEST(DealRules, ShuffleGivesEveryOrderOnce) {
    // Every sequence of draws for four cards (4 x 3 x 2) makes each of the 24 orders exactly
    // once: no order is favoured, and a card may stay where it was.
    std::map<std::vector<int>, int> seen;
    for (int code = 0; code < 24; ++code) {
        int rest = code;
        std::vector<int> deck{0, 1, 2, 3};
        ShuffleDeck(deck, [&rest](int k) {
            const int j = rest % k;
            rest /= k;
            return j;
        });
        ++seen[deck];
    }
    EXPECT_EQ(seen.size(), 24u);
    for (const auto& [order, count] : seen) EXPECT_EQ(count, 1);
    EXPECT_EQ(seen.count({0, 1, 2, 3}), 1u);
}

TEST(DealRules, PlayingOrder) {
    EXPECT_EQ(CardPlayingOrder(0), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(CardPlayingOrder(2), (std::vector<int>{2, 3, 0, 1}));
    EXPECT_EQ(CardPlayingOrder(3), (std::vector<int>{3, 0, 1, 2}));
}

TEST(DealRules, HazariPoints) {
    EXPECT_EQ(CalculateScore(ParseHand("2S 9H 10D JC")), 5 + 5 + 10 + 10);
    EXPECT_EQ(CalculateScore(ParseHand("QS KH AD"), 100), 130);
    // A whole deck hands out 360 points.
    EXPECT_EQ(CalculateScore(FullDeck()), 360);
}

TEST(DealRules, HazariRankingAndEnd) {
    EXPECT_EQ(RankSeats({250, 300, 300, 100}), (std::vector<int>{1, 2, 0, 3}));
    EXPECT_EQ(RankSeats({1000, 1000, 5, 5}), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(IsGameOver({995, 990, 0, 10}));
    EXPECT_TRUE(IsGameOver({995, 1000, 0, 10}));
    EXPECT_TRUE(IsGameOver({1005, 1100, 0, 10}));
}

TEST(DealRules, NineCardTwoOfThreeAndDraws) {
    EXPECT_EQ(MatchWinner({2, 1, 0, 0}), 0);
    EXPECT_EQ(MatchWinner({0, 0, 0, 3}), 3);
    EXPECT_EQ(MatchWinner({1, 1, 1, 0}), -1);
    EXPECT_EQ(MatchPot(0), 30);
    EXPECT_EQ(MatchPot(1), 60);
    EXPECT_EQ(MatchPot(2), 90);
}

}  // namespace
}  // namespace Arranging
