// Seeded whole matches of both modes through the table scene with the human seat on autoplay.
#include <regex>

#include "tests/games/trick/call_break/flow_fixture.h"
#include "tests/support/log_copy.h"

namespace call_break_testing {
namespace {

struct MatchCase {
    const char* tile;
    std::uint64_t seed;
};

class WholeMatch : public FlowTest, public testing::WithParamInterface<MatchCase> {};

TEST_P(WholeMatch, EndsByItsModesRuleWithEveryPlayLegalAndEveryCardThere) {
    const MatchCase c = GetParam();
    const testing_support::LogCopy log;
    ASSERT_TRUE(PlayMatch(c.tile, c.seed));
    GameManager* g = Game();
    ASSERT_TRUE(g);
    const bool callBreak = std::string(c.tile) == kCallBreakGameName;
    EXPECT_EQ(g->isCallBreak, callBreak);
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(std::regex_match(
        results[0],
        std::regex(callBreak
                       ? R"(__MatchResult: game=CallBreak match=1 winner=seat\d scores=.*)"
                       : R"(__MatchResult: game=CallBridge match=1 winner=seat\d scores=.*)")))
        << results[0];
    // The mode's end: five rounds, or the first round with a seat at 13 (at most thirteen).
    if (callBreak) {
        EXPECT_EQ(rounds, kCallBreakRoundCount);
    } else {
        const bool reached =
            *std::max_element(totals.begin(), totals.end()) >= kCallBridgeTargetTenths;
        EXPECT_TRUE(reached || rounds == kCallBridgeMaxRoundCount);
        EXPECT_LE(rounds, kCallBridgeMaxRoundCount);
    }
    EXPECT_EQ(g->_roundCount, rounds);
    EXPECT_EQ(tricks, rounds * kCardsPerSeat);
    EXPECT_EQ(plays, tricks * kSeatCount);
    for (int n : playsBySeat) EXPECT_EQ(n, tricks);
    // The winner has the highest total, the lowest seat on a tie.
    EXPECT_EQ(g->matchWinnerIndex(), GetMatchWinnerIndex(totals));
    EXPECT_NE(results[0].find(engine::Cat("winner=seat", g->matchWinnerIndex())),
              std::string::npos);
    // The trick-won sound plays for the human's tricks alone.
    EXPECT_EQ(engine::Log::Count("__PlayAudioClip_1:Play audio clip trickWon"), humanTricks);
    // Every request was answered once.
    for (int s = 0; s < kSeatCount; ++s) {
        EXPECT_EQ(g->Seat(s)->answersGiven(), g->Seat(s)->requestsMade()) << "seat " << s;
    }
    // The scoreboard shows the totals and offers play again and the lobby.
    ScoreboardManager* board = Board();
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->isGameOverShown());
    EXPECT_FALSE(board->mNextHandButtonGo->activeSelf());
    EXPECT_TRUE(board->mHomeButtonGo->activeSelf());
    for (int s = 0; s < kSeatCount; ++s) {
        EXPECT_EQ(g->matchPointsSumTexts[static_cast<std::size_t>(s)]->text,
                  ScoreText(totals[static_cast<std::size_t>(s)]));
    }
    // After the match the backdrop does nothing: only play again and the lobby go on.
    board->OnBackgroundClick();
    EXPECT_TRUE(board->isShown());
    EXPECT_EQ(g->_roundCount, rounds);
    EXPECT_EQ(Commons::AutoplaySeat::Instance->failures(), 0);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);

    // The log tells the way each step went. Each round: its first lead; then each bid missed,
    // and in Call Break the overtricks of each bid made.
    EXPECT_EQ(log.CountStarting("seqIndex = "), rounds);
    const int scoredRounds = callBreak ? rounds : rounds - 1;
    EXPECT_EQ(log.Count(" didnt meet the target trick count = "), missedBids);
    EXPECT_EQ(log.CountStarting("Extra points = "),
              callBreak ? kSeatCount * rounds - missedBids : 0);
    // Every following seat names the mode's rule of play, and only that mode's.
    EXPECT_EQ(log.Count(callBreak ? "Is call break" : "Is call Bridge"), plays - tricks);
    EXPECT_EQ(log.Count(callBreak ? "Is call Bridge" : "Is call break"), 0);
    // A bot plays by its lead or by its follow, one of the two each time.
    const int botPlays = plays - playsBySeat[0];
    EXPECT_EQ(log.CountStarting("Bot Sending Card: "), botPlays);
    EXPECT_EQ(log.CountStarting("__GetLeadPlayingCard: safeCards len = "), botLeads);
    EXPECT_EQ(log.CountStarting("__GetOptimalCard: cardIndexes len = "), botPlays - botLeads);
    // A bot bids its hand's estimate: the estimate's lines come just before the bid.
    const std::vector<std::string> lines = log.Lines();
    int bids = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!lines[i].starts_with("__AI: call = ")) continue;
        ++bids;
        EXPECT_TRUE(lines[i - 1].starts_with("__BidCall: bid = ")) << lines[i - 1];
    }
    EXPECT_EQ(bids, 3 * scoredRounds);
}

