// Round points with their bonuses and the match check at 50.
#include "games/rummy/gin_rummy/rules/round_scoring.h"

#include <gtest/gtest.h>

namespace gin_rummy_testing {
namespace {

using namespace GinRummy;
using MatchResult = MatchOutcome;

TEST(ScoreRound, Table) {
    struct Case {
        RoundOverType type;
        int caller, dw0, dw1;
        int winner, base, bonus;
    };
    const Case cases[] = {
        {RoundOverType::KNOCK, 0, 6, 14, 0, 8, 0},  // the knocker wins the difference
        {RoundOverType::KNOCK, 0, 6, 4, 1, 2, 25},  // undercut
        {RoundOverType::KNOCK, 0, 7, 7, 0, 0, 0},   // a tie goes to seat 0, no bonus
        {RoundOverType::KNOCK, 1, 7, 7, 0, 0, 25},  // the bot knocked and was tied
        {RoundOverType::GIN, 0, 0, 37, 0, 37, 25},  // gin scores the loser's deadwood
        {RoundOverType::GIN, 1, 12, 0, 1, 12, 25},
        {RoundOverType::GIN, 1, 0, 0, 0, 0, 25},  // both at 0: seat 0 with 25
        {RoundOverType::DRAW, -1, 12, 12, 0, 0, 0},
        {RoundOverType::DRAW, -1, 20, 9, 1, 11, 0},
    };
    for (const Case& c : cases) {
        const RoundPoints r = ScoreRound(c.type, c.caller, {c.dw0, c.dw1});
        EXPECT_EQ(r.winner, c.winner) << RoundOverTypeName(c.type) << c.dw0 << "/" << c.dw1;
        EXPECT_EQ(r.basePoints, c.base) << RoundOverTypeName(c.type) << c.dw0 << "/" << c.dw1;
        EXPECT_EQ(r.bonus, c.bonus) << RoundOverTypeName(c.type) << c.dw0 << "/" << c.dw1;
    }
}

TEST(MatchCheck, EndsAtFifty) {
    EXPECT_EQ(MatchCheck(57, 10), MatchResult::WIN);
    EXPECT_EQ(MatchCheck(49, 50), MatchResult::LOSE);
    EXPECT_EQ(MatchCheck(49, 49), MatchResult::NONE);
    EXPECT_EQ(MatchCheck(60, 60), MatchResult::DRAW);
    EXPECT_EQ(MatchCheck(61, 60), MatchResult::WIN);
    EXPECT_EQ(MatchCheck(50, 75), MatchResult::LOSE);
    EXPECT_EQ(RankOrder(10, 20), (std::array<int, 2>{1, 0}));
    EXPECT_EQ(RankOrder(20, 20), (std::array<int, 2>{0, 1}));
}

}  // namespace
}  // namespace gin_rummy_testing
