// Seeded whole matches through the Poker scene with the human seat on autoplay, checked at
// every step.
#include "games/betting/poker/ai.h"
#include "games/betting/poker/client_ui_manager.h"
#include "games/betting/poker/player.h"
#include "shell/services/ad_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/scene_handler.h"
#include "tests/games/betting/poker/poker_match_fixture.h"
#include "tests/support/log_copy.h"

namespace poker_testing {
namespace {

TEST_F(PokerMatch, SeededMatchesKeepEveryChipAndCard) {
    for (std::uint64_t seed : {1u, 2u}) {
        Restart();
        ended = 0;
        const testing_support::LogCopy log;
        ASSERT_TRUE(PlayMatches(seed, 3)) << "seed " << seed;
        const auto results = MatchResults();
        ASSERT_EQ(results.size(), 3u);
        for (std::size_t i = 0; i < results.size(); ++i) {
            EXPECT_EQ(
                results[i].rfind(
                    "__MatchResult: game=Poker match=" + std::to_string(i + 1) + " winner=", 0),
                0u)
                << results[i];
        }
        EXPECT_EQ(engine::Log::ErrorCount(), 0) << "seed " << seed;
        EXPECT_GT(checks, 1000);
        // The log tells the way the hands went: the ranks' offsets once as the table opens;
        // each match opens its first pot with every seat, all of whom had chips, and lists the
        // seats owing their first payment with the one big blind among them; every amount to
        // call is worked out aloud.
        const int seats = static_cast<int>(Game()->mAllPlayerScripts.size());
        EXPECT_EQ(log.CountStarting("__CardEvaluator: HandRankIValue i = "), kHandRankCount);
        EXPECT_EQ(log.CountStarting("__OnMatchInit: playerIndex = "), 3 * seats);
        EXPECT_EQ(log.Count(", isPlayerBigBlind = True"), 3);
        EXPECT_GE(log.CountStarting("__CreateNewPot: Add Player "), 3 * seats);
        EXPECT_EQ(log.CountStarting("__GetBettingChipAmount: playerIndex = "),
                  log.CountStarting("__GetBettingChipAmount: stack = "));
        EXPECT_GT(log.CountStarting("__GetBettingChipAmount: playerIndex = "), 0);
    }
}

// Estimates held back arrive while the seats already wait on their answer timers (frames run in
// real time, as in a window): each turn is still answered once, and results for a finished hand
// are dropped.
TEST_F(PokerMatch, LateEstimatesNeverAnswerATurnTwice) {
    HeldExecutor held(45);
    CardStrength::SetExecutor(&held);
    // As in a window: frames go on without waiting for the workers.
    rt->realTime = true;
    ASSERT_TRUE(PlayMatches(4, 2, 60000, [&held] { held.Step(); }));
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    int scheduled = 0, answered = Game()->mGameLoop->turnsAnswered();
    for (const PlayerAndAI* p : Game()->mAllPlayerScripts) {
        if (const auto* ai = dynamic_cast<const AI*>(p)) scheduled += ai->answersScheduled();
    }
    EXPECT_GT(answered, 0);
    EXPECT_LE(scheduled, answered + 1) << "one answer scheduled per bot turn";
}

TEST_F(PokerMatch, SameSeedSameLog) {
    ExpectSameSeedSameLog([this] { return PlayMatches(6, 1); });
}

// Leaving in the middle of a deal, a bot's wait or an estimate leaves nothing behind.
TEST_F(PokerMatch, LeavingMidHandLeavesNothingBehind) {
    for (double leaveAt : {5.0, 9.0, 17.0}) {
        Restart();
        ASSERT_TRUE(StartMatch(kSceneName, 8));
        Advance(leaveAt);
        ASSERT_NE(Game(), nullptr);
        Commons::SceneHandler::mInstance->LoadLobbyScene();
        Advance(8);
        EXPECT_EQ(Game(), nullptr) << "left at " << leaveAt;
        EXPECT_EQ(engine::Log::ErrorCount(), 0) << "left at " << leaveAt;
    }
    // And replaying: the table reloads mid-hand and plays on.
    Restart();
    ASSERT_TRUE(StartMatch(kSceneName, 9));
    Advance(12);
    Commons::SceneHandler::mInstance->ReloadCurrentScene();
    Advance(3);
    ended = 0;
    ASSERT_TRUE(PlayUntil([&] { return Game() && Game()->matchesEnded() >= 1; }, 60000,
                          [&] { CheckInvariants(); }));
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// The human out of chips sees the refill panel; the next hand waits for it.
TEST_F(PokerMatch, BrokeHumanGetsTheRefillPanelBeforeTheNextHand) {
    bool pressedRefill = false;
    PlaySeat0([&] {
        ClientUIManager* ui = ClientUIManager::Instance.get();
        if (ui && ui->IsRefillPanelOpen()) {
            pressedRefill = true;
            return;  // left open: the test presses later
        }
        static_cast<Player*>(Game()->Seat(0))->PlayForHuman();
    });
    ASSERT_TRUE(StartMatch(kSceneName, 3));
    // Between two hands (the cards are being gathered) the human's chips go to a bot, as a lost
    // hand would leave them.
    ASSERT_TRUE(PlayUntil([&] { return Game()->matchesEnded() >= 1; }, 80000));
    PlayerAndAI* human = Game()->Seat(0);
    const int chips = human->Chips();
    human->mPlayerChipManager->SetChipAmount(0, true);
    Game()->Seat(1)->mPlayerChipManager->SetChipAmount(Game()->Seat(1)->Chips() + chips, true);
    ASSERT_TRUE(PlayUntil([&] { return pressedRefill; }, 80000));
    const int matches = Game()->matchCount();
    Advance(10);
    EXPECT_EQ(Game()->matchCount(), matches) << "no hand starts while the panel is open";
    ClientUIManager::Instance->OnWatchAdForCoinsButtonClick(true);
    // The rewarded advert is watched to its end before it is closed.
    Advance(40);
    ASSERT_TRUE(PlayUntil([&] { return Game()->matchCount() > matches; }, 20000));
    EXPECT_EQ(human->mPlayerChipManager->refills(), 1);
}

// A refill advert closed before its reward, or one that fails to show, brings the panel back
// with the hand waiting on it; a watched one refills and the hand starts.
TEST_F(PokerMatch, ARefillAdvertEndedWithoutItsRewardBringsThePanelBack) {
    bool panel = false;
    PlaySeat0([&] {
        ClientUIManager* ui = ClientUIManager::Instance.get();
        if (ui && ui->IsRefillPanelOpen()) {
            panel = true;
            return;
        }
        static_cast<Player*>(Game()->Seat(0))->PlayForHuman();
    });
    ASSERT_TRUE(StartMatch(kSceneName, 3));
    ASSERT_TRUE(PlayUntil([&] { return Game()->matchesEnded() >= 1; }, 80000));
    PlayerAndAI* human = Game()->Seat(0);
    Game()->Seat(1)->mPlayerChipManager->SetChipAmount(Game()->Seat(1)->Chips() + human->Chips(),
                                                       true);
    human->mPlayerChipManager->SetChipAmount(0, true);
    ASSERT_TRUE(PlayUntil([&] { return panel; }, 80000));
    const int matches = Game()->matchCount();
    Commons::AdManager* ads = Commons::AdManager::Instance.get();
    auto advert = [ads] { return ads->service()->showing(); };
    ClientUIManager* ui = ClientUIManager::Instance.get();

    ASSERT_TRUE(rt->RunUntil([ads] { return ads->CanShowRewardedAd(); }, 60));
    ui->OnWatchAdForCoinsButtonClick(true);
    ASSERT_TRUE(rt->RunUntil([&] { return advert() != nullptr; }, 5));
    advert()->Close();
    ASSERT_TRUE(rt->RunUntil([ui] { return ui->IsRefillPanelOpen(); }, 5))
        << "the table is never left with no panel and no hand";
    ASSERT_TRUE(rt->RunUntil([ads] { return ads->CanShowRewardedAd(); }, 60));
    ads->service()->settings().rewarded.showFails = true;
    ui->OnWatchAdForCoinsButtonClick(true);
    ASSERT_TRUE(rt->RunUntil([ui] { return ui->IsRefillPanelOpen(); }, 5)) << "failed to show";
    ads->service()->settings().rewarded.showFails = false;
    EXPECT_EQ(Game()->matchCount(), matches);
    EXPECT_EQ(human->Chips(), 0);

    ASSERT_TRUE(rt->RunUntil([ads] { return ads->CanShowRewardedAd(); }, 60));
    ui->OnWatchAdForCoinsButtonClick(true);
    ASSERT_TRUE(rt->RunUntil([&] { return advert() != nullptr && advert()->earned(); }, 30));
    advert()->Close();
    ASSERT_TRUE(PlayUntil([&] { return Game()->matchCount() > matches; }, 20000));
    EXPECT_EQ(human->mPlayerChipManager->refills(), 1);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// A Check button taken off the table: each check autoplay makes logs the error line, is made
// by the handler instead, and the hand plays on to its end.
TEST_F(PokerMatch, ACheckButtonThatIsNotThereLogsTheErrorAndTheHandPlaysOn) {
    ASSERT_TRUE(StartMatch(kSceneName, 1));
    ASSERT_TRUE(PlayUntil(
        [] {
            if (ClientUIManager* ui = ClientUIManager::Instance.get()) {
                if (engine::Button* check = ui->mCheckButton.get())
                    check->gameObject().SetActive(false);
            }
            return Game() && Game()->matchesEnded() >= 1;
        },
        60000));
    const int failures = Commons::AutoplaySeat::Instance->failures();
    EXPECT_GT(failures, 0);
    EXPECT_EQ(engine::Log::ErrorCount(), failures);
    EXPECT_TRUE(engine::Log::Contains("autoplay: Poker: turn: check: CheckButton is not active"));
}

// A long session stays as light as the first hand: as the eleventh hand starts, no more scene
// objects and tweens are alive than as the second did.
TEST_F(PokerMatch, TenHandsLeaveNoMoreObjectsOrTweensThanOne) {
    ASSERT_TRUE(StartMatch(kSceneName, 5));
    testing_support::LiveCounts afterOne, afterTen;
    ASSERT_TRUE(LiveAt(
        []() -> std::optional<int> {
            if (!Game()) return std::nullopt;
            return Game()->matchCount();
        },
        2, 11, 800000, afterOne, afterTen));
    EXPECT_EQ(afterTen, afterOne);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace poker_testing
