// The bid estimate and the deal: every seat thirteen cards, at least one spade each, every card
// of the deck dealt once.
#include <gtest/gtest.h>

#include <set>

#include "games/trick/call_break/rules/bid_calculator.h"
#include "games/trick/call_break/rules/deal_plan.h"
#include "tests/games/trick/call_break/rules/cards_fixture.h"

namespace call_break_testing {
namespace {

TEST(BidEstimate, HonoursAndExtraSpadesClampedToOneToThirteen) {
    const struct {
        const char* hand;
        int raw, bid;
    } cases[] = {
        {"SA SK S2 S3 S4 HA CA D5", 5, 5},  // 2 + 2 + floor(1.2)
        {"S2 S3 H4 H5 C6", 0, 1},           // no honours: clamped up
        {"SQ HK DK CK", 4, 4},
        {"HQ DJ C10", 0, 1},
        {"S2 S3 S4 S5 S6", 2, 2},  // five extra spades: 2
        {"S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ", 4, 4},
        {"SA SK SQ SJ S10 S9 S8 S7 S6 S5 S4 S3 S2", 3 + 4, 7},
    };
    for (const auto& c : cases) {
        const Hand hand = Cards(c.hand);
        EXPECT_EQ(BidCalculator::GetBid(hand), c.raw) << c.hand;
        EXPECT_EQ(BidCall(hand), c.bid) << c.hand;
    }
    EXPECT_EQ(BidCalculator::GetCardTypeITotalValue(Cards("SA S2 H3 D4 D5 D6")),
              (std::array<int, 4>{2, 1, 0, 3}));
}

TEST(DealPlan, ThirteenEachWithASpadeAndEveryCardOnce) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Hand deck = FullDeck();
        // Spades bunched at the end, the hardest place to reach for seat 0's first card.
        std::rotate(deck.begin(), deck.begin() + 13, deck.end());
        const auto hands = PlanDeal(deck, seed);
        std::set<int> seen;
        for (const std::vector<int>& hand : hands) {
            ASSERT_EQ(hand.size(), 13u);
            EXPECT_EQ(deck[static_cast<std::size_t>(hand.front())].cardType(), CardType::Spade);
            for (int at : hand) EXPECT_TRUE(seen.insert(at).second) << "dealt twice: " << at;
        }
        EXPECT_EQ(seen.size(), 52u);
    }
}

TEST(DealPlan, AfterTheSpadesTheDeckIsDealtInOrder) {
    const Hand deck = FullDeck();  // spades first: positions 0 to 12
    const auto hands = PlanDeal(deck, 3);
    // Seat 0: its spade, then the first twelve positions left over, in deck order.
    std::vector<int> rest(hands[0].begin() + 1, hands[0].end());
    EXPECT_TRUE(std::is_sorted(rest.begin(), rest.end()));
    EXPECT_LT(rest.back(), hands[1][1]);
    // A deck short of cards fills the seats in order as far as it goes.
    const auto shortHands = PlanDeal(Cards("H2 H3 S4 C5"), 3);
    EXPECT_EQ(shortHands[0].size(), 4u);
    EXPECT_EQ(shortHands[0].front(), 2);
    EXPECT_TRUE(shortHands[1].empty());
}

}  // namespace
}  // namespace call_break_testing
