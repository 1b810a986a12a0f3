/*
 * Checks the two scales by which Poker hands are scored and the cards chosen to show them. An
 * evaluation is an offset for the rank plus a sum of card values, while a strength follows the
 * standard order of hands and decides who wins. Most hands are written as text and parsed; the
 * fast strength lookup is checked against counts worked out from the deck and against a slower
 * path that first picks the best five cards. The two scales can disagree within a rank, so one
 * must not be used in place of the other.
 */
#include "games/betting/poker/rules/card_evaluator.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>

namespace {

using Poker::BestHandStrength;
using Poker::CardEvaluator;
using Poker::Cards;
using Poker::HandRank;
using Poker::HandWinner;
using Poker::ParseCards;

// Leaves out the suits and puts a space after each value, the last one too, which is why the
// expected strings end in a space.
std::string Values(const Cards& cards) {
    std::string out;
    for (const auto& c : cards) out += std::to_string(c.value()) + " ";
    return out;
}

TEST(CardEvaluator, OffsetsFollowFromTheRangesAndBandsNeverOverlap) {
    // Each offset puts a rank's lowest evaluation one above the highest of the rank before. Two
    // pairs reach 26 + 66 = 92, and three twos start at 87 + 6 = 93. The royal flush has a lower
    // offset than the color sequence because its sum is fixed at 60: 302 + 60 = 362, just above
    // 306 + 55 = 361.
    EXPECT_EQ(CardEvaluator::HandRankIValue(),
              (std::array<int, 10>{0, 11, 26, 87, 110, 150, 198, 256, 306, 302}));
    EXPECT_EQ(CardEvaluator::mMinEvaluation, CardEvaluator::HandRankIValueMinMax()[0].first);
    EXPECT_EQ(CardEvaluator::mMaxEvaluation, CardEvaluator::HandRankIValue()[9]);
}

TEST(CardEvaluator, FiveCardEvaluationNumbersAndRanks) {
    struct Case {
        const char* cards;
        HandRank rank;
        int evaluation;
    };
    // A pair or three of a kind adds only its matching cards, a high card only the top one, and
    // the other ranks all five: two kings give 11 + 26 = 37 whatever the kickers. The ace counts
    // 14 even in the lowest straight, so that one gets 110 + 28 = 138, above the six-high
    // straight's 130.
    const Case cases[] = {
        {"As 2d 3h 4c 5s", HandRank::SEQUENCE, 138},
        {"2s 3d 4h 5c 6s", HandRank::SEQUENCE, 130},
        {"3s 4d 5h 6c 7s", HandRank::SEQUENCE, 135},
        {"Th Jh Qh Kh Ah", HandRank::ROYAL_FLUSH, 362},
        {"9h Th Jh Qh Kh", HandRank::COLOR_SEQUENCE, 361},
        {"Ad Kd Qd Jd 9d", HandRank::FLUSH, 209},
        {"2s 2d 2h 3c 3s", HandRank::FULL_HOUSE, 210},
        {"Ks 5d Kh 2c Kd", HandRank::THREE_OF_A_KIND, 126},
        {"2c Kd 5h Ks Kh", HandRank::THREE_OF_A_KIND, 126},
        {"As Ad 2h 2c 3s", HandRank::TWO_PAIRS, 61},
        {"Ks Kd Qh Qc 2s", HandRank::TWO_PAIRS, 78},
        {"Ks Kd 2h 7c 9s", HandRank::PAIR, 37},
        {"Ks Kd Ah Qc Js", HandRank::PAIR, 37},
        {"2s 4d 6h 8c 9s", HandRank::HIGH_CARD, 9},
        {"7s 7d 7h 7c 2s", HandRank::FOUR_OF_A_KIND, 256 + 30},
    };
    for (const Case& c : cases) {
        const auto e = CardEvaluator::EvaluateCards(ParseCards(c.cards));
        EXPECT_EQ(e.rank, c.rank) << c.cards;
        EXPECT_EQ(e.evaluation, c.evaluation) << c.cards;
    }
}

TEST(CardEvaluator, NamesOfRanks) {
    const char* names[] = {"High Card",      "Pair",       "Two Pairs",  "Three Of A Kind",
                           "Sequence",       "Flush",      "Full House", "Four Of A Kind",
                           "Color Sequence", "Royal Flush"};
    for (int r = 0; r < 10; ++r) EXPECT_EQ(CardEvaluator::GetNameOfRank(r), names[r]);
    // A rank outside 0 to 9 gives an empty name.
    EXPECT_EQ(CardEvaluator::GetNameOfRank(10), "");
    EXPECT_EQ(CardEvaluator::GetNameOfRank(-1), "");
}

// The head-to-head follows the standard order, not the sums behind the evaluation numbers.
TEST(CardEvaluator, HeadToHeadUsesTheStandardOrder) {
    struct Case {
        const char* a;
        const char* b;
        HandWinner winner;
    };
    // In the first row the evaluations would say the opposite, 61 against 78, yet the aces win.
    // Suits do not break a tie, as the draw shows. Some rows give the same card to both hands,
    // which does no harm because the hands are compared, not dealt from one deck.
    const Case cases[] = {
        {"As Ad 2h 2c 3s", "Ks Kd Qh Qc 2s", HandWinner::PLAYER1},  // aces up beat kings up
        {"As 2d 3h 4c 5s", "2s 3d 4h 5c 6h", HandWinner::PLAYER2},  // the wheel is lowest
        {"Ah 2h 3h 4h 5h", "2c 3c 4c 5c 6c", HandWinner::PLAYER2},  // and so is the steel wheel
        {"Ah Kh 4h 3h 2h", "Kc Qc Jc Tc 8c", HandWinner::PLAYER1},  // flush: the top card
        {"2s 2d 2h 2c As", "3s 3d 3h 3c 4s", HandWinner::PLAYER2},  // quads: the four first
        {"Ks Kd 9h 7c 2s", "Kh Kc 9d 6c 5s", HandWinner::PLAYER1},  // pair: kickers
        {"Ks Kd 9h 7c 2s", "Kh Kc 9d 7d 2c", HandWinner::DRAW},     // same pattern splits
        {"Qs Qd 5h 5c As", "Qh Qc 5d 5s Kc", HandWinner::PLAYER1},  // two pair: the kicker
        {"3s 3d 3h Ac Ad", "2s 2d 2h Kc Kd", HandWinner::PLAYER1},  // full house: the three
        {"As Ad Ah 2c 2d", "As Ac Ah Kc Kd", HandWinner::PLAYER2},  // same three: the pair
        {"5s 6s 7s 8s 9s", "4d 5d 6d 7d 8d", HandWinner::PLAYER1},
        {"Ts Js Qs Ks As", "9s Ts Js Qs Ks", HandWinner::PLAYER1},
        {"2s 3s 4s 5s 7s", "As Kd Qh Jc 9s", HandWinner::PLAYER1},  // any flush beats high
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CardEvaluator::GetHandWinner(ParseCards(c.a), ParseCards(c.b)), c.winner)
            << c.a << " vs " << c.b;
    }
}

