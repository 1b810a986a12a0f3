// Seeded whole matches through the table scene with the human seat on autoplay.
#include "engine/random.h"
#include "games/trick/twenty_nine/resume_gameplay_manager.h"
#include "shell/services/game_registration.h"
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
    // Both matches posed near their end: the second one's table finds the record when it opens.
    engine::Prefs::SetString(kSaveDataKey, NearTheEnd(2));
    ASSERT_TRUE(StartMatch(kSceneName, 3));
    Commons::SetBeforeTableHook([](const std::string&) {
        engine::Random::Seed(3);
        if (AutoplayMatchCount() == 1) engine::Prefs::SetString(kSaveDataKey, NearTheEnd(1));
    });
    ASSERT_TRUE(PlayUntil([] { return AutoplayMatchCount() >= 2; }, 800000));
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_NE(results[1].find("match=2"), std::string::npos);
}

}  // namespace
}  // namespace twenty_nine_testing

namespace twenty_nine_testing {
namespace {

// Matches leave nothing behind: when the fifth table opens, as many scene objects live and as
// many tweens run as when the second one did. Each match is posed a round from its end. (Ten
// matches take 45 s under the sanitizers; four keep the test inside its time.)
TEST_F(FlowTest, MatchesLeaveNoObjectsOrTweensBehind) {
    engine::Prefs::SetString(kSaveDataKey, NearTheEnd(2, 5));
    Commons::SetBeforeTableHook([](const std::string&) {
        engine::Random::Seed(6);
        engine::Prefs::SetString(kSaveDataKey, NearTheEnd(AutoplayMatchCount() % 4, 5));
    });
    Commons::AutoplaySeat::SetOn(true);
    ASSERT_TRUE(OpenScene(kSceneName));
    struct Counts {
        int objects = 0;
        int tweens = 0;
    };
    // The counts on the first frame a new table shows its resume panel after `matches` ended.
    auto countsAfter = [this](int matches) {
        Counts c;
        EXPECT_TRUE(PlayUntil([matches] { return AutoplayMatchCount() >= matches; }, 400000));
        EXPECT_TRUE(PlayUntil(
            [] {
                GameManager* g = Game();
                return g && g->resumeGameplayManager && g->resumeGameplayManager->isGameResuming;
            },
            100000));
        c.objects = engine::SceneObject::LiveCount();
        c.tweens = rt->tweens().Count();
        return c;
    };
    const Counts one = countsAfter(1);
    const Counts ten = countsAfter(4);
    EXPECT_EQ(ten.objects, one.objects);
    EXPECT_EQ(ten.tweens, one.tweens);
}

}  // namespace
}  // namespace twenty_nine_testing
