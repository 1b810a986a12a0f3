// Classification of groups, the life rule across a hand, and the score.
#include <gtest/gtest.h>

#include "games/rummy/indian_rummy/rules/combo_rules.h"
#include "tests/games/rummy/indian_rummy/rules/fixtures.h"

namespace indian_rummy_testing {
namespace {

using K = ComboType;

TEST(Classification, Groups) {
    struct Case {
        const char* group;
        ComboType kind;
    } cases[] = {
        {"3S 4S 5S", K::FIRST_LIFE},
        {"QH KH AH", K::FIRST_LIFE},
        {"10D JD QD KD", K::FIRST_LIFE},
        {"KS AS 2S", K::NOT_CORRECT},
        // A joker never stands in a pure sequence, also the wild card's joker below the ace.
        {"*S AS 2S", K::SECOND_LIFE},
        {"7H 8H JK", K::SECOND_LIFE},
        {"7H JK 9H", K::SECOND_LIFE},
        {"7H 8H *C", K::SECOND_LIFE},
        {"JK JK *D", K::SECOND_LIFE},
        {"QD AD JK", K::SECOND_LIFE},
        {"7H 8H 9H 9H", K::NOT_CORRECT},
        {"7S 7H 7D 7C", K::SET},
        {"7S 7H 7D", K::SET},
        {"7S 7H JK", K::SET},
        {"7S 7H 7D 7C JK", K::NOT_CORRECT},
        {"7S 7H 7S", K::NOT_CORRECT},
        {"7S 7H", K::NOT_CORRECT},
        {"5H 8H JK", K::NOT_CORRECT},
        {"3S 4S 5S 9D", K::NOT_CORRECT},
        {"", K::NOT_CORRECT},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComboTypeName(GetCardGroupCombo(Cards(c.group))), ComboTypeName(c.kind))
            << c.group;
    }
}

TEST(Classification, LifeRule) {
    struct Case {
        ComboTypes in, out;
    } cases[] = {
        {{K::SET, K::SECOND_LIFE}, {K::FIRST_LIFE_NEEDED, K::FIRST_LIFE_NEEDED}},
        {{K::FIRST_LIFE, K::SET}, {K::FIRST_LIFE, K::SECOND_LIFE_NEEDED}},
        {{K::FIRST_LIFE, K::FIRST_LIFE, K::SET}, {K::FIRST_LIFE, K::SECOND_LIFE, K::SET}},
        {{K::FIRST_LIFE, K::FIRST_LIFE, K::SECOND_LIFE},
         {K::FIRST_LIFE, K::SECOND_LIFE, K::IMPURE_SEQUENCE}},
        {{K::FIRST_LIFE, K::SECOND_LIFE, K::FIRST_LIFE},
         {K::FIRST_LIFE, K::SECOND_LIFE, K::PURE_SEQUENCE}},
        {{K::NOT_CORRECT, K::SET, K::NOT_CORRECT},
         {K::NOT_CORRECT, K::FIRST_LIFE_NEEDED, K::NOT_CORRECT}},
        {{K::SECOND_LIFE, K::NOT_CORRECT, K::FIRST_LIFE},
         {K::SECOND_LIFE, K::NOT_CORRECT, K::FIRST_LIFE}},
    };
    for (Case& c : cases) {
        ComboTypes kinds = c.in;
        EXPECT_EQ(UpdateCombo(kinds), c.out);
    }
}

TEST(Classification, ScoresAcrossHands) {
    struct Case {
        std::initializer_list<const char*> groups;
        int score;
    } cases[] = {
        // Both lives and a set: nothing counts but the lone joker, worth 0.
        {{"3S 4S 5S", "7H 8H JK", "9C 9D 9S", "QD KD AD", "JK"}, 0},
        // No first life: every meld counts.
        {{"7H 8H JK", "9C 9D 9S", "KS QH"}, 15 + 27 + 20},
        // A first life without a second: the set counts, the first life does not.
        {{"3S 4S 5S", "9C 9D 9S", "KS"}, 27 + 10},
        // A pure sequence is also a second life.
        {{"3S 4S 5S", "6H 7H 8H", "9C 9D 9S", "AS 2D"}, 3},
        // Pictures count 10, the ace 1.
        {{"KS QS JS 10C"}, 40},
    };
    for (const Case& c : cases) {
        const CardGroups g = Groups(c.groups);
        EXPECT_EQ(ScoreOfGroups(g), c.score);
    }
}

TEST(Classification, LabelTexts) {
    EXPECT_EQ(GetComboText(K::SET, 2), "");
    EXPECT_EQ(GetComboText(K::NOT_CORRECT, 3), "Not Correct");
    EXPECT_EQ(GetComboText(K::FIRST_LIFE_NEEDED, 4), "1st Life Needed");
    EXPECT_EQ(GetComboText(K::SECOND_LIFE_NEEDED, 3), "2nd Life Needed");
    EXPECT_EQ(GetComboText(K::FIRST_LIFE, 3), "1st Life");
    EXPECT_EQ(GetComboText(K::IMPURE_SEQUENCE, 3), "Impure Sequence");
    EXPECT_EQ(GetComboText(K::PURE_SEQUENCE, 3), "Pure Sequence");
    EXPECT_EQ(GetComboText(K::NONE, 3), "");
}

}  // namespace
}  // namespace indian_rummy_testing