TEST(CardEvaluator, BestFiveOfSevenKeepsInputOrderAndTheStrongestChoice) {
    // The cards come back in the order they were given, not sorted: kings and fives stay
    // interleaved, and the twos, the lower pair, are dropped.
    EXPECT_EQ(Values(CardEvaluator::GetBestCardCombo(ParseCards("Ks 5d 2h Kd 5c Kh 2s"))),
              "13 5 13 5 13 ");
    // Two pairs from three: the top two and the best kicker.
    EXPECT_EQ(Values(CardEvaluator::GetBestCardCombo(ParseCards("3s 3d 9h 9c 4s 4d Ah"))),
              "9 9 4 4 14 ");
    // The six-high straight, not the wheel.
    EXPECT_EQ(Values(CardEvaluator::GetBestCardCombo(ParseCards("As 2d 3h 4c 5s 6d Kc"))),
              "2 3 4 5 6 ");
}

TEST(CardEvaluator, ComboCardsShowTheFiveThatMakeTheHand) {
    struct Case {
        const char* cards;
        HandRank rank;
        const char* values;
    };
    // The cards come highest first, except that an ace used as the low card goes last. Kickers are
    // left out, so two pairs show four cards, a pair two and a high card one. Where more cards
    // fit, the highest are taken: six hearts lose the 2, and kings full take the fives over the
    // twos.
    const Case cases[] = {
        {"As 9d 2h 3c 4s 5d Kc", HandRank::SEQUENCE, "5 4 3 2 14 "},
        {"Ah 9h 2h 3h Kh 5h Kc", HandRank::FLUSH, "14 13 9 5 3 "},
        {"Ks Kd 5h 5c Kh 2s 2d", HandRank::FULL_HOUSE, "13 13 13 5 5 "},
        {"Ks Kd 5h 5c Qh 2s 2d", HandRank::TWO_PAIRS, "13 13 5 5 "},
        {"9s 8s 7s 6s 5s 4d Ts", HandRank::COLOR_SEQUENCE, "10 9 8 7 6 "},
        {"Ah 2h 3h 4h 5h 6d 9c", HandRank::COLOR_SEQUENCE, "5 4 3 2 14 "},
        {"Ks Kd 5h 7c 2s 9d 3c", HandRank::PAIR, "13 13 "},
        {"Ks Qd 5h 7c 2s 9d 3c", HandRank::HIGH_CARD, "13 "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            Values(CardEvaluator::GetComboCards(ParseCards(c.cards), static_cast<int>(c.rank))),
            c.values)
            << c.cards;
    }
    // The caller names the rank; one past the last gives no cards.
    EXPECT_TRUE(CardEvaluator::GetComboCards(ParseCards("Ks Kd"), 10).empty());
}

