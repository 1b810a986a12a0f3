// Leaving the table or playing it again at any moment of a match (the shuffle, the deal, a
// bot's wait, a side show, the wait before the next match) leaves nothing behind: no stray
// callback, no error, one scene change.
#include "games/betting/teen_patti/player.h"
#include "shell/lobby/direct_start.h"
#include "shell/services/scene_handler.h"
#include "tests/games/betting/teen_patti/flow_fixture.h"

namespace teen_patti_testing {
namespace {

struct Moment {
    const char* name;
    std::function<bool()> reached;
};

class LeaveTest : public FlowTest, public testing::WithParamInterface<int> {
protected:
    static std::vector<Moment> Moments() {
        return {
            {"shuffle", [] { return Game() && Game()->matchCount() == 1; }},
            {"deal",
             [] {
                 return Game() && !Game()->mPlayer->mDistributedCards.empty() &&
                        !Game()->isPlaying();
             }},
            {"bot's wait",
             [] {
                 return Game() && Game()->isPlaying() && Game()->mGameLoop->currentPlayer() &&
                        Game()->mGameLoop->currentPlayer()->mPlayerIndex != 0;
             }},
            {"side show", [] { return Game() && Game()->mGameLoop->isSideShowRunning(); }},
            {"before the next match", [] { return Game() && Game()->mIsGameOver; }},
        };
    }
};

TEST_P(LeaveTest, LeavingOrPlayingAgainAtAnyMomentLeavesNothingBehind) {
    const Moment moment = Moments()[static_cast<std::size_t>(GetParam() / 2)];
    const bool replay = GetParam() % 2 == 1;
    SCOPED_TRACE(std::string(moment.name) + (replay ? ", play again" : ", leave"));
    ASSERT_TRUE(StartMatch(kSceneName, 3));
    // The side show needs the human to ask for one: he does whenever he may.
    PlaySeat0([] {
        GameManager* g = Game();
        if (!g) return;
        ClientUIManager* ui = g->mClientUIManager;
        if (ui->isRefillPanelOpen()) return ui->OnWatchAdForCoinsButtonClick(true);
        if (!g->mPlayer->HasTurn()) return;
        if (!g->mPlayer->mAreCardsSeen) ui->OnShowCardsButtonClick();
        if (ui->IsSideShowButtonAvailable()) return ui->OnSideShowButtonClick();
        if (g->IsShowCallable()) return ui->OnShowButtonClick();
        ui->OnCallButtonClick();
    });
    ASSERT_TRUE(PlayUntil(moment.reached, 200000));
    const std::size_t resultsBefore = MatchResults().size();
    Commons::SceneHandler* scenes = Commons::SceneHandler::mInstance.get();
    ASSERT_NE(scenes, nullptr);
    const int changesBefore = engine::Log::Count("__LoadSceneRoutine: oldSceneName");
    if (replay) {
        scenes->ReloadCurrentScene();
    } else {
        scenes->LoadLobbyScene();
    }
    const std::string target = replay ? kSceneName : "LobbyScene";
    rt->RunUntil([&target] { return Commons::IsSceneOpen(target); }, 10);
    ASSERT_TRUE(Commons::IsSceneOpen(target));
    rt->AdvanceBy(replay ? 1.0 : 12.0, 1.0 / 30);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    EXPECT_LE(engine::Log::Count("__LoadSceneRoutine: oldSceneName") - changesBefore, 1);
    if (replay) {
        // The new table starts its own first match; the old one's timers are gone.
        ASSERT_NE(Game(), nullptr);
        EXPECT_EQ(Game()->matchCount(), 1);
    } else {
        EXPECT_EQ(Game(), nullptr);
        EXPECT_EQ(MatchResults().size(), resultsBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, LeaveTest, testing::Range(0, 10));

}  // namespace
}  // namespace teen_patti_testing
