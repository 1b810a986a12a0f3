// Seeded whole matches through the table scene with the human seat on autoplay.
#include "tests/games/rummy/gin_rummy/flow_fixture.h"
#include "tests/support/log_copy.h"

namespace gin_rummy_testing {
namespace {

class WholeMatch : public FlowTest, public testing::WithParamInterface<int> {};

TEST_P(WholeMatch, EndsAtFiftyWithSoundRoundsAndCards) {
    // From 30 points each: the last rounds of a match, to its end at 50.
    const testing_support::LogCopy log;
    ASSERT_TRUE(PlayMatch(static_cast<std::uint64_t>(GetParam()), 30));
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0].find("game=GinRummy match=1 winner="), std::string::npos);
    GameManager* g = Game();
    ASSERT_TRUE(g);
    const int p0 = g->Seat(0)->mPointCount, p1 = g->Seat(1)->mPointCount;
    EXPECT_TRUE(p0 >= 50 || p1 >= 50);
    // The last round's points went to its winner alone.
    const int w = lastRound.winner;
    EXPECT_EQ((w == 0 ? p0 : p1), pointsBefore[static_cast<std::size_t>(w)] + lastRound.total());
    EXPECT_EQ((w == 0 ? p1 : p0), pointsBefore[static_cast<std::size_t>(1 - w)]);
    // The scoreboard offers Lobby and Play Again, its rows ranked by the points.
    EXPECT_FALSE(g->mContinueButtonGo->activeSelf());
    EXPECT_TRUE(g->mLobbyButtonGo->activeSelf());
    EXPECT_TRUE(g->mPlayAgainButtonGo->activeSelf());
    EXPECT_EQ(g->mGameOverPvpDataHolder->mPlayerIScore,
              (std::vector<float>{static_cast<float>(p0), static_cast<float>(p1)}));
    EXPECT_EQ(g->mGameOverPvpDataHolder->mRankIPlayerIndex.front(), p0 < p1 ? 1 : 0);
    EXPECT_GT(turns, rounds);
    EXPECT_EQ(rounds, g->mRoundCount);
    for (int s = 0; s < 2; ++s) {
        EXPECT_LE(g->Seat(s)->answersGiven(), g->Seat(s)->requestsMade());
        EXPECT_GE(g->Seat(s)->answersGiven(), g->Seat(s)->requestsMade() - 1);
    }
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    // Seat 0 played on the screen: draws and buttons by tap, discards by drag.
    EXPECT_GT(engine::Log::Count("autoplay: press "), 0);
    EXPECT_GT(engine::Log::Count("autoplay: drag "), 0);
    // The log tells which sort each arrangement took: the least deadwood for every bot
    // grouping and every dealt hand, the player's own order otherwise; only the scan of the
    // player's order finds its runs pair by pair.
    bool scanning = false;
    int sorted = 0, kept = 0;
    for (const std::string& line : log.Lines()) {
        if (line == "__GetBestSort: shouldSort = True") {
            scanning = false;
            ++sorted;
        } else if (line == "__GetBestSort: shouldSort = False") {
            scanning = true;
            ++kept;
        } else if (line.starts_with("__GetCardSequences: found a sub seq = ")) {
            EXPECT_TRUE(scanning) << line;
        }
    }
    EXPECT_GE(sorted, 2 * rounds);
    EXPECT_GT(kept, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeMatch, testing::Range(1, 3));

TEST_F(FlowTest, SameSeedSameLog) {
    ExpectSameSeedSameLog([this] {
        ResetAutoplayMatchCount();
        return PlayMatch(5, 40);
    });
}

}  // namespace
}  // namespace gin_rummy_testing
