#include "games/arranging/shared/rules/deal_rules.h"

#include <gtest/gtest.h>

#include <map>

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

TEST(DealRules, EachSeatTakesItsShareInTurn) {
    const Hand deck = FullDeck();
    const std::vector<Hand> nine = DealHands(deck, 9);
    ASSERT_EQ(nine.size(), 4u);
    EXPECT_EQ(nine[0], Hand(deck.begin(), deck.begin() + 9));
    EXPECT_EQ(nine[3], Hand(deck.begin() + 27, deck.begin() + 36));
    const std::vector<Hand> thirteen = DealHands(deck, 13);
    EXPECT_EQ(thirteen[3].back(), deck.back());
    // A deck too short for the deal deals nothing.
    EXPECT_TRUE(DealHands(Hand(deck.begin(), deck.begin() + 51), 13).empty());
}

}  // namespace
}  // namespace Arranging
