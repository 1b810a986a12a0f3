// Seeded whole matches of both modes through the table scene with the human seat on autoplay.
#include "tests/games/trick/call_break/flow_fixture.h"
#include "tests/support/text_match.h"

namespace call_break_testing {
namespace {

struct MatchCase {
    const char* tile;
    std::uint64_t seed;
};

class WholeMatch : public FlowTest, public testing::WithParamInterface<MatchCase> {};

TEST_P(WholeMatch, EndsByItsModesRuleWithEveryPlayLegalAndEveryCardThere) {
    const MatchCase c = GetParam();
    ASSERT_TRUE(PlayMatch(c.tile, c.seed));
    GameManager* g = Game();
    ASSERT_TRUE(g);
    const bool callBreak = std::string(c.tile) == kCallBreakGameName;
    EXPECT_EQ(g->isCallBreak, callBreak);
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(testing_support::MatchesWhole(
        results[0], callBreak
                        ? R"(__MatchResult: game=CallBreak match=1 winner=seat\d scores=.*)"
                        : R"(__MatchResult: game=CallBridge match=1 winner=seat\d scores=.*)"))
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
// starts a point short of 13 for one seat, so its first round ends the match. The preset table
// is known by its handle, which the old table's end empties: the new one may take its address.
TEST_F(FlowTest, PlayAgainStartsTheNextMatch) {
    gameName = kCallBridgeGameName;
    ASSERT_TRUE(StartMatch(kSceneName, 3));
    engine::Handle<GameManager> preset;
    ASSERT_TRUE(PlayUntil([] { return MatchCount() >= 2; }, 200000,
                          [&] {
                              GameManager* g = Game();
                              if (!g || g == preset.get() || g->_roundCount != 1) return;
                              preset = g;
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

}  // namespace
}  // namespace call_break_testing
