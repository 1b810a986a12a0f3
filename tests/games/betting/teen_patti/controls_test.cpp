// The human's controls and the refill panel through the real table, the human played by the
// test through the same handlers the buttons call.
#include "games/betting/teen_patti/player.h"
#include "games/betting/teen_patti/table_tweens.h"
#include "platform/ad_service.h"
#include "shell/lobby/direct_start.h"
#include "shell/services/ad_manager.h"
#include "tests/games/betting/teen_patti/flow_fixture.h"

namespace teen_patti_testing {
namespace {

class ControlsTest : public FlowTest {
protected:
    // Opens the table with this stored balance, nobody playing for the human.
    void OpenWithBalance(int chips) {
        // The balance is stored first because the table reads it while opening. Both pointers
        // belong to the open scene and must not be used once it has been left.
        engine::Prefs::SetInt(ClientChipManager::ClientChipCountStoreKey, chips);
        ASSERT_TRUE(OpenScene(kSceneName));
        ASSERT_NE(Game(), nullptr);
        ui = Game()->mClientUIManager;
        player = Game()->mPlayer;
    }
    // Returns false if the time runs out before the condition holds, which is why the tests assert
    // on it.
    bool RunUntil(const std::function<bool()>& done, double seconds = 60) {
        return rt->RunUntil(done, seconds);
    }
    // Null covers a missing manager, a missing service and no advert on screen alike, so a test
    // can poll this before the advert appears.
    static platform::HouseAdvert* Advert() {
        Commons::AdManager* ads = Commons::AdManager::Instance.get();
        return ads && ads->service() ? ads->service()->showing() : nullptr;
    }

