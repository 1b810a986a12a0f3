// The deck, the dealer cycle and targets, legal plays, trick winners, the trades that settle a
// round and the match winner.
#include <gtest/gtest.h>

#include <numeric>

#include "tests/games/trick/two_three_five/rules/cards_fixture.h"

namespace two_three_five_testing {
namespace {

TEST(Deck, ThirtyCardsWithTheTwoSevensValuedAboveTheAce) {
    const Hand deck = DeckOrder();
    ASSERT_EQ(deck.size(), 30u);
    EXPECT_EQ(deck.front().cardType(), CardType::Spade);
    EXPECT_EQ(deck.front().value(), 15);
    EXPECT_EQ(deck[8].cardType(), CardType::Heart);
    EXPECT_EQ(deck[8].value(), 16);
    EXPECT_EQ(deck.back().cardType(), CardType::Diamond);
    EXPECT_EQ(deck.back().value(), 14);
    int perSuit[4] = {};
    for (const Card& c : deck) {
        ++perSuit[static_cast<int>(c.cardType())];
        EXPECT_GE(c.value(), 8);
    }
    EXPECT_EQ(perSuit[0], 8);
    EXPECT_EQ(perSuit[1], 8);
    EXPECT_EQ(perSuit[2], 7);
    EXPECT_EQ(perSuit[3], 7);
    EXPECT_EQ(GameValue(CardType::Club, 7), 0);
    EXPECT_EQ(GameValue(CardType::Diamond, 2), 0);
}

TEST(Seats, DealerTargetsAndLeaderByRound) {
    struct Case {
        int dealer;
        SeatCounts targets;
        int chooser;
    };
    // Rounds 1 to 6.
    const Case cases[] = {{2, {5, 3, 2}, 0}, {0, {2, 5, 3}, 1}, {1, {3, 2, 5}, 2},
                          {2, {5, 3, 2}, 0}, {0, {2, 5, 3}, 1}, {1, {3, 2, 5}, 2}};
    for (int round = 0; round < 6; ++round) {
        const Case& c = cases[round];
        EXPECT_EQ(DealerOf(round), c.dealer) << "round " << round + 1;
        EXPECT_EQ(TargetTrickCounts(c.dealer), c.targets) << "round " << round + 1;
        EXPECT_EQ(TrumpChooserOf(c.dealer), c.chooser) << "round " << round + 1;
    }
    EXPECT_EQ(TrickSequence(2), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(GetNextPlayer(2), 0);
    EXPECT_EQ(TrickCountText(0, 5), "0 / 5");
}

TEST(LegalPlays, FollowSuitElseTrumpElseAnything) {
    struct Case {
        const char* hand;
        const char* trick;
        CardType trump;
        std::vector<int> legal;
    };
    const Case cases[] = {
        {"S8 H9 C10", "", CardType::Club, {0, 1, 2}},       // leading
        {"S8 S15 H9 C10", "S12", CardType::Club, {0, 1}},   // the seven is a spade
        {"S8 H9 H16 C10", "D12", CardType::Heart, {1, 2}},  // void: trumps only
        {"S8 C10", "D12 H14", CardType::Heart, {0, 1}},     // void in both
        {"H16 C10", "H9", CardType::Spade, {0}},            // the heart seven follows
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LegalPlays(H(c.hand), H(c.trick), c.trump), c.legal)
            << c.hand << " to " << c.trick;
    }
}

TEST(TrickWinner, SevensThenTrumpsThenTheLedSuit) {
    struct Case {
        const char* played;
        CardType trump;
        int winner;
    };
    const Case cases[] = {
        {"S15 H14 H9", CardType::Heart, 0},   // the spade seven beats the trump ace
        {"S12 H16 S15", CardType::Spade, 1},  // the heart seven beats the spade seven
        {"H8 S15 H16", CardType::Spade, 2},
        {"C9 D8 C12", CardType::Heart, 2},    // a third suit never wins
        {"C9 D8 C8", CardType::Diamond, 1},   // a low trump beats the led suit
        {"C9 D8 D13", CardType::Diamond, 2},  // the highest trump
        {"C14 S8 H8", CardType::Diamond, 0},
        {"", CardType::Club, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetWinnerIndex(H(c.played), c.trump), c.winner) << c.played;
    }
}

TEST(Trades, EachPairTradesTheLesserOfSurplusAndDeficit) {
    struct Case {
        SeatCounts won;
        SeatCounts target;
        std::vector<TradeRecord> records;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {}},                      // the first round
        {{5, 3, 2}, {5, 3, 2}, {}},                      // every target met
        {{7, 2, 1}, {5, 3, 2}, {{0, 1, 1}, {0, 2, 1}}},  // one taker, two givers
        {{3, 4, 3}, {5, 3, 2}, {{1, 0, 1}, {2, 0, 1}}},  // two takers share one deficit
        {{10, 0, 0}, {5, 3, 2}, {{0, 1, 3}, {0, 2, 2}}},
        {{0, 10, 0}, {2, 5, 3}, {{1, 0, 2}, {1, 2, 3}}},
        {{1, 8, 1}, {3, 2, 5}, {{1, 0, 2}, {1, 2, 4}}},
        {{0, 6, 4}, {5, 3, 2}, {{1, 0, 3}, {2, 0, 2}}},
        {{4, 3, 3}, {5, 3, 2}, {{2, 0, 1}}},
    };
    for (const Case& c : cases) {
        const std::vector<TradeRecord> got = TradeRecords(c.won, c.target);
        EXPECT_EQ(got, c.records) << c.won[0] << "," << c.won[1] << "," << c.won[2];
        // What each seat trades is exactly its distance from its target.
        SeatCounts traded{};
        for (const TradeRecord& r : got) {
            EXPECT_GT(r.count, 0);
            traded[static_cast<std::size_t>(r.taker)] += r.count;
            traded[static_cast<std::size_t>(r.giver)] += r.count;
        }
        for (std::size_t s = 0; s < 3; ++s) {
            EXPECT_EQ(traded[s], std::abs(c.won[s] - c.target[s])) << "seat " << s;
        }
    }
}

TEST(MatchWinner, TheHumanWinsOnlyAloneAtTheTop) {
    struct Case {
        SeatCounts totals;
        int winner;
    };
    const Case cases[] = {{{20, 20, 10}, -1}, {{10, 20, 20}, 1}, {{21, 20, 19}, 0}, {{24, 3, 3}, 0},
                          {{10, 10, 10}, -1}, {{19, 20, 21}, 2}, {{20, 10, 20}, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetGameWinner(c.totals), c.winner)
            << c.totals[0] << "," << c.totals[1] << "," << c.totals[2];
    }
}

}  // namespace
}  // namespace two_three_five_testing
