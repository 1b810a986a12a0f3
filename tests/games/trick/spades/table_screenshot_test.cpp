// The table at the moments a player looks at most: the bid panel, a trick in play and the
// scoreboard. The pictures are saved for a look; the checks make sure the cards, the panel and
// the labels are drawn where they belong.
#include "engine/screen.h"
#include "engine/sdl/screenshot.h"
#include "engine/ui/screen_space.h"
#include "shell/services/autoplay.h"
#include "tests/games/trick/spades/flow_fixture.h"
#include "tests/support/screen_checks.h"

namespace spades_testing {
namespace {

class TableScreenshot : public FlowTest {
protected:
    TableScreenshot() { engine::Screen::SetSize(720, 1280); }

    static void Save(const std::string& name) { EXPECT_TRUE(testing_support::SaveForALook(name)); }

    // The share of light pixels (a card's face, a cream panel) around a point of a view.
    static float LightAt(const engine::sdl::Capture& shot, const engine::RectTransform& view,
                         float fx, float fy, int half = 8) {
        return testing_support::LightShare(
            shot, Commons::AutoplaySeat::PointOn(view.gameObject(), {fx, fy}), half);
    }
};

TEST_F(TableScreenshot, TheBidPanelATrickAndTheScoreboard) {
    ASSERT_TRUE(
        OpenUntil(1, [] { return Human() && Human()->IsAwaitingBid() && Ui()->isBidPanelOpen(); }));
    PlayUntil([] { return false; }, 60);
    Ui()->OnHintClick();
    PlayUntil([] { return false; }, 5);
    Save("spades_bid_panel");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        EXPECT_GT(LightAt(shot, *Ui()->bidPanelHolderTrans, 0.05f, 0.5f), 0.9f)
            << "the cream panel";
        EXPECT_EQ(Human()->distributedCards.size(), 13u);
    }

    // On autoplay to the middle of a trick: cards on the board, face up.
    Commons::AutoplaySeat::SetOn(true);
    Commons::AutoplaySeat::Instance->mPlayForHuman();
    ASSERT_TRUE(PlayUntil(
        [] { return Game()->_handCount == 3 && Game()->currHandPlayedCards.size() == 3; }, 60000));
    PlayUntil([] { return false; }, 40);
    Save("spades_trick");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        for (const auto& view : Game()->_currHandPlayedCardTransforms)
            EXPECT_GT(LightAt(shot, *view, 0.5f, 0.35f, 6), 0.5f) << view->gameObject().name;
        const auto& last = Human()->distributedCardTransforms.back();
        EXPECT_GT(LightAt(shot, *last, 0.6f, 0.3f), 0.5f) << "the fan's top card, face up";
    }

    // The scoreboard after the first round, its count-ups done.
    ASSERT_TRUE(PlayUntil([] { return Board()->isWaitingForNextRound(); }, 300000));
    Board()->mAutoplayScoreboardWait = 10000;
    ASSERT_TRUE(PlayUntil([] { return Board()->isCountUpDone(); }, 3000));
    PlayUntil([] { return false; }, 60);
    Save("spades_scoreboard");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        EXPECT_GT(LightAt(shot, *Board()->scoreboardHolderTrans, 0.03f, 0.5f), 0.9f);
        EXPECT_TRUE(
            Commons::AutoplaySeat::WhyNotPressable(Board()->nextRoundButtonGo.get()).empty());
        EXPECT_EQ(Board()->teamIScoreText[0]->text, std::to_string(Game()->clientTeamScoreCount));
    }
}

}  // namespace
}  // namespace spades_testing
