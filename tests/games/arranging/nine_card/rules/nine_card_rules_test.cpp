#include "games/arranging/nine_card/rules/nine_card_rules.h"

#include <gtest/gtest.h>

namespace NineCard {
namespace {

TEST(NineCardRules, TwoOfThreeAndDraws) {
    EXPECT_EQ(MatchWinner({2, 1, 0, 0}), 0);
    EXPECT_EQ(MatchWinner({0, 0, 0, 3}), 3);
    EXPECT_EQ(MatchWinner({1, 1, 1, 0}), -1);
    // Each draw since the last win adds a pot to the next one.
    EXPECT_EQ(MatchPot(0), 30);
    EXPECT_EQ(MatchPot(1), 60);
    EXPECT_EQ(MatchPot(2), 90);
}

}  // namespace
}  // namespace NineCard
