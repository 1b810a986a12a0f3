// The stored balance, the bet limit and the refill panel through the table scene.
#include "tests/games/betting/blackjack/flow_fixture.h"

#include "engine/log.h"
#include "platform/ad_service.h"
#include "shell/services/ad_manager.h"
#include "shell/services/scene_handler.h"
#include "tests/support/stored_rows.h"

namespace blackjack_testing {
namespace {

constexpr const char* kKey = ClientChipManager::ClientChipCountStoreKey;

bool LoggedContaining(const std::string& part) {
    for (const engine::LogLine& line : engine::Log::Lines()) {
        if (line.text.find(part) != std::string::npos) return true;
    }
    return false;
}

// The stored balance is read as the 64-bit number it was written as; a value that is no
// balance is kept aside exactly as stored, with one error line.
TEST_F(FlowTest, StoredBalanceIsReadWholeAndBadValuesAreKeptAside) {
    testing_support::CheckStoredCountCases(*rt, kKey, ClientChipManager::ClientChipAmount,
                                           ClientChipManager::MaxClientChipAmount,
                                           [] { return ClientChipManager::LoadStoredBalance(); });
}

// Credits stop at the largest balance, so what the table stores always reads back.
TEST_F(FlowTest, CreditsStopAtTheLargestBalance) {
    engine::Prefs::SetInt64(kKey, ClientChipManager::MaxClientChipAmount - 10);
    ASSERT_TRUE(Open(3, false));
    ASSERT_TRUE(WaitBet());
    Chips_()->AddChipAmount(1000);
    EXPECT_EQ(Balance(), ClientChipManager::MaxClientChipAmount);
    engine::Log::ClearLines();
    EXPECT_EQ(ClientChipManager::LoadStoredBalance(), ClientChipManager::MaxClientChipAmount);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(FlowTest, ABetNeverExceedsTheBalance) {
    engine::Prefs::SetInt64(kKey, 300);
    ASSERT_TRUE(Open(3, false));
    ASSERT_TRUE(WaitBet());
    Bet()->OnChipBetButtonClick(1);
    Bet()->OnChipBetButtonClick(4);
    Bet()->OnChipBetButtonClick(4);
    EXPECT_EQ(Bet()->TotalBet(), 300);
    Game()->mNextCards = {S(10), S(5), S(7), H(5), H(10)};
    Bet()->OnDealButtonClick();
    ASSERT_TRUE(WaitTurn());
    EXPECT_EQ(Balance(), 0);
    // Nothing left to double or split with, but a refill would cover it: both are offered, and
    // the double first asks for the refill.
    EXPECT_TRUE(Bar()->Offered().doubleDown);
    Press(PlayerTurn::DOUBLE);
    ASSERT_TRUE(WaitRefillPanel());
    Commons::AdManager::Instance = nullptr;  // no rewarded advert: the refill comes at once
    Seat()->OnWatchAdForCoinsButtonClick(true);
    ASSERT_TRUE(WaitRounds(1));
    EXPECT_EQ(settled[0].bet, 600);
    // Refilled to 5,000, the 300 taken, and 1,200 paid for 20 against 17.
    EXPECT_EQ(Balance(), 5000 - 300 + 1200);
}

TEST_F(FlowTest, ADoubleThatNoRefillCoversIsNotOffered) {
    engine::Prefs::SetInt64(kKey, 12000);
    ASSERT_TRUE(Open(3, false));
    ASSERT_TRUE(WaitBet());
    for (int i = 0; i < 7; ++i) Bet()->OnChipBetButtonClick(4);
    Game()->mNextCards = {S(10), S(5), S(7), H(5)};
    Bet()->OnDealButtonClick();
    ASSERT_TRUE(WaitTurn());
    EXPECT_EQ(Balance(), 5000);
    EXPECT_FALSE(Bar()->Offered().doubleDown);
    EXPECT_FALSE(Bar()->Offered().split);
    Bar()->OnTurnButtonClick(static_cast<int>(PlayerTurn::DOUBLE));
    EXPECT_TRUE(Bar()->IsTakingInput());
}

TEST_F(FlowTest, ShortOfTheFirstChipTheRefillPanelOpensAndDecliningLeaves) {
    engine::Prefs::SetInt64(kKey, 40);
    ASSERT_TRUE(Open(3, false));
    ASSERT_TRUE(WaitRefillPanel());
    EXPECT_FALSE(Bet()->IsTakingInput());
    Seat()->OnWatchAdForCoinsButtonClick(false);
    ASSERT_TRUE(PlayUntil([] { return Commons::IsSceneOpen(Commons::LobbySceneName); }, 5000));
    EXPECT_EQ(engine::Prefs::GetInt64(kKey), 40);
}

TEST_F(FlowTest, ARefillTopsUpToFiveThousandWithoutRaisingPast) {
    engine::Prefs::SetInt64(kKey, 40);
    ASSERT_TRUE(Open(3, false));
    ASSERT_TRUE(WaitRefillPanel());
    Commons::AdManager::Instance = nullptr;
    Seat()->OnWatchAdForCoinsButtonClick(true);
    EXPECT_EQ(Balance(), 5000);
    EXPECT_EQ(Chips_()->RefilledChips(), 4960);
    ASSERT_TRUE(WaitBet());
    // A refill never lowers a balance.
    engine::Prefs::SetInt64(kKey, 1200);
    Chips_()->Awake();
    Chips_()->RestoreChipAmount();
    EXPECT_EQ(Balance(), 5000);
    engine::Prefs::SetInt64(kKey, 9000);
    Chips_()->Awake();
    Chips_()->RestoreChipAmount();
    EXPECT_EQ(Balance(), 9000);
}

TEST_F(FlowTest, ARewardedAdvertClosedWithoutItsRewardBringsThePanelBack) {
    engine::Prefs::SetInt64(kKey, 40);
    ASSERT_TRUE(Open(3, false));
    ASSERT_TRUE(Until([] {
        Commons::AdManager* ads = Commons::AdManager::Instance.get();
        return Seat()->IsRefillPanelOpen() && ads && ads->CanShowRewardedAd();
    }));
    Seat()->OnWatchAdForCoinsButtonClick(true);
    platform::AdService* service = Commons::AdManager::Instance->service();
    ASSERT_TRUE(service->showing());
    EXPECT_FALSE(Seat()->IsRefillPanelOpen());
    // The player closes it at once, before the reward.
    service->showing()->Close();
    ASSERT_TRUE(Until([] { return Seat()->IsRefillPanelOpen(); }, 600));
    EXPECT_EQ(Balance(), 40);
    EXPECT_EQ(Seat()->RefillPanelOpenings(), 2);

    // Watched to its reward this time: the refill comes when it closes.
    ASSERT_TRUE(Until([] { return Commons::AdManager::Instance->CanShowRewardedAd(); }));
    Seat()->OnWatchAdForCoinsButtonClick(true);
    ASSERT_TRUE(service->showing());
    for (int i = 0; i < 6000 && !service->showing()->earned(); ++i) {
        rt->FrameMicros(engine::ToMicros(1.0 / 60));
    }
    ASSERT_TRUE(service->showing()->earned());
    EXPECT_EQ(Balance(), 40);
    service->showing()->Close();
    ASSERT_TRUE(WaitBet());
    EXPECT_EQ(Balance(), 5000);
}

TEST_F(FlowTest, AutoplayWatchesTheRewardedAdvertToItsRewardAndPlaysOn) {
    engine::Prefs::SetInt64(kKey, 40);
    ASSERT_TRUE(Open(3, true));
    // Frames as the program runs them, no advert closed for the seat.
    for (int i = 0; i < 60 * 90 && Game()->RoundsPlayed() < 1; ++i) {
        rt->FrameMicros(engine::ToMicros(1.0 / 60));
    }
    EXPECT_EQ(Game()->RoundsPlayed(), 1);
    EXPECT_EQ(Chips_()->RefilledChips(), 4960);
    EXPECT_TRUE(LoggedContaining("Give Reward"));
}

TEST_F(FlowTest, LeavingOrReplayingMidRoundLeavesNothingBehind) {
    ASSERT_TRUE(Open(4, true));
    // In the middle of the deal: the player holds one card.
    ASSERT_TRUE(
        Until([] { return Game() && Game()->mClientCardsHolderManager->Cards.size() == 1; }));
    Commons::SceneHandler::mInstance->ReloadCurrentScene();
    ASSERT_TRUE(PlayUntil(
        [] { return Game() && Game()->RoundsPlayed() == 0 && Bet() && Bet()->IsTakingInput(); },
        20000));
    // During a banner this time, then to the lobby.
    ASSERT_TRUE(Until(
        [] { return Game() && Game()->mMatchEndDeclarationHolderCg->gameObject().activeSelf(); }));
    Commons::SceneHandler::mInstance->LoadLobbyScene();
    ASSERT_TRUE(PlayUntil([] { return Commons::IsSceneOpen(Commons::LobbySceneName); }, 20000));
    for (int i = 0; i < 600; ++i) rt->FrameMicros(engine::ToMicros(1.0 / 60));
    EXPECT_FALSE(Game());
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    // The rounds that ended were logged once each.
    EXPECT_EQ(static_cast<int>(MatchResults().size()), AutoplayRoundCount());
}

}  // namespace
}  // namespace blackjack_testing
