// Seeded whole matches of five rounds through the table scene with the human seat on autoplay.
#include <numeric>

#include "tests/games/shedding/satte_pe_satta/flow_fixture.h"
#include "tests/support/text_match.h"

namespace satte_testing {
namespace {

class WholeMatch : public FlowTest, public testing::WithParamInterface<std::uint64_t> {};

TEST_P(WholeMatch, FiveRoundsEveryPlayLegalAndTheTotalsAddUp) {
    int boardTotal = 0;
    // Each round's remaining values, added up as the rounds end.
    GameManager::onRoundOver = [this, &boardTotal](GameManager& g) {
        CheckRoundOver(g);
        for (int s = 0; s < kSeatCount; ++s) boardTotal += g.Seat(s)->GetTotalCardValue();
    };
    ASSERT_TRUE(PlayMatch(GetParam()));
    EXPECT_EQ(deals, 5);
    EXPECT_EQ(roundsOver, 5);
    EXPECT_EQ(openings, 5) << "the seven of hearts opened every round";
    EXPECT_GT(plays, 5 * 13);
    EXPECT_GT(passes, 0);
    // Every bot turn, laid or passed, may bring an emoji over that bot.
    EXPECT_EQ(engine::Log::Count("__ShowEmoji: maxPercentage 40"), botAnswers);
    const SeatTotals& totals = Board()->totals();
    EXPECT_EQ(std::accumulate(totals.begin(), totals.end(), 0), boardTotal);
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(testing_support::MatchesWhole(
        results[0],
        R"(__MatchResult: game=SattePeSatta match=1 winner=seat[0-3] scores=\d+,\d+,\d+,\d+)"))
        << results[0];
    EXPECT_NE(results[0].find(engine::Cat("winner=seat", RankSeats(totals)[0])), std::string::npos);
    for (int s = 0; s < kSeatCount; ++s) {
        const PlayerAndAI* seat = Game()->Seat(s);
        EXPECT_EQ(seat->answersGiven(), seat->requestsMade()) << "seat " << s;
        EXPECT_EQ(seat->mTotalScoreCountText->text,
                  std::to_string(totals[static_cast<std::size_t>(s)]));
    }
    // The board shows the seats from the lowest total, the hook ran once, the human played
    // through the table's own controls.
    const std::array<int, kSeatCount> ranking = RankSeats(totals);
    for (int r = 0; r < kSeatCount; ++r) {
        const int seat = ranking[static_cast<std::size_t>(r)];
        EXPECT_EQ(Board()->mRankIScoreCountText[static_cast<std::size_t>(r)]->text,
                  std::to_string(totals[static_cast<std::size_t>(seat)]));
        EXPECT_EQ(Board()->mRankIPlayerProfiles[static_cast<std::size_t>(r)]->GetPlayerName(),
                  Game()->Seat(seat)->mPlayerProfile->GetPlayerName());
    }
    EXPECT_FALSE(Board()->mNextRoundButtonGo->activeSelf());
    EXPECT_TRUE(Board()->mPlayAgainButtonGo->activeSelf());
    EXPECT_TRUE(Board()->mLobbyButtonGo->activeSelf());
    EXPECT_EQ(Board()->gameOverCalls(), 1);
    EXPECT_GT(Commons::AutoplaySeat::Instance->answered(), 0);
    EXPECT_EQ(Commons::AutoplaySeat::Instance->failures(), 0);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeMatch, testing::Values(1, 2));

TEST_F(FlowTest, SameSeedSameLog) {
    ExpectSameSeedSameLog([this] {
        ForgetCounts();
        ResetMatchCount();
        if (!StartMatch(kSceneName, 3)) return false;
        return PlayUntil([] { return Game() && Game()->roundCount() >= 2; }, 300000);
    });
}

}  // namespace
}  // namespace satte_testing