    ClientUIManager* ui = nullptr;
    Player* player = nullptr;
};

TEST_F(ControlsTest, AFreshInstallStartsWithFiftyThousand) {
    // With no stored key the table falls back to its starting balance. It is still whole when
    // match 1 begins, as the boot is not taken from him.
    engine::Prefs::DeleteKey(ClientChipManager::ClientChipCountStoreKey);
    ASSERT_TRUE(OpenScene(kSceneName));
    ASSERT_TRUE(RunUntil([] { return Game()->matchCount() == 1; }, 5));
    EXPECT_EQ(Game()->mClientChipManager->GetChipAmount(), 50000);
    EXPECT_EQ(Game()->mClientChipManager->mClientChipAmountText->text, "50000");
}

TEST_F(ControlsTest, SeenAndShortTheCallOffersHisWholeBalanceAndTheRefillPanelOpens) {
    OpenWithBalance(150);
    ASSERT_TRUE(RunUntil([this] { return player->HasTurn(); }));
    ui->OnShowCardsButtonClick();
    // Having seen his cards he owes 2 x 100 = 200 but holds 150, so the call shows 150. The stake
    // is changed behind the controls' back, so OnTurnGet has to run again to work them out.
    Game()->mGameChipManager->mRules._bettingChipAmount = 100;
    ui->OnTurnGet();
    EXPECT_EQ(ui->mCallChipCountText->text, "150");
    EXPECT_NE(ui->mCallPlusBackgroundImage->color, engine::Color::White());
    EXPECT_NE(ui->mCallMinusBackgroundImage->color, engine::Color::White());
    EXPECT_TRUE(ui->isRefillPanelOpen());
    // A refill (no advert can show) changes only the balance; his turn goes on.
    Commons::AdManager* ads = Commons::AdManager::Instance.get();
    // Without a manager a yes refills inside the call. The manager is put back straight after,
    // since the scene is still running.
    Commons::AdManager::Instance = nullptr;
    ui->OnWatchAdForCoinsButtonClick(true);
    Commons::AdManager::Instance = ads;
    EXPECT_EQ(Game()->mClientChipManager->GetChipAmount(), 50000);
    EXPECT_TRUE(player->HasTurn());
    // The refill also updates the open turn: he can now afford the full 2 x 100.
    EXPECT_EQ(ui->mCallChipCountText->text, "200");
}

TEST_F(ControlsTest, ThePlusButtonDoublesTheCallAndTheStake) {
    OpenWithBalance(5000);
    ASSERT_TRUE(RunUntil([this] { return player->HasTurn(); }));
    // The sums below hold only for a blind seat, which pays the single stake of 100; plus then
    // offers 200.
    ASSERT_FALSE(player->mAreCardsSeen);
    Game()->mGameChipManager->mRules._bettingChipAmount = 100;
    ui->OnTurnGet();
    ui->OnChipAmountPlusButtonClick();
    EXPECT_EQ(ui->mCallChipCountText->text, "200");
    ui->OnChipAmountPlusButtonClick();  // at most twice the payment
    EXPECT_EQ(ui->mCallChipCountText->text, "200");
    // Read just before the call, because the pot already holds the boots and whatever earlier
    // seats have bet.
    const int pot = Game()->mGameChipManager->GetTotalChipAmount();
    ui->OnCallButtonClick();
    // A blind payment of 200 becomes the new stake as it is. No time passes after the click, so no
    // other seat can have added to the pot.
    EXPECT_EQ(Game()->mGameChipManager->stake(), 200);
    EXPECT_EQ(Game()->mGameChipManager->GetTotalChipAmount(), pot + 200);
    EXPECT_EQ(Game()->mClientChipManager->GetChipAmount(), 4800);
    EXPECT_FALSE(player->HasTurn());
}

TEST_F(ControlsTest, SeeingOutsideHisTurnTurnsHisCardsButBringsNoShowButtons) {
    OpenWithBalance(5000);
    // Waits for a moment when his cards are dealt and the match is running but another seat is to
    // act.
    ASSERT_TRUE(RunUntil([this] {
        return Game()->isPlaying() && !player->HasTurn() && !player->mDistributedCards.empty();
    }));
    ui->OnShowCardsButtonClick();
    EXPECT_TRUE(player->mAreCardsSeen);
    EXPECT_GT(ui->litSegments(), 0);
    // Seeing the cards doubles his price at once, even before his turn comes.
    EXPECT_EQ(ui->mCallChipCountText->text,
              std::to_string(Game()->mGameChipManager->GetBettingChipAmount(true)));
    EXPECT_FALSE(IsGroupShown(ui->mShowButtonCg.get()));
    EXPECT_FALSE(IsGroupShown(ui->mSideShowButtonCg.get()));
}

TEST_F(ControlsTest, DecliningTheRefillLeavesForTheLobby) {
    OpenWithBalance(10);
    // 10 chips do not cover the boot of 50, so the panel opens before any match has started.
    ASSERT_TRUE(RunUntil([this] { return ui->isRefillPanelOpen(); }, 5));
    EXPECT_EQ(Game()->matchCount(), 0);
    ui->OnWatchAdForCoinsButtonClick(false);
    EXPECT_TRUE(RunUntil([] { return Commons::IsSceneOpen("LobbyScene"); }, 10));
}

// An advert closed before its reward brings the panel back instead of leaving a table that
// waits for nothing; a watched one refills and the match begins.
TEST_F(ControlsTest, TheRefillPanelComesBackAfterAnAdvertClosedWithoutItsReward) {
    OpenWithBalance(10);
    ASSERT_TRUE(RunUntil([this] { return ui->isRefillPanelOpen(); }, 5));
    // A yes given while no advert can show would refill at once, so the test waits until one is
    // ready.
    ASSERT_TRUE(RunUntil([] { return Commons::AdManager::Instance->CanShowRewardedAd(); }, 30));
    ui->OnWatchAdForCoinsButtonClick(true);
    ASSERT_TRUE(RunUntil([] { return Advert() != nullptr; }, 5));
    // Closed before earned() turns true, so no reward is due: the balance stays at 10 and the
    // match keeps waiting.
    Advert()->Close();
    ASSERT_TRUE(RunUntil([this] { return ui->isRefillPanelOpen(); }, 5));
    EXPECT_EQ(Game()->matchCount(), 0);
    EXPECT_EQ(Game()->mClientChipManager->GetChipAmount(), 10);

    ASSERT_TRUE(RunUntil([] { return Commons::AdManager::Instance->CanShowRewardedAd(); }, 60));
    ui->OnWatchAdForCoinsButtonClick(true);
    // Waiting for earned() is what sets this pass apart from the first; the same Close now brings
    // the refill, and the match that was held back starts.
    ASSERT_TRUE(RunUntil([] { return Advert() != nullptr && Advert()->earned(); }, 30));
    Advert()->Close();
    ASSERT_TRUE(RunUntil([] { return Game()->matchCount() == 1; }, 5));
    EXPECT_EQ(Game()->mClientChipManager->GetChipAmount(), 50000);
    EXPECT_FALSE(ui->isRefillPanelOpen());
}

TEST_F(ControlsTest, AnAdvertThatFailsToShowBringsThePanelBack) {
    OpenWithBalance(10);
    ASSERT_TRUE(RunUntil([] { return Commons::AdManager::Instance->CanShowRewardedAd(); }, 30));
    // Set only once an advert is ready, so the offer takes the advert path and fails at the
    // showing itself. No advert appears that could be closed, so the panel has to return by
    // itself.
    Commons::AdManager::Instance->service()->settings().rewarded.showFails = true;
    ui->OnWatchAdForCoinsButtonClick(true);
    ASSERT_TRUE(RunUntil([this] { return ui->isRefillPanelOpen(); }, 5));
    EXPECT_EQ(Game()->matchCount(), 0);
}

}  // namespace
}  // namespace teen_patti_testing