// Multiplying before dividing keeps every step a whole number: Choose(4, 2) goes 1, 3, then 3 * 4
// / 2 = 6.
long long Choose(int n, int k) {
    long long r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

// Every five-card hand once: the counts per rank from the combinatorics of the deck.
TEST(CardEvaluator, AllFiveCardHandsByRankMatchTheirCombinatorialCounts) {
    std::array<long long, 10> counts{};
    Cards deck;
    for (int s = 0; s < 4; ++s)
        for (int v = 2; v <= 14; ++v) deck.emplace_back(static_cast<Commons::CardType>(s), v);
    Cards five(5);
    long long n = 0;
    // Each index starts above the one before it, so a set of five cards comes up in one order
    // only.
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        const std::uint8_t codes[5] = {
                            Poker::CardCode(deck[a]), Poker::CardCode(deck[b]),
                            Poker::CardCode(deck[c]), Poker::CardCode(deck[d]),
                            Poker::CardCode(deck[e])};
                        const HandRank rank =
                            CardEvaluator::RankOfStrength(BestHandStrength(codes, 5));
                        ++counts[static_cast<std::size_t>(rank)];
                        // The evaluation's own rank agrees, checked on a spread of the hands.
                        if (++n % 11 == 0) {
                            // The slower evaluation is run on every eleventh hand only, to keep
                            // the test short of repeating it for all 2,598,960.
                            five = {deck[a], deck[b], deck[c], deck[d], deck[e]};
                            ASSERT_EQ(CardEvaluator::EvaluateCards(five).rank, rank);
                        }
                    }
    const long long straightsPerSuitPattern = 10;  // ace-low to ace-high
    const long long royal = 4;
    // Ten straights in each of four suits make 40, and the four royal flushes among them are
    // counted apart, which leaves 36.
    const long long straightFlush = straightsPerSuitPattern * 4 - royal;
    // Any of the 48 other cards may be the fifth.
    const long long quads = 13 * 48;
    const long long fullHouse = 13 * Choose(4, 3) * 12 * Choose(4, 2);
    const long long flush = 4 * Choose(13, 5) - straightsPerSuitPattern * 4;
    // Five cards with free suits give 4^5 = 1,024 choices, less the 4 that are all of one suit and
    // so count as straight flushes.
    const long long straight = straightsPerSuitPattern * (1024 - 4);
    const long long trips = 13 * Choose(4, 3) * Choose(12, 2) * 16;
    // Each pair picks two of four suits, 6 * 6 = 36 ways, and the kicker is one of 4 cards in the
    // 11 values left.
    const long long twoPair = Choose(13, 2) * 36 * 11 * 4;
    const long long pair = 13 * Choose(4, 2) * Choose(12, 3) * 64;
    // Five different values that do not form a straight, 1,287 - 10 = 1,277 sets, times the suit
    // choices that do not form a flush.
    const long long high = (Choose(13, 5) - straightsPerSuitPattern) * (1024 - 4);
    // The order here must follow the values of HandRank, which index the counts.
    EXPECT_EQ(counts, (std::array<long long, 10>{high, pair, twoPair, trips, straight, flush,
                                                 fullHouse, quads, straightFlush, royal}));
    long long sum = 0;
    for (long long n : counts) sum += n;
    EXPECT_EQ(sum, Choose(52, 5));
}

