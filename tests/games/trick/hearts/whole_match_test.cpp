// Seeded whole matches through the table scene with the human seat on autoplay.
#include "tests/games/trick/hearts/flow_fixture.h"
#include "tests/support/log_copy.h"
#include "tests/support/text_match.h"

namespace hearts_testing {
namespace {

class WholeMatch : public FlowTest, public testing::WithParamInterface<std::uint64_t> {
protected:
    // The match starts with these totals, so that it ends within a round or three.
    void StartNearTheEnd(const SeatPoints& start) { startTotals = start; }

    // What every match ends with: the result line, the winner by the one ranking, the
    // scoreboard's labels agreeing with it, every request answered once and no error.
    void ExpectAMatchEnd() {
        GameManager* g = Game();
        ASSERT_TRUE(g);
        const std::vector<std::string> results = MatchResults();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_TRUE(testing_support::MatchesWhole(
            results[0],
            R"(__MatchResult: game=Hearts match=1 winner=seat\d scores=\d+,\d+,\d+,\d+)"))
            << results[0];
        EXPECT_TRUE(IsMatchOver(totals));
        EXPECT_EQ(g->matchWinnerIndex(), GetMatchWinnerIndex(totals));
        EXPECT_NE(results[0].find(engine::Cat("winner=seat", g->matchWinnerIndex())),
                  std::string::npos);
        EXPECT_EQ(tricks, rounds * kCardsPerSeat);
        EXPECT_EQ(plays, tricks * kSeatCount);
        for (int n : playsBySeat) EXPECT_EQ(n, tricks);
        EXPECT_EQ(firstLeads, rounds);
        for (int s = 0; s < kSeatCount; ++s) {
            EXPECT_EQ(g->Seat(s)->answersGiven(), g->Seat(s)->requestsMade()) << "seat " << s;
        }
        ScoreboardManager* board = Board();
        ASSERT_TRUE(board);
        board->mAutoplayReadWait = 10000;
        PlayUntil([board] { return board->isRanked(); }, 4000);
        EXPECT_TRUE(board->isGameOver());
        EXPECT_FALSE(board->mNextRoundButtonGo->activeSelf());
        EXPECT_TRUE(board->mPlayAgainButtonGo->activeSelf());
        EXPECT_TRUE(board->mHomeButtonGo->activeSelf());
        EXPECT_EQ(board->gameOverHookCalls(), 1);
        EXPECT_TRUE(board->mWinnerText->gameObject().activeSelf());
        EXPECT_NE(board->mWinnerText->text.find(
                      g->matchWinnerIndex() == 0
                          ? std::string("You")
                          : g->Seat(g->matchWinnerIndex())->mPlayerProfile->GetPlayerName()),
                  std::string::npos);
        EXPECT_EQ(board->mPlayerIRankText[static_cast<std::size_t>(g->matchWinnerIndex())]->text,
                  "01.");
        for (int s = 0; s < kSeatCount; ++s) {
            EXPECT_EQ(board->mPlayerScore[static_cast<std::size_t>(s)]->text,
                      std::to_string(totals[static_cast<std::size_t>(s)]));
        }
        EXPECT_EQ(Commons::AutoplaySeat::Instance->failures(), 0);
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
};

TEST_P(WholeMatch, EndsAtOneHundredWithEveryPlayLegalAndEveryCardThere) {
    StartNearTheEnd({78, 84, 70, 81});
    const testing_support::LogCopy log;
    ASSERT_TRUE(PlayMatch(GetParam()));
    ExpectAMatchEnd();
    EXPECT_GE(rounds, 1);
    // The log tells the way the passes and the bots' plays went: every seat passing to the
    // left is sent to the previous seat; a bot last to a trick weighs its points, one second or
    // third sorts its cards of the led suit.
    EXPECT_EQ(log.Count("__GetPlayerITradePartner: Send to previous player "),
              kSeatCount * static_cast<int>(std::count(directions.begin(), directions.end(), 1)));
    EXPECT_EQ(log.Count(" GetLastPlayingCardIndex(_): isPointCardPlayed = "), botLastPlays);
    EXPECT_EQ(log.Count(" GetLastPlayingCardIndex(_): point card = "), botLastPlays);
    EXPECT_EQ(log.CountStarting("CardSort: Biggest target card type card = "), botMiddleFollows);
    EXPECT_EQ(log.CountStarting("CardSort: Smallest target card type card = "), botMiddleFollows);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeMatch, testing::Values(1, 2, 3));

// From the first round to 100: passing goes left, right, across, then not at all, and round
// again. The totals start at 40, which leaves the seed's match the six rounds that show the
// cycle come round and the interstitial asked twice.
TEST_F(WholeMatch, FromTheFirstRoundPassesInTheCycleEveryRound) {
    StartNearTheEnd({40, 40, 40, 40});
    ASSERT_TRUE(PlayMatch(4, 1500000));
    ExpectAMatchEnd();
    ASSERT_GE(rounds, 4);
    for (std::size_t k = 0; k < directions.size(); ++k) {
        // Rounds 1, 2, 3 pass; round 4 does not, so the fourth pass is round 5's.
        EXPECT_EQ(directions[k], static_cast<int>(k % 3) + 1) << "pass " << k;
    }
    EXPECT_EQ(passes, rounds - rounds / 4);
    EXPECT_EQ(engine::Log::Count("autoplay: press PassButton"), rounds);
    // An interstitial is asked for as rounds 3, 6, 9 ... start.
    EXPECT_EQ(engine::Log::Count("asks for an interstitial"), rounds / 3);
    EXPECT_TRUE(engine::Log::Contains("__InitRound: round 3 asks for an interstitial"));
    EXPECT_FALSE(engine::Log::Contains("__InitRound: round 2 asks"));
}

TEST_F(WholeMatch, SameSeedSameLog) {
    ExpectSameSeedSameLog([this] {
        ResetMatchCount();
        StartNearTheEnd({90, 88, 95, 91});
        return PlayMatch(5);
    });
}

// Play again reloads the table: the next match starts fresh and is numbered on.
TEST_F(WholeMatch, PlayAgainStartsTheNextMatch) {
    StartNearTheEnd({95, 97, 90, 96});
    ASSERT_TRUE(StartMatch(kSceneName, 6));
    ASSERT_TRUE(PlayUntil([] { return MatchCount() >= 2; }, 800000));
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_NE(results[1].find("game=Hearts match=2"), std::string::npos);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace hearts_testing
