// Seeded whole matches at two, three and four seats through the table scene with the human seat
// on autoplay.
#include <regex>

#include "shell/services/scene_handler.h"

#include "tests/games/shedding/crazy_eights/flow_fixture.h"

namespace crazy_eights_testing {
namespace {

struct MatchCase {
    int seats;
    std::uint64_t seed;
};

class WholeMatch : public FlowTest, public testing::WithParamInterface<MatchCase> {};

TEST_P(WholeMatch, EndsAtFiftyASeatWithEveryPlayLegalAndEveryCardThere) {
    const MatchCase c = GetParam();
    ASSERT_TRUE(PlayMatch(c.seats, c.seed));
    GameManager* g = Game();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->PlayingCount(), c.seats);
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(std::regex_match(
        results[0],
        std::regex(R"(__MatchResult: game=CrazyEights match=1 winner=seat\d scores=.*)")))
        << results[0];
    // The totals are the hands left at each round's end, and the match ended on the first round
    // that took the lowest of them to 50 points a seat.
    EXPECT_EQ(g->_playerIScoreCount, totals);
    EXPECT_EQ(g->roundCount(), rounds);
    EXPECT_LE(*std::min_element(totals.begin(), totals.end()), -50 * c.seats);
    EXPECT_NE(results[0].find(engine::Cat("winner=seat", Ranking(totals).front())),
              std::string::npos);
    EXPECT_GT(plays, rounds * 2);
    // A penalty for each play down to one card without the call.
    EXPECT_EQ(engine::Log::Count("__GivePenalty"), missedCalls);
    for (int s = 0; s < c.seats; ++s) {
        EXPECT_EQ(g->Seat(s)->answersGiven(), g->Seat(s)->requestsMade()) << "seat " << s;
    }
    for (int s = c.seats; s < 4; ++s) EXPECT_FALSE(g->Seat(s)->gameObject().activeSelf());
    // The ranked scoreboard shows with play again and the lobby.
    ScoreboardManager* board = g->mScoreboardManager;
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->isShown());
    EXPECT_NE(board->lastResult(), Commons::MatchResult::NONE);
    EXPECT_TRUE(board->mPlayAgainButtonGo->activeSelf());
    EXPECT_TRUE(board->mLobbyButtonGo->activeSelf());
    EXPECT_FALSE(board->mNextRoundButtonGo->activeSelf());
    EXPECT_EQ(Commons::AutoplaySeat::Instance->failures(), 0);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(SeatCounts, WholeMatch,
                         testing::Values(MatchCase{2, 1}, MatchCase{3, 2}, MatchCase{4, 3}),
                         [](const testing::TestParamInfo<MatchCase>& info) {
                             return engine::Cat("Seats", info.param.seats, "Seed", info.param.seed);
                         });

// Two rounds, twice from one seed: the seats, the deal, every play and every press read the
// same.
TEST_F(FlowTest, SameSeedSameLog) {
    ExpectSameSeedSameLog([this] {
        GameManager::ForcedSeatCount = 0;
        if (!StartMatch(kSceneName, 5)) return false;
        return PlayUntil([] { return engine::Log::Count("autoplay: press NextRoundButton") > 0; },
                         200000);
    });
}

// A control autoplay needs cannot be pressed: the run says so and plays on by the handler.
TEST_F(FlowTest, AHiddenControlIsReportedAndPlayGoesOn) {
    GameManager::ForcedSeatCount = 2;
    ASSERT_TRUE(StartMatch(kSceneName, 4));
    engine::SceneObject* controls = engine::SceneObject::FindByName("Controls");
    ASSERT_TRUE(controls);
    controls->SetActive(false);
    ASSERT_TRUE(PlayUntil([] { return engine::Log::ErrorCount() > 0; }, 200000));
    for (const engine::LogLine& line : engine::Log::Lines()) {
        if (line.level != engine::LogLevel::Error) continue;
        EXPECT_TRUE(std::regex_match(
            line.text,
            std::regex(R"(autoplay: CrazyEights: (play|pending draw): .*Button is not active)")))
            << line.text;
    }
    const int before = plays;
    ASSERT_TRUE(PlayUntil([&] { return plays > before + 4; }, 200000)) << "the match went on";
}

}  // namespace
}  // namespace crazy_eights_testing

namespace crazy_eights_testing {
namespace {

// Play again reloads the table: the next match draws its seats again and is numbered on. Both
// tables start a point short of the end, so their first round ends the match.
TEST_F(FlowTest, PlayAgainStartsTheNextMatch) {
    GameManager::ForcedSeatCount = 2;
    ASSERT_TRUE(StartMatch(kSceneName, 6));
    const GameManager* preset = nullptr;
    ASSERT_TRUE(PlayUntil([] { return MatchCount() >= 2; }, 200000,
                          [&] {
                              GameManager* g = Game();
                              if (!g || g == preset || g->roundCount() != 1) return;
                              preset = g;
                              g->_playerIScoreCount = {-99, -99};
                              totals = {-99, -99};
                          }));
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_NE(results[0].find("game=CrazyEights match=1"), std::string::npos);
    EXPECT_NE(results[1].find("game=CrazyEights match=2"), std::string::npos);
    EXPECT_EQ(engine::Log::Count("autoplay: press PlayAgainButton"), 1);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// Leaving in the middle of a deal or a bot's wait leaves nothing behind: the reloaded table
// deals afresh and plays on.
TEST_F(FlowTest, AReloadMidRoundLeavesNothingBehind) {
    GameManager::ForcedSeatCount = 4;
    ASSERT_TRUE(StartMatch(kSceneName, 8));
    ASSERT_TRUE(PlayUntil([this] { return plays >= 3; }, 200000));
    // A handle, not an address, tells the new table from the old (a freed address is reused).
    const engine::Handle<GameManager> first(Game());
    Commons::SceneHandler::mInstance->ReloadCurrentScene();
    ASSERT_TRUE(PlayUntil([&first] { return Game() && !first; }, 200000));
    const int before = plays;
    ASSERT_TRUE(PlayUntil([&] { return plays >= before + 6; }, 200000));
    EXPECT_EQ(Game()->roundCount(), 1);
    EXPECT_EQ(engine::Log::Count("__InitiateRound: round 1"), 2);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace crazy_eights_testing