// The table-driven evaluator agrees with the best five chosen by trying all 21.
TEST(CardEvaluator, TableDrivenSevenCardStrengthEqualsTheBestOfAllFives) {
    // The fixed seed makes a failing trial come up again on the next run.
    std::mt19937 rng(17);
    Cards deck;
    for (int s = 0; s < 4; ++s)
        for (int v = 2; v <= 14; ++v) deck.emplace_back(static_cast<Commons::CardType>(s), v);
    std::map<HandRank, int> seen;
    for (int trial = 0; trial < 20000; ++trial) {
        std::shuffle(deck.begin(), deck.end(), rng);
        // Hands of 5, 6 and 7 cards take turns, so the lookup is tried on every size.
        const int n = 5 + trial % 3;
        const Cards hand(deck.begin(), deck.begin() + n);
        const Cards best = CardEvaluator::GetBestCardCombo(hand);
        const int expected = CardEvaluator::StandardStrength(best);
        ASSERT_EQ(BestHandStrength(hand), expected) << Values(hand);
        ++seen[CardEvaluator::RankOfStrength(expected)];
    }
    // Hands made to hit the rare ranks.
    for (const char* h : {"Ah Kh Qh Jh Th 2c 3d", "9s 8s 7s 6s 5s 9d 9c", "Ah 2h 3h 4h 5h Ad Ac",
                          "7s 7d 7h 7c Ks Kd Kh", "Ks Kd Kh 5s 5d 2c 2d", "As 2d 3h 4c 5s 5d 5c"}) {
        const Cards hand = ParseCards(h);
        EXPECT_EQ(BestHandStrength(hand),
                  CardEvaluator::StandardStrength(CardEvaluator::GetBestCardCombo(hand)))
            << h;
    }
    // Counts only the shuffled hands; the made ones above are not added, so the two rarest ranks
    // may be absent.
    EXPECT_GE(seen.size(), 8u);
}

TEST(CardEvaluator, SeatEvaluationsAtAShowdown) {
    const Cards board = ParseCards("Ks 5d 2h 9c Js");
    const auto e = CardEvaluator::GetPlayerICardEvaluation(
        {{0, ParseCards("Kd Qc")}, {3, ParseCards("5s 5c")}}, board);
    // Seat 0 pairs its king with the board's, and seat 3 makes three fives, 87 + 15. Seat 1 was
    // not passed in, so it keeps evaluation 0 and strength -1.
    EXPECT_EQ(e.rank[0], HandRank::PAIR);
    EXPECT_EQ(e.evaluation[0], 37);
    EXPECT_EQ(e.rank[3], HandRank::THREE_OF_A_KIND);
    EXPECT_EQ(e.evaluation[3], 87 + 15);
    EXPECT_EQ(e.evaluation[1], 0);
    EXPECT_EQ(e.strength[1], -1);
    EXPECT_GT(e.strength[3], e.strength[0]);
}

TEST(CardEvaluator, SevenCardQuickRules) {
    struct Case {
        const char* cards;
        HandRank rank;
        int evaluation;
    };
    // Here the sum can take in more than five cards: the full house adds both of its pairs, and
    // the sequence adds all seven values, 110 + 40 = 150. The royal flush comes to 387, against
    // 362 from five cards, so numbers from the two methods must not be compared with each other.
    const Case cases[] = {
        // A royal flush with two more high cards: all seven values summed.
        {"Th Jh Qh Kh Ah Kd Qd", HandRank::ROYAL_FLUSH, 302 + 60 + 25},
        {"Ks Kd Kh 5s 5d 2c 2d", HandRank::FULL_HOUSE, 198 + 39 + 10 + 4},
        {"Ks Kd 7h 5s 9d 2c 3d", HandRank::PAIR, 11 + 26},
        {"As 2d 3d 3h 4c 5s 9d", HandRank::SEQUENCE, 110 + 14 + 2 + 3 + 3 + 4 + 5 + 9},
        {"Ks Qd 7h 5s 9d 2c 3d", HandRank::HIGH_CARD, 13},
    };
    for (const Case& c : cases) {
        const auto e = CardEvaluator::EvaluateSevenCards(ParseCards(c.cards));
        EXPECT_EQ(e.rank, c.rank) << c.cards;
        EXPECT_EQ(e.evaluation, c.evaluation) << c.cards;
    }
}

}  // namespace
