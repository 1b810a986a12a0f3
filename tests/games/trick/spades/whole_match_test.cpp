// Seeded whole matches through the table scene with the human seat on autoplay.
#include "tests/games/trick/spades/flow_fixture.h"
#include "tests/support/log_copy.h"
#include "tests/support/text_match.h"

namespace spades_testing {
namespace {

class WholeMatch : public FlowTest, public testing::WithParamInterface<std::uint64_t> {};

// From totals a few rounds short of the end.
TEST_P(WholeMatch, EndsAtFiveHundredWithEveryPlayLegalAndEveryCardThere) {
    const testing_support::LogCopy log;
    ASSERT_TRUE(PlayMatch(GetParam(), {380, 360}));
    GameManager* g = Game();
    ASSERT_TRUE(g);
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(testing_support::MatchesWhole(
        results[0], R"(__MatchResult: game=Spades match=1 winner=team[01] scores=.*)"))
        << results[0];
    // The match ends with the first round that leaves a team at 500.
    EXPECT_TRUE(IsMatchOver(totals));
    EXPECT_EQ(g->_roundCount, rounds);
    EXPECT_EQ(tricks, rounds * kCardsPerSeat);
    EXPECT_EQ(plays, tricks * kSeatCount);
    for (int n : playsBySeat) EXPECT_EQ(n, tricks);
    EXPECT_EQ(g->winnerTeam(), GetWinnerTeam(totals));
    EXPECT_NE(results[0].find(engine::Cat("winner=team", g->winnerTeam(), " scores=", totals[0],
                                          ",", totals[1])),
              std::string::npos)
        << results[0];
    for (int s = 0; s < kSeatCount; ++s)
        EXPECT_EQ(g->Seat(s)->answersGiven(), g->Seat(s)->requestsMade()) << "seat " << s;
    // The scoreboard's count-ups land on the totals; only Play again and Home are offered, and
    // the end-of-game hook ran once.
    ScoreboardManager* board = Board();
    ASSERT_TRUE(PlayUntil([board] { return board->isCountUpDone(); }, 2000));
    EXPECT_EQ(board->teamIScoreText[0]->text, std::to_string(totals[0]));
    EXPECT_EQ(board->teamIScoreText[1]->text, std::to_string(totals[1]));
    EXPECT_FALSE(board->nextRoundButtonGo->activeSelf());
    EXPECT_TRUE(board->playAgainGo->activeSelf());
    EXPECT_TRUE(board->homeButtonGo->activeSelf());
    EXPECT_EQ(board->gameOverCalls(), 1);
    EXPECT_EQ(Commons::AutoplaySeat::Instance->failures(), 0);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);

    // The log tells the way each bot play went: its one legal card, a low card for a partner
    // who needs the trick, or the lead or follow after the partner case was weighed.
    const int botPlays = plays - playsBySeat[0];
    EXPECT_EQ(log.Count(": _playableCardsList len = "), botPlays);
    EXPECT_EQ(log.Count(" Sent card"), botPlays);
    const int lowForPartner =
        log.Count(": Send the lowest card") + log.Count(": Send random lowest card");
    EXPECT_EQ(
        log.Count(": _playableCardsList.Count == 1") + lowForPartner + log.Count(": isLead = "),
        botPlays);
    EXPECT_EQ(log.Count(": SPECIAL SPADES CASE"),
              lowForPartner + log.Count(": Winner is not partner so play as normal") +
                  log.Count(": Partner does not NEED to win so play as normal"));
    EXPECT_EQ(log.CountStarting("__GetLeadPlayingCard: safeCards len = "),
              log.Count(": isLead = True"));
    EXPECT_EQ(log.CountStarting("__MovePlayedCard: AudioManager.instance = "), plays);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeMatch, testing::Values(1, 2));

// A round of the same seed, and the next deal, log the same lines.
TEST_F(FlowTest, SameSeedSameLog) {
    ExpectSameSeedSameLog([this] {
        totals = {};
        if (!StartMatch(kSceneName, 5)) return false;
        return PlayUntil([] { return Game() && Game()->_roundCount >= 2; }, 400000);
    });
}

}  // namespace
}  // namespace spades_testing
