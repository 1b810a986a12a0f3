// Seeded whole matches through the table scene with the human seat on autoplay.
#include "shell/lobby/direct_start.h"
#include "shell/services/scene_handler.h"
#include "tests/games/betting/teen_patti/flow_fixture.h"

#include "shell/services/autoplay.h"
#include "tests/support/log_copy.h"

namespace teen_patti_testing {
namespace {

class WholeMatch : public FlowTest, public testing::WithParamInterface<int> {};

TEST_P(WholeMatch, MatchesFollowOneAnotherAndKeepTheChipsSound) {
    const int balanceBefore = ClientChipManager::ClientChipAmount;
    const testing_support::LogCopy log;
    ASSERT_TRUE(PlayMatches(static_cast<std::uint64_t>(GetParam()), 3));
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 3u);
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_NE(results[i].find("game=TeenPatti match=" + std::to_string(i + 1) + " winner=seat"),
                  std::string::npos)
            << results[i];
        const std::vector<double> scores = Scores(results[i]);
        const int seats = static_cast<int>(Game()->mCurrGameAllPlayers.size());
        EXPECT_EQ(static_cast<int>(scores.size()), seats);
        EXPECT_EQ(std::accumulate(scores.begin(), scores.end(), 0.0), 0.0) << results[i];
    }
    // The human's balance moved by his payments and won pots, never by the entry chips: his
    // score plus his entry chips, match by match.
    double expected = balanceBefore;
    for (const std::string& line : results)
        expected += Scores(line)[0] + Game()->mGameChipManager->boot();
    EXPECT_EQ(Game()->mClientChipManager->GetChipAmount(), static_cast<int>(expected));
    EXPECT_GT(checks, 100);
    // Every seat answered each request once: no late or second answer reached the loop.
    EXPECT_FALSE(engine::Log::Contains("a stale move was dropped"));
    // The shell logs the first match's start as the table opens; each further match logs its own.
    EXPECT_EQ(engine::Log::Count("__LogEvent: TeenPattiGameStart"), 3);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    // The log tells the kind found for each hand: every dealt hand and every winner's banner
    // looks its number up, bound by bound until one holds it.
    const std::vector<std::string> lines = log.Lines();
    int kinds = 0, dealt = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with("__SetCards: player ")) ++dealt;
        if (!lines[i].starts_with("__GetHandRankOfEval: eval = ")) continue;
        ++kinds;
        ASSERT_LT(i + 1, lines.size());
        EXPECT_TRUE(lines[i + 1].starts_with("__GetHandRankOfEval: lower = ")) << lines[i + 1];
    }
    EXPECT_GE(kinds, dealt + 3);
    EXPECT_GT(log.CountStarting("__UpdateCallButtonUI: "), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeMatch, testing::Range(1, 6));

TEST_F(FlowTest, SameSeedSameLog) {
    ExpectSameSeedSameLog([this] {
        engine::Prefs::DeleteKey(ClientChipManager::ClientChipCountStoreKey);
        return PlayMatches(5, 2);
    });
}

}  // namespace
}  // namespace teen_patti_testing

namespace teen_patti_testing {
namespace {

// Short of the boot at the start: the refill panel opens, autoplay accepts, and the table is
// refilled and plays.
TEST_F(FlowTest, AShortBalanceIsRefilledAndTheMatchIsPlayed) {
    engine::Prefs::SetInt(ClientChipManager::ClientChipCountStoreKey, 10);
    ASSERT_TRUE(PlayMatches(8, 1));
    // 50,000 less his payments, plus the pot if he won it.
    EXPECT_GT(engine::Prefs::GetInt(ClientChipManager::ClientChipCountStoreKey), 10);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// Short of the boot, the seat declines the refill: the table is left for the lobby, from where
// the run goes back to it by its tile; offered the refill again, the seat takes it and plays.
TEST_F(FlowTest, ADeclinedRefillLeavesForTheLobbyAndTheRunComesBack) {
    engine::Prefs::SetInt(ClientChipManager::ClientChipCountStoreKey, 10);
    Commons::AutoplaySeat::SetExploring(1);
    ASSERT_TRUE(StartMatch(kSceneName, 1));
    ASSERT_TRUE(PlayUntil([] { return Commons::IsSceneOpen(Commons::LobbySceneName); }, 100000));
    EXPECT_TRUE(engine::Log::Contains(
        "autoplay: explore refill: decline the advert instead of watch the advert"));
    Commons::AutoplaySeat::SetExploring(0);
    ASSERT_TRUE(PlayUntil([] { return !MatchResults().empty(); }, 200000));
    EXPECT_EQ(engine::Log::Count("autoplay: press GameButton Teen Patti"), 1);
    EXPECT_GT(engine::Prefs::GetInt(ClientChipManager::ClientChipCountStoreKey), 10);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace teen_patti_testing

namespace teen_patti_testing {
namespace {

// A Call button that cannot be pressed: each call autoplay makes logs the error line, is made by
// the handler instead, and the match plays on to its end.
TEST_F(FlowTest, ACallButtonThatCannotBePressedLogsTheErrorAndTheMatchPlaysOn) {
    ASSERT_TRUE(StartMatch(kSceneName, 3));
    ASSERT_TRUE(PlayUntil(
        [] {
            if (GameManager* g = Game()) {
                if (engine::Button* call = g->mClientUIManager->mCallButton.get())
                    call->interactable = false;
            }
            return !MatchResults().empty();
        },
        200000));
    const int failures = Commons::AutoplaySeat::Instance->failures();
    EXPECT_GT(failures, 0);
    EXPECT_EQ(engine::Log::ErrorCount(), failures);
    EXPECT_TRUE(engine::Log::Contains("autoplay: TeenPatti: turn: "));
    EXPECT_TRUE(engine::Log::Contains("CallButton is not interactable"));
}

}  // namespace
}  // namespace teen_patti_testing

namespace teen_patti_testing {
namespace {

// A long session stays as light as the first match: as the eleventh match starts, no more
// scene objects and tweens are alive than as the second did.
TEST_F(FlowTest, TenMatchesLeaveNoMoreObjectsOrTweensThanOne) {
    ASSERT_TRUE(StartMatch(kSceneName, 3));
    testing_support::LiveCounts afterOne, afterTen;
    ASSERT_TRUE(LiveAt(
        []() -> std::optional<int> {
            if (!Game()) return std::nullopt;
            return Game()->matchCount();
        },
        2, 11, 400000, afterOne, afterTen));
    EXPECT_EQ(afterTen, afterOne);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace teen_patti_testing
