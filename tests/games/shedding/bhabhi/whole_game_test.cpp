// Seeded whole games through the table scene with the human seat on autoplay.
#include "tests/games/shedding/bhabhi/flow_fixture.h"
#include "tests/support/text_match.h"

namespace bhabhi_testing {
namespace {

class WholeGame : public FlowTest, public testing::WithParamInterface<std::uint64_t> {};

TEST_P(WholeGame, EndsAtTheScoreboardWithEveryPlayLegalAndEveryCardThere) {
    ASSERT_TRUE(PlayGame(GetParam()));
    GameManager* g = Game();
    ASSERT_TRUE(g);
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(testing_support::MatchesWhole(
        results[0],
        R"(__MatchResult: game=Bhabhi match=1 winner=seat[0-3] scores=[1-4],[1-4],[1-4],[1-4])"))
        << results[0];
    EXPECT_EQ(rounds, 1);
    EXPECT_EQ(hands, g->_handCount);
    EXPECT_EQ(hands, cuts + fullHands);
    EXPECT_GT(plays, 0);
    const std::vector<int>& ranking = g->_playersRanking;
    EXPECT_NE(results[0].find(engine::Cat("winner=seat", ranking.front())), std::string::npos);
    for (int s = 0; s < kSeatCount; ++s) {
        EXPECT_EQ(g->Seat(s)->answersGiven(), g->Seat(s)->requestsMade()) << "seat " << s;
        EXPECT_EQ(g->Seat(s)->cardCountText->text,
                  std::to_string(g->Seat(s)->distributedCards.size()));
    }
    // The scoreboard shows the first and second out and the loser, and the hook ran once.
    ScoreboardManager* board = Board();
    const std::array<int, 3> shown = ScoreboardSeats(ranking);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(board->scoreboardPlayerProfiles[static_cast<std::size_t>(p)]->GetPlayerName(),
                  g->Seat(shown[static_cast<std::size_t>(p)])->mPlayerProfile->GetPlayerName())
            << "place " << p;
    }
    EXPECT_EQ(board->gameOverCalls(), 1);
    // The sounds: one shuffle, the win or lose sound at the end, a card sound each play, the
    // pick-up sound each cut, and the sound of cards leaving the board at the deal's four hands,
    // each pick-up and each pile.
    auto clipPlays = [](const std::string& clip) {
        return engine::Log::Count("__PlayAudioClip_1:Play audio clip " + clip);
    };
    EXPECT_EQ(clipPlays("shuffle"), 1);
    EXPECT_EQ(clipPlays("cardPlayed"), plays);
    EXPECT_EQ(clipPlays("bhabhiTholla"), cuts);
    EXPECT_EQ(clipPlays("cardDiscard"), kSeatCount + cuts + fullHands);
    EXPECT_EQ(clipPlays(ranking.front() == 0 ? "win" : "lose"), 1);
    EXPECT_EQ(Commons::AutoplaySeat::Instance->failures(), 0);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGame, testing::Values(1, 2, 3));

// Play again reloads the table: the new game runs to its own scoreboard, found through the
// static instance, and a game of the same seed logs the same lines.
TEST_F(FlowTest, PlayAgainOpensAFreshTableWithItsOwnScoreboard) {
    ASSERT_TRUE(PlayGame(4));
    engine::Handle<ScoreboardManager> first(Board());
    ASSERT_TRUE(PlayUntil([] { return Game() && Game()->_handCount == 0; }, 60000));
    ForgetCounts();
    EXPECT_FALSE(first) << "the first table's scoreboard went with its scene";
    ASSERT_TRUE(Board());
    EXPECT_EQ(Board()->gameObject().scene(), Game()->gameObject().scene());
    ASSERT_TRUE(PlayUntil([] { return MatchCount() >= 2 && Board()->isShown(); }, 400000));
    EXPECT_EQ(Board()->gameOverCalls(), 1);
    EXPECT_EQ(MatchResults().size(), 2u);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(FlowTest, SameSeedSameLog) {
    ExpectSameSeedSameLog([this] {
        ForgetCounts();
        ResetMatchCount();
        return PlayGame(5);
    });
}

}  // namespace
}  // namespace bhabhi_testing