INSTANTIATE_TEST_SUITE_P(BothModes, WholeMatch,
                         testing::Values(MatchCase{kCallBreakGameName, 1},
                                         MatchCase{kCallBridgeGameName, 1},
                                         MatchCase{kCallBridgeGameName, 2}),
                         [](const testing::TestParamInfo<MatchCase>& info) {
                             const bool bridge =
                                 std::string(info.param.tile) == kCallBridgeGameName;
                             return engine::Cat(bridge ? "CallBridge" : "CallBreak", "Seed",
                                                info.param.seed);
                         });

// A round through its scoreboard, twice from one seed: the deal, the bids, the bots' and the
// human's plays, the scores and every press read the same.
TEST_F(FlowTest, SameSeedSameLog) {
    ExpectSameSeedSameLog([this] {
        gameName = kCallBreakGameName;
        if (!StartMatch(kSceneName, 5)) return false;
        return PlayUntil([] { return engine::Log::Count("autoplay: press NextRoundButton") > 0; },
                         200000);
    });
}

// Play again reloads the table: the next match starts fresh and is numbered on. Each table
// starts a point short of 13 for one seat, so its first round ends the match.
TEST_F(FlowTest, PlayAgainStartsTheNextMatch) {
    gameName = kCallBridgeGameName;
    ASSERT_TRUE(StartMatch(kSceneName, 3));
    // A handle, not an address, tells the new table from the old (a freed address is reused).
    engine::Handle<GameManager> preset;
    ASSERT_TRUE(PlayUntil([] { return MatchCount() >= 2; }, 200000,
                          [&] {
                              GameManager* g = Game();
                              if (!g || preset.get() == g || g->_roundCount != 1) return;
                              preset = engine::Handle<GameManager>(g);
                              PresetTotals(*g, {120, 125, 100, 129});
                          }));
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_NE(results[0].find("game=CallBridge match=1"), std::string::npos);
    EXPECT_NE(results[1].find("game=CallBridge match=2"), std::string::npos);
    EXPECT_EQ(engine::Log::Count("__Start: Call Bridge"), 2);
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// A Call Bridge match in which no seat gets to 13 ends after its thirteenth round, the highest
// total winning: from totals posed far below 13 once the second round has begun, numbered the
// twelfth so that two rounds reach the cap.
TEST_F(FlowTest, ACallBridgeMatchWithoutASeatAtThirteenEndsAtTheRoundCap) {
    struct Case {
        std::uint64_t seed;
        SeatTenths start;
        int winner;  // -1: whoever the rounds favour
    };
    const Case cases[] = {
        {4, {-3000, -3000, -3000, -3000}, -1},
        {6, {-9000, -9000, -9000, -2000}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        Restart();
        ResetMatchCount();
        rounds = tricks = plays = tricksThisRound = humanTricks = 0;
        playsBySeat = {};
        startTotals = totals = {};
        gameName = kCallBridgeGameName;
        ASSERT_TRUE(StartMatch(kSceneName, c.seed));
        bool posed = false;
        ASSERT_TRUE(PlayUntil([] { return MatchCount() >= 1; }, 400000,
                              [&] {
                                  GameManager* g = Game();
                                  if (posed || !g || g->_roundCount != 2) return;
                                  posed = true;
                                  g->_roundCount = kCallBridgeMaxRoundCount - 1;
                                  PresetTotals(*g, c.start);
                                  totals = c.start;
                              }));
        EXPECT_EQ(rounds, 3);
        EXPECT_EQ(Game()->_roundCount, kCallBridgeMaxRoundCount);
        EXPECT_LT(*std::max_element(totals.begin(), totals.end()), kCallBridgeTargetTenths);
        const int winner = GetMatchWinnerIndex(totals);
        if (c.winner >= 0) {
            EXPECT_EQ(winner, c.winner);
        }
        EXPECT_EQ(Game()->matchWinnerIndex(), winner);
        const std::vector<std::string> results = MatchResults();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_NE(results[0].find(engine::Cat("game=CallBridge match=1 winner=seat", winner)),
                  std::string::npos)
            << results[0];
        EXPECT_TRUE(Board()->isGameOverShown());
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
}

}  // namespace
}  // namespace call_break_testing
