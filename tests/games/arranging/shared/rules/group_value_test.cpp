/*
 * Pins the single float that ranks a three-card group, and the names, banners and winners drawn
 * from it. Fixed tables hold exact values and pairwise orderings, and a walk over every three-card
 * group checks how many fall into each kind. The last two tests cover choosing three cards out of
 * four and picking the winner among several values.
 */
#include "games/arranging/shared/rules/group_value.h"

#include <gtest/gtest.h>

#include <map>

namespace Arranging {
namespace {

// The text must name at least three cards; the first three are valued.
float ValueOf(const std::string& text) {
    const Hand h = ParseHand(text);
    return GetCombinationValue(h[0], h[1], h[2]);
}

TEST(GroupValue, WorkedValuesNamesAndBanners) {
    struct Case {
        const char* cards;
        float value;
        const char* name;
        const char* banner;
    };
    // A high card is 10 x the top value + 100, then a tenth of the second and a hundredth of the
    // third: A-K-J gives 140 + 100 + 1.3 + 0.11 = 241.41. A run adds its three values to
    // 1,000,000, or to 10,000,000 when suited, but A-3-2 adds a fixed 38, between A-K-Q (39) and
    // K-Q-J (36). The sums keep their brackets because the comparison is exact and float addition
    // rounds at each step.
    const Case cases[] = {
        {"AS KS QS", 10000000.0f + 39, "Color Run", "Color-Run of A-K-Q"},
        {"AS 3S 2S", 10000038.0f, "Color Run", "Color-Run of A-3-2"},
        {"AS KH QS", 1000000.0f + 39, "Run", "Run of A-K-Q"},
        {"3D AS 2H", 1000038.0f, "Run", "Run of A-3-2"},
        {"AS AH KD", (140.0f + 10000.0f) + 1.3f, "Pair", "Pair of A"},
        {"5S KH 5D", (50.0f + 10000.0f) + 1.3f, "Pair", "Pair of 5"},
        {"6S 5H 5D", (50.0f + 10000.0f) + 0.6f, "Pair", "Pair of 5"},
        {"2S 3H 2D", (20.0f + 10000.0f) + 0.3f, "Pair", "Pair of 2"},
        {"AS KH JD", ((140.0f + 100.0f) + 1.3f) + 0.11f, "High Card", "A top High-Card"},
        {"5S 3H 2D", ((50.0f + 100.0f) + 0.3f) + 0.02f, "High Card", "5 top High-Card"},
        {"KH AS 2D", ((140.0f + 100.0f) + 1.3f) + 0.02f, "High Card", "A top High-Card"},
        {"AS 2H KD", ((140.0f + 100.0f) + 1.3f) + 0.02f, "High Card", "A top High-Card"},
        {"QS QH QD", 12 * 100000000.0f, "Troy", "Troy of Q"},
        {"KD 9D 4D", ((130.0f + 100000.0f) + 0.9f) + 0.04f, "Color", "K top color"},
        {"5H 3H 4H", ((5.0f + 10000000.0f) + 4) + 3, "Color Run", "Color-Run of 5-4-3"},
        {"5S 3H 4D", ((5.0f + 1000000.0f) + 4) + 3, "Run", "Run of 5-4-3"},
        {"9S 9H 4D", (90.0f + 10000.0f) + 0.4f, "Pair", "Pair of 9"},
    };
    for (const Case& c : cases) {
        const Hand h = ParseHand(c.cards);
        ASSERT_EQ(h.size(), 3u) << c.cards;
        EXPECT_EQ(GetCombinationValue(h[0], h[1], h[2]), c.value) << c.cards;
        // The name is worked out from the value alone, so the kinds must not overlap: the best
        // high card is 241.41 and the lowest pair, 2-2-3, is 10,020.3. The banner below needs the
        // cards themselves.
        EXPECT_EQ(ReturnComboName(GetCombinationValue(h[0], h[1], h[2])), c.name) << c.cards;
        EXPECT_EQ(GetGroupOfCardPowerName(h[0], h[1], h[2]), c.banner) << c.cards;
    }
}

TEST(GroupValue, OrderAndTieRules) {
    // Each left group beats the right one.
    const std::pair<const char*, const char*> beats[] = {
        {"AS AH AD", "KS KH KD"}, {"2S 2H 2D", "AS KS QS"},  {"AS KS QS", "AS 3S 2S"},
        {"AS 3S 2S", "KS QS JS"}, {"4S 3S 2S", "AS KH QS"},  {"2S 3H 4D", "AS KS JS"},
        {"2S 3S 5S", "AS AH KD"}, {"5S KH 5D", "6S 5H 5D"},  {"AS AH 2D", "KS KH AD"},
        {"2S 3H 2D", "AS KH JD"}, {"AS KH JD", "AS KH 10D"},
    };
    // The closest pair of groups is the last, 241.41 against 241.40, where only the third card
    // differs.
    for (const auto& [hi, lo] : beats) EXPECT_GT(ValueOf(hi), ValueOf(lo)) << hi << " > " << lo;
    // Order inside a group does not matter.
    EXPECT_EQ(ValueOf("QS JH 10D"), ValueOf("10D QS JH"));
    // The suits change here as well as the order, and two mixed runs of Q-J-10 still tie.
    EXPECT_EQ(ValueOf("QS JH 10D"), ValueOf("JD 10S QH"));
    // Absent cards value 0, below the weakest real group, 5-3-2 at 150.32.
    EXPECT_EQ(GetCombinationValue(nullptr, nullptr, nullptr), 0.0f);
}

TEST(GroupValue, CardNames) {
    const std::pair<int, const char*> names[] = {{2, "2"},  {9, "9"},  {10, "10"}, {11, "J"},
                                                 {12, "Q"}, {13, "K"}, {14, "A"}};
    for (const auto& [v, n] : names) EXPECT_EQ(GetCardName(v), n);
}

TEST(GroupValue, EveryThreeCardGroupCountedByKind) {
    // 13 troys of 4 suits; 12 runs (A-3-2 to A-K-Q) of one suit or of the 60 other suit mixes;
    // 286 value triples less the 12 runs, of one suit or mixed; pairs: 13 values, 6 suit pairs,
    // 48 odd cards.
    const std::map<std::string, int> expected{
        {"Troy", 13 * 4},          {"Color Run", 12 * 4}, {"Run", 12 * 60},
        {"Color", (286 - 12) * 4}, {"Pair", 13 * 6 * 48}, {"High Card", (286 - 12) * 60}};
    std::map<std::string, int> counted;
    int total = 0;
    // With a < b < c each group comes up once, whatever its order: 52 x 51 x 50 / 6 = 22,100.
    for (int a = 0; a < 52; ++a) {
        for (int b = a + 1; b < 52; ++b) {
            for (int c = b + 1; c < 52; ++c) {
                ++counted[ReturnComboName(
                    GetCombinationValue(Card::FromId(a), Card::FromId(b), Card::FromId(c)))];
                ++total;
            }
        }
    }
    EXPECT_EQ(total, 22100);
    EXPECT_EQ(counted, expected);
}

TEST(GroupValue, BestThreeOfFour) {
    const auto pair = GetGroupCombo(ParseHand("KS KH 5D 9C"));
    EXPECT_EQ(pair.first, Combo::Pair);
    // The third card is the 5 at place 2, though the 9 at place 3 would make a stronger pair
    // (10,130.9 against 10,130.5). GetGroupCombo gives a kind and places that form it, not
    // necessarily the best three; BestOfFour compares values.
    EXPECT_EQ(pair.second, (std::vector<int>{0, 1, 2}));
    const auto high = GetGroupCombo(ParseHand("2S 7H 9D QC"));
    EXPECT_EQ(high.first, Combo::HighCard);
    // A high card comes back with no places, so a caller must not index the list unchecked.
    EXPECT_TRUE(high.second.empty());
    const auto colorRun = GetGroupCombo(ParseHand("AS 3S 2S 9C"));
    EXPECT_EQ(colorRun.first, Combo::ColorRun);
    // The best value of the four choices, and the card it leaves out.
    const auto best = BestOfFour(ParseHand("AS 2H KS QS"));
    EXPECT_EQ(ReturnComboName(best.first), "Color Run");
    EXPECT_EQ(best.second, 1);
}

TEST(GroupValue, HandWinnerTiesGoToTheLaterPlayer) {
    EXPECT_EQ(GetWinnerIndex({241.32f, 10050.6f, 10050.6f, 100.0f}), 2);
    EXPECT_EQ(GetWinnerIndex({ValueOf("QS JH 10D"), ValueOf("QH JS 10C"), 100, 100}), 1);
    // The second argument limits the search to the first four values, so the 9 at index 4 is not
    // considered.
    EXPECT_EQ(GetWinnerIndex({5, 4, 3, 2, 9}, 4), 0);
    // With no values there is no winner, and -1 must not be used as an index.
    EXPECT_EQ(GetWinnerIndex({}), -1);
    // A missing group (0) wins only against other missing groups.
    EXPECT_EQ(GetWinnerIndex({0, 0, 0, 0}), 3);
    EXPECT_EQ(GetWinnerIndex({150, 0, 0, 0}), 0);
}

}  // namespace
}  // namespace Arranging
