// The human seat played through the table's own controls: the bid panel offers only the bids
// the seat may make and a refused bid leaves it open, and a control autoplay cannot press gives
// one "[error] autoplay:" line while the run goes on.
#include "shell/services/autoplay.h"
#include "engine/ui/button.h"
#include "games/trick/twenty_nine/autoplay_choices.h"
#include "games/trick/twenty_nine/bid_system_manager.h"
#include "games/trick/twenty_nine/bid_ui_controller.h"
#include "games/trick/twenty_nine/player.h"
#include "games/trick/twenty_nine/resume_gameplay_manager.h"
#include "games/trick/twenty_nine/rules/auction_rules.h"
#include "shell/services/scene_handler.h"
#include "tests/games/trick/twenty_nine/flow_fixture.h"

namespace twenty_nine_testing {
namespace {

int AutoplayErrors() {
    int n = 0;
    for (const engine::LogLine& l : engine::Log::Lines()) {
        if (l.level == engine::LogLevel::Error && l.text.rfind("autoplay:", 0) == 0) ++n;
    }
    return n;
}

// Seat 0 answers second in the auction after a raise: the standing bid is not his to match. The
// panel must not offer it, a tap on it must leave the panel open, and the turn still ends.
TEST_F(FlowTest, TheBidPanelOffersOnlyTheBidsTheSeatMayMake) {
    int checked = 0;
    PlaySeat0([&] {
        Player* human = Game()->clientScript;
        const GameData& d = Game()->gameData;
        BidUIController* panel = Game()->table.bidUI.get();
        const Auction& auction = Game()->bidSystemManager->auction();
        if (human->pending() == Player::Request::Bid && d.winningBid >= kMinBid &&
            d.bidWinnerIndex != 0 && !auction.CanPlayerIStayOnBid(0)) {
            const int standing = d.winningBid;
            EXPECT_FALSE(panel->IsBidAvailable(standing - kMinBid)) << "standing " << standing;
            if (standing < kMaxBid) {
                EXPECT_TRUE(panel->IsBidAvailable(standing + 1 - kMinBid));
            }
            // The standing bid's button, tapped: refused, and the panel stays.
            engine::SceneObject* button =
                Game()->table.bidButtons[static_cast<size_t>(standing - kMinBid)].get();
            panel->OnClick_BidButton(*button);
            EXPECT_EQ(human->pending(), Player::Request::Bid);
            EXPECT_TRUE(Game()->table.bidPanel->gameObject().activeSelf());
            ++checked;
        }
        human->PlayForHuman();
    });
    ASSERT_TRUE(StartMatch(kSceneName, 12));
    ASSERT_TRUE(PlayUntil([&] { return checked >= 1 || MatchEnded(); }, 400000));
    EXPECT_GE(checked, 1) << "the human never bid second after a raise";
    // The pressed bids took and the auction went on.
    ASSERT_TRUE(
        PlayUntil([] { return Game()->gameData.currGameState > GameState::Bidding; }, 100000));
    EXPECT_EQ(AutoplayErrors(), 0);
}

// A bid the seat may not make, chosen anyway: its button takes the tap and changes nothing, so
// the choice gives the error line as any missing control does, and the seat passes.
TEST_F(FlowTest, ABidTheSeatMayNotMakeIsAnErrorLineAndAPass) {
    int refused = 0;
    PlaySeat0([&] {
        Player* human = Game()->clientScript;
        const GameData& d = Game()->gameData;
        const Auction& auction = Game()->bidSystemManager->auction();
        if (refused == 0 && human->pending() == Player::Request::Bid && d.winningBid >= kMinBid &&
            !auction.IsLegalBid(0, d.winningBid)) {
            ++refused;
            Commons::AutoplaySeat::Instance->Play(BidChoice(*Game(), human, d.winningBid));
            return;
        }
        human->PlayForHuman();
    });
    ASSERT_TRUE(StartMatch(kSceneName, 12));
    ASSERT_TRUE(PlayUntil([&] { return refused >= 1 && AutoplayErrors() >= 1; }, 400000));
    EXPECT_TRUE(engine::Log::Contains("autoplay: TwentyNine: bidding: bid "));
    EXPECT_TRUE(engine::Log::Contains(": the presses changed nothing"));
    EXPECT_EQ(Game()->bidSystemManager->auction().GetPlayerIBid(0), kPass);
    ASSERT_TRUE(
        PlayUntil([] { return Game()->gameData.currGameState > GameState::Bidding; }, 100000));
    EXPECT_EQ(AutoplayErrors(), 1);
}

// A control autoplay needs is switched off: the choice is made by its handler after one error
// line, and the match still ends.
TEST_F(FlowTest, AControlThatCannotBePressedLogsTheErrorAndTheRunGoesOn) {
    ASSERT_TRUE(StartMatch(kSceneName, 4));
    ASSERT_TRUE(PlayUntil([] { return Game() != nullptr; }, 1000));
    // Every bid button and the pass button stop taking touches.
    for (auto& b : Game()->table.bidButtons)
        b->GetComponent<engine::Button>()->interactable = false;
    Game()->table.passButton->GetComponent<engine::Button>()->interactable = false;
    ASSERT_TRUE(
        PlayUntil([] { return engine::Log::Contains("autoplay: TwentyNine: bidding: "); }, 400000));
    const std::vector<engine::LogLine> lines = engine::Log::Lines();
    bool named = false;
    for (const engine::LogLine& l : lines) {
        if (l.level == engine::LogLevel::Error &&
            l.text.find("autoplay: TwentyNine: bidding: ") == 0 &&
            l.text.find("is not interactable") != std::string::npos) {
            named = true;
        }
    }
    EXPECT_TRUE(named);
    ASSERT_TRUE(
        PlayUntil([] { return Game()->gameData.currGameState > GameState::Bidding; }, 100000));
}

// The resume panel and the trump card are pressed like any control: a saved match resumes by
// its button and the run has no autoplay error.
TEST_F(FlowTest, AutoplayPressesTheResumePanelAndLogsEachPress) {
    ASSERT_TRUE(StartMatch(kSceneName, 5));
    ASSERT_TRUE(
        PlayUntil([] { return Game()->gameData.currGameState == GameState::CardPlay; }, 400000));
    Commons::SceneHandler::mInstance->ReloadCurrentScene();
    ASSERT_TRUE(
        PlayUntil([] { return Game() && Game()->resumeGameplayManager->isGameResuming; }, 100000));
    ASSERT_TRUE(PlayUntil([] { return !Game()->resumeGameplayManager->isGameResuming; }, 100000));
    EXPECT_TRUE(engine::Log::Contains("autoplay: press ResumeButton"));
    EXPECT_EQ(AutoplayErrors(), 0);
}

}  // namespace
}  // namespace twenty_nine_testing
