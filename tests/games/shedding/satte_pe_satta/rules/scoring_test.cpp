// What the cards still held count, the ranking by totals and who wins the match.
#include <gtest/gtest.h>

#include "games/shedding/satte_pe_satta/rules/satte_pe_satta_rules.h"

namespace SattePeSatta {
namespace {

TEST(Scoring, RemainingCardsCountTheirFaceValuesWithTheAceLow) {
    const struct {
        Hand hand;
        int expected;
    } cases[] = {
        {{}, 0},  // the seat that went out adds nothing
        {{{CardType::Heart, 14}}, 1},
        {{{CardType::Spade, 13}, {CardType::Club, 12}, {CardType::Diamond, 11}}, 36},
        {{{CardType::Heart, 10}, {CardType::Heart, 2}, {CardType::Spade, 14}}, 13},
    };
    for (const auto& c : cases) EXPECT_EQ(GetTotalCardValue(c.hand), c.expected);
}

TEST(Scoring, SeatsRankLowestFirstAndTiesKeepSeatOrder) {
    const struct {
        SeatTotals totals;
        std::array<int, kSeatCount> ranking;
        bool clientWins;
    } cases[] = {
        {{40, 12, 0, 25}, {2, 1, 3, 0}, false},
        {{0, 0, 0, 0}, {0, 1, 2, 3}, true},      // before any round: seat order
        {{18, 30, 18, 5}, {3, 0, 2, 1}, false},  // equal totals in seat order
        {{9, 9, 20, 31}, {0, 1, 2, 3}, true},    // a tie for lowest with a bot is the human's win
        {{10, 9, 20, 31}, {1, 0, 2, 3}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RankSeats(c.totals), c.ranking);
        EXPECT_EQ(IsClientWinner(c.totals), c.clientWins);
    }
}

TEST(Scoring, TheMatchEndsWithItsFifthRound) {
    for (int round = 1; round <= 6; ++round) EXPECT_EQ(IsMatchOver(round), round >= 5) << round;
}

}  // namespace
}  // namespace SattePeSatta
