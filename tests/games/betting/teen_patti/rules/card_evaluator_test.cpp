// The evaluation numbers, kinds, names, win percentages and comparisons of three-card hands.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "games/betting/teen_patti/rules/card_evaluator.h"
#include "tests/games/betting/teen_patti/rules/hands.h"

namespace TeenPatti {
namespace {

using C = CardType;

using teen_patti_testing::H;

TEST(CardEvaluator, OffsetsFollowTheRanges) {
    CardEvaluator e;
    EXPECT_EQ(e.offsets(), (std::array<int, 6>{0, 35, 54, 84, 115, 149}));
    // A second start builds the same six offsets afresh.
    e.Start();
    EXPECT_EQ(e.offsets(), (std::array<int, 6>{0, 35, 54, 84, 115, 149}));
}

struct EvalCase {
    const char* hand;
    int eval;
    HandRank rank;
    int winPercentage;
};

TEST(CardEvaluator, EvaluationKindAndWinPercentage) {
    const EvalCase cases[] = {
        {"AS KH QD", 123, HandRank::SEQUENCE, 63},
        {"AS KS QS", 154, HandRank::PURE_SEQUENCE, 80},
        {"AS 2S 3S", 134, HandRank::PURE_SEQUENCE, 69},
        {"KS AS 2S", 83, HandRank::COLOR, 41},
        {"7S 7H AD", 49, HandRank::PAIR, 23},
        {"7C 7D 2S", 49, HandRank::PAIR, 23},
        {"AS TH 3D", 27, HandRank::HIGH_CARD, 11},
        {"KS QH 9D", 34, HandRank::HIGH_CARD, 15},
        {"2S 3H 5D", 10, HandRank::HIGH_CARD, 2},
        {"2S 2H 3D", 39, HandRank::PAIR, 17},
        {"AS AH AD", 191, HandRank::TRAIL, 100},
        {"2S 2H 2D", 155, HandRank::TRAIL, 80},
        {"2S 3S 4S", 124, HandRank::PURE_SEQUENCE, 63},
        {"2S 3H 4D", 93, HandRank::SEQUENCE, 47},
        {"2S 3S 5S", 64, HandRank::COLOR, 31},
        {"AS 2H 3D", 103, HandRank::SEQUENCE, 52},
        {"5S 6H 7D", 102, HandRank::SEQUENCE, 51},
        {"KS AH 2D", 29, HandRank::HIGH_CARD, 12},
        {"KS 9S 2S", 78, HandRank::COLOR, 38},
        {"QS TS 2S", 78, HandRank::COLOR, 38},
    };
    CardEvaluator e;
    for (const EvalCase& c : cases) {
        Hand h = H(c.hand);
        const int eval = e.GetCardGroupEvaluation(h);
        EXPECT_EQ(eval, c.eval) << c.hand;
        EXPECT_EQ(e.GetHandRankOfEval(eval), c.rank) << c.hand;
        Hand w = H(c.hand);
        EXPECT_EQ(e.GetCardWinPercentage(w), c.winPercentage) << c.hand;
    }
}

TEST(CardEvaluator, KindBoundsAndNames) {
    CardEvaluator e;
    const std::pair<int, HandRank> bounds[] = {
        {6, HandRank::HIGH_CARD},       {38, HandRank::HIGH_CARD}, {39, HandRank::PAIR},
        {63, HandRank::PAIR},           {64, HandRank::COLOR},     {92, HandRank::COLOR},
        {93, HandRank::SEQUENCE},       {123, HandRank::SEQUENCE}, {124, HandRank::PURE_SEQUENCE},
        {154, HandRank::PURE_SEQUENCE}, {155, HandRank::TRAIL},    {191, HandRank::TRAIL},
    };
    for (auto [n, rank] : bounds) EXPECT_EQ(e.GetHandRankOfEval(n), rank) << n;
    EXPECT_EQ(CardEvaluator::GetHandRankString(HandRank::HIGH_CARD), "High Card");
    EXPECT_EQ(CardEvaluator::GetHandRankString(HandRank::PURE_SEQUENCE), "PURE SEQUENCE");
    EXPECT_EQ(CardEvaluator::GetHandRankString(static_cast<HandRank>(6)), "");
    EXPECT_EQ(CardEvaluator::GetHandRankString(static_cast<HandRank>(-1)), "");
}

TEST(CardEvaluator, EvaluatingSortsTheListItWasGiven) {
    CardEvaluator e;
    Hand h = H("KS 2H 9D");
    e.GetCardGroupEvaluation(h);
    EXPECT_EQ(h[0]->value(), 2);
    EXPECT_EQ(h[1]->value(), 9);
    EXPECT_EQ(h[2]->value(), 13);
    Hand w = H("AS 3H TD");
    e.GetCardWinPercentage(w);
    EXPECT_EQ(w[0]->value(), 3);
    EXPECT_EQ(w[2]->value(), 14);
}

struct CompareCase {
    const char* first;
    const char* second;
    bool firstBetter;
    bool secondBetter;
};

TEST(CardEvaluator, ComparisonOfTwoHands) {
    const CompareCase cases[] = {
        // Equal pairs whatever the third card: neither wins as player 1.
        {"7S 7H AD", "7C 7D 2S", false, false},
        // High cards: the top card decides although the sum is lower.
        {"AS TH 3D", "KS QH 9D", true, false},
        // The lowest card is never compared.
        {"AS KH 5D", "AC KD 4S", false, false},
        {"AS QH 5D", "AC KD 4S", false, true},
        // A pair of twos beats every high card; any colour beats every pair.
        {"2S 2H 3D", "AS KH JD", true, false},
        {"2S 3S 5S", "AS AH KD", true, false},
        // Colours of equal sums are equal.
        {"KS 9S 2S", "QH TH 2H", false, false},
        // A-2-3 ranks above 5-6-7 and below 6-7-8.
        {"AS 2H 3D", "5S 6H 7D", true, false},
        {"AS 2H 3D", "6S 7H 8D", false, true},
    };
    CardEvaluator e;
    for (const CompareCase& c : cases) {
        const Hand a = H(c.first), b = H(c.second);
        EXPECT_EQ(e.IsFirstHandBetter(a, b), c.firstBetter) << c.first << " vs " << c.second;
        EXPECT_EQ(e.IsFirstHandBetter(b, a), c.secondBetter) << c.second << " vs " << c.first;
    }
    // The seats' own lists keep their order.
    const Hand dealt = H("KS 2H 9D");
    e.IsFirstHandBetter(dealt, H("AS 3H TD"));
    EXPECT_EQ(dealt[0]->value(), 13);
    EXPECT_EQ(dealt[1]->value(), 2);
}

TEST(CardEvaluator, ABadHandIsRefusedWithAnError) {
    CardEvaluator e;
    Hand two = H("AS KH");
    RuleLines said;
    EXPECT_EQ(e.GetCardGroupEvaluation(two, false, &said), 0);
    EXPECT_EQ(e.GetCardWinPercentage(two, &said), 0);
    EXPECT_FALSE(e.IsFirstHandBetter(two, H("AS KH QD"), &said));
    ASSERT_EQ(said.lines.size(), 3u);
    for (const RuleLines::Line& line : said.lines) EXPECT_TRUE(line.isError) << line.text;
    EXPECT_EQ(said.lines[0].text,
              "__GetCardGroupEvaluation: a hand of 2 cards cannot be evaluated");
}

TEST(CardEvaluator, TheShowDownGoesToTheBestHandAndATieToTheLaterSeat) {
    CardEvaluator e;
    EXPECT_EQ(e.BestHandIndex({}), -1);
    EXPECT_EQ(e.BestHandIndex({H("2S 5H 9D"), H("7S 7H AD"), H("3S 4S 6S")}), 2);
    EXPECT_EQ(e.BestHandIndex({H("7S 7H AD"), H("7C 7D 2S"), H("2S 5H 9D")}), 1);
    // Only the compared cards of two high cards are said.
    RuleLines said;
    e.IsFirstHandBetter(H("AS TH 3D"), H("AC 9H 4D"), &said);
    std::vector<std::string> compared;
    for (const RuleLines::Line& line : said.lines) {
        if (line.text.starts_with("__DoesPlayer1HaveBetterCards: ")) compared.push_back(line.text);
    }
    ASSERT_EQ(compared.size(), 3u);
    EXPECT_EQ(compared[0], "__DoesPlayer1HaveBetterCards: compare 14 against 14");
    EXPECT_EQ(compared[2], "__DoesPlayer1HaveBetterCards: 10 wins against 9");
    // Both kinds are looked up first: each hand's number and the first bounds, where it stops.
    EXPECT_EQ(said.lines[0].text, "__GetHandRankOfEval: eval = 27");
    EXPECT_EQ(said.lines[1].text, "__GetHandRankOfEval: lower = 6, upper = 39");
}

// Every one of the 22,100 hands, counted by kind, against the counts of combinatorics: trails
// 13 x C(4,3); pure sequences 12 runs x 4 suits; sequences 12 x (64 - 4); colours 4 x C(13,3)
// less the pure sequences; pairs 13 x C(4,2) x 48; the rest high cards.
TEST(CardEvaluator, AllHandsCountedByKind) {
    CardEvaluator e;
    std::map<HandRank, int> count;
    std::vector<CardPtr> deck;
    for (int s = 0; s < 4; ++s)
        for (int v = 2; v <= 14; ++v) deck.push_back(MakeCard(static_cast<C>(s), v));
    int total = 0;
    for (std::size_t i = 0; i < deck.size(); ++i)
        for (std::size_t j = i + 1; j < deck.size(); ++j)
            for (std::size_t k = j + 1; k < deck.size(); ++k) {
                Hand h = CopyHand({deck[i], deck[j], deck[k]});
                ++count[e.GetHandRankOfEval(e.GetCardGroupEvaluation(h))];
                ++total;
            }
    EXPECT_EQ(total, 22100);
    EXPECT_EQ(count[HandRank::TRAIL], 52);
    EXPECT_EQ(count[HandRank::PURE_SEQUENCE], 48);
    EXPECT_EQ(count[HandRank::SEQUENCE], 720);
    EXPECT_EQ(count[HandRank::COLOR], 1096);
    EXPECT_EQ(count[HandRank::PAIR], 3744);
    EXPECT_EQ(count[HandRank::HIGH_CARD], 22100 - 52 - 48 - 720 - 1096 - 3744);
}

}  // namespace
}  // namespace TeenPatti
