// Seeded whole matches through the table scene with the human seat on autoplay.
#include "tests/games/trick/twenty_nine/flow_fixture.h"

namespace twenty_nine_testing {
namespace {

class WholeMatch : public FlowTest, public testing::WithParamInterface<int> {};

TEST_P(WholeMatch, EndsWithItsResultAndKeepsTheRecordSound) {
    ASSERT_TRUE(PlayMatch(static_cast<std::uint64_t>(GetParam())));
    ExpectRequestsAnswered();
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0].find("game=TwentyNine match=1 winner=team"), std::string::npos);
    const GameData& d = Game()->gameData;
    EXPECT_TRUE(std::abs(d.clientTeamData.gameScoreCount) == 6 ||
                std::abs(d.opponentTeamData.gameScoreCount) == 6);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    // A finished match leaves no saved match.
    EXPECT_EQ(engine::Prefs::GetString(kSaveDataKey), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeMatch, testing::Range(1, 21));

TEST_F(FlowTest, SameSeedSameLog) {
    ExpectSameSeedSameLog([this] {
        engine::Prefs::DeleteKey(kSaveDataKey);
        engine::Prefs::DeleteKey("awhdiuwadhwai7ydwidyaiudwaiudawi8dyawi8d");
        ResetAutoplayMatchCount();
        return PlayMatch(7);
    });
}

TEST_F(FlowTest, MatchesFollowOneAnother) {
    ASSERT_TRUE(StartMatch(kSceneName, 3));
    ASSERT_TRUE(PlayUntil([] { return AutoplayMatchCount() >= 2; }, 800000));
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_NE(results[1].find("match=2"), std::string::npos);
}

}  // namespace
}  // namespace twenty_nine_testing
