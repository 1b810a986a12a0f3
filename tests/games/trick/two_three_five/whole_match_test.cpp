// Seeded whole matches through the table scene with the human seat on autoplay.
#include <regex>

#include "tests/games/trick/two_three_five/flow_fixture.h"
#include "tests/support/log_copy.h"

namespace two_three_five_testing {
namespace {

class WholeMatch : public FlowTest, public testing::WithParamInterface<int> {};

TEST_P(WholeMatch, SixRoundsOfTenTricksWithBalancedTrades) {
    const testing_support::LogCopy log;
    ASSERT_TRUE(PlayMatch(static_cast<std::uint64_t>(GetParam())));
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 1u);
    GameManager* g = Game();
    ScoreCardManager* card = ScoreCard();
    ASSERT_TRUE(g && card);
    EXPECT_EQ(rounds, 6);
    EXPECT_EQ(deals, 6);
    EXPECT_EQ(cardsPlayed, 6 * 30);
    // Totals are the sums of the rows, and the result line names the rules' winner.
    SeatCounts sums{};
    for (const SeatCounts& row : g->_roundIPlayerJScoreCount)
        for (std::size_t s = 0; s < 3; ++s) sums[s] += row[s];
    EXPECT_EQ(card->_playerITotalScoreCount, sums);
    const int winner = GetGameWinner(sums);
    const std::string expected = engine::Cat(
        "game=TwoThreeFive match=1 winner=", winner < 0 ? "draw" : engine::Cat("seat", winner),
        " scores=", sums[0], ",", sums[1], ",", sums[2]);
    EXPECT_NE(results[0].find(expected), std::string::npos) << results[0];
    // Six rows, the content grown by each, and the final buttons.
    EXPECT_EQ(card->rowCount(), 6);
    EXPECT_FLOAT_EQ(card->mContentTrans->sizeDelta.y, 6 * (84.0f + 8.0f));
    EXPECT_TRUE(card->isGameOverShown());
    EXPECT_FALSE(card->mNextRoundButtonGo->activeSelf());
    EXPECT_TRUE(card->mPlayAgainButtonGo->activeSelf());
    EXPECT_TRUE(card->mLobbyButtonGo->activeSelf());
    for (int s = 0; s < 3; ++s) {
        const PlayerAndAI* seat = g->Seat(s);
        EXPECT_LE(seat->answersGiven(), seat->requestsMade());
        EXPECT_GE(seat->answersGiven(), seat->requestsMade() - 1);
    }
    EXPECT_EQ(engine::Log::ErrorCount(), 0);

    // The log tells the way each bot play went. Last to a trick of one suit, a bot that cannot
    // beat its best card tries the led suit, then the trumps, and else plays any card.
    const std::vector<std::string> lines = log.Lines();
    const std::regex canBeat(R"(__AI [12] Can player beat \d+\? (True|False))");
    int sent = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.find(" Sending card = ") != std::string::npos) ++sent;
        const std::string next = i + 1 < lines.size() ? lines[i + 1] : std::string();
        if (line.find(" Can player beat ") != std::string::npos) {
            EXPECT_TRUE(std::regex_match(line, canBeat)) << line;
            if (line.ends_with("? False")) {
                EXPECT_TRUE(next.ends_with(" Can play target suit? ")) << next;
            }
        }
        if (line.ends_with(" Can play trump suit? ")) {
            EXPECT_TRUE(next.ends_with(" Play any")) << next;
        }
    }
    EXPECT_EQ(sent, botCardsPlayed);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeMatch, testing::Range(1, 3));

// Two rounds, so the second round's trades come from the first's counts.
TEST_F(FlowTest, SameSeedSameLog) {
    ExpectSameSeedSameLog([this] {
        rounds = 0;
        tricks = 0;
        if (!StartMatch(kSceneName, 7)) return false;
        return PlayUntil([this] { return rounds >= 2; }, 200000);
    });
}

}  // namespace
}  // namespace two_three_five_testing
