// Round scores with shooting the moon, the match's end and the ranking of the seats.
#include <gtest/gtest.h>

#include "games/trick/hearts/rules/hearts_rules.h"

namespace hearts_testing {
namespace {

using namespace Hearts;

TEST(HeartsRoundScore, IsThePointsTakenUnlessOneSeatShotTheMoon) {
    const struct {
        const char* what;
        SeatPoints taken;
        SeatPoints scored;
        int shooter;
    } cases[] = {
        {"as taken", {3, 13, 0, 10}, {3, 13, 0, 10}, -1},
        {"the queen and all hearts apart: no moon", {13, 13, 0, 0}, {13, 13, 0, 0}, -1},
        {"all 26 to seat 2", {0, 0, 26, 0}, {26, 26, 0, 26}, 2},
        {"all 26 to the human", {26, 0, 0, 0}, {0, 26, 26, 26}, 0},
    };
    for (const auto& c : cases) {
        const RoundScore r = ScoreRound(c.taken);
        EXPECT_EQ(r.points, c.scored) << c.what;
        EXPECT_EQ(r.moonShooter, c.shooter) << c.what;
    }
}

TEST(HeartsMatch, EndsWhenATotalReachesOneHundred) {
    EXPECT_FALSE(IsMatchOver({99, 0, 50, 98}));
    EXPECT_TRUE(IsMatchOver({100, 0, 50, 98}));
    EXPECT_TRUE(IsMatchOver({20, 0, 126, 98}));
}

// One ranking names the winner and labels the rows: the lowest total first, the lower seat on
// a tie, so the winner always wears "01.".
TEST(HeartsMatch, RanksTheLowestTotalFirstAndTheLowerSeatOnATie) {
    const struct {
        SeatPoints totals;
        SeatOrder ranking;
    } cases[] = {
        {{40, 12, 101, 60}, {1, 0, 3, 2}},
        {{30, 60, 30, 100}, {0, 2, 1, 3}},  // the human wins a tie with a bot
        {{50, 20, 20, 104}, {1, 2, 0, 3}},
        {{26, 26, 26, 26}, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Ranking(c.totals), c.ranking);
        EXPECT_EQ(GetMatchWinnerIndex(c.totals), c.ranking[0]);
    }
    EXPECT_EQ(RankLabel(1), "01.");
    EXPECT_EQ(RankLabel(4), "04.");
    EXPECT_EQ(RankLabel(10), "10.");
}

}  // namespace
}  // namespace hearts_testing
