// The table at the moments a player looks at most: bidding, a trick in play and the scoreboard.
// The pictures are saved for a look; the checks make sure the cards, the panel and the labels
// are drawn where they belong.
#include <algorithm>

#include "engine/screen.h"
#include "engine/sdl/screenshot.h"
#include "engine/ui/screen_space.h"
#include "shell/table/turn_indication.h"
#include "tests/games/trick/call_break/flow_fixture.h"
#include "tests/support/screen_checks.h"

namespace call_break_testing {
namespace {

using testing_support::LightShare;

class TableScreenshot : public FlowTest {
protected:
    TableScreenshot() { engine::Screen::SetSize(720, 1280); }

    static void Save(const std::string& name) { EXPECT_TRUE(testing_support::SaveForALook(name)); }
    // A point inside a card view (fractions of its rectangle), off its corner marks.
    static engine::Vec2 Inside(const engine::RectTransform& view, float fx, float fy) {
        return Commons::AutoplaySeat::PointOn(view.gameObject(), {fx, fy});
    }
};

TEST_F(TableScreenshot, BiddingATrickAndTheScoreboard) {
    // The bid panel over the table, the hand fanned under it.
    ASSERT_TRUE(
        OpenUntil(kCallBreakGameName, 1, [] { return Human() && Human()->IsAwaitingBid(); }));
    PlayUntil([] { return false; }, 60);
    Save("call_break_bidding");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        PlayerBidManager* panel = BidPanel();
        ASSERT_TRUE(panel->isOpen());
        EXPECT_GT(LightShare(shot, Inside(*panel->contentHolder, 0.06f, 0.5f)), 0.9f)
            << "the cream panel";
        const auto& last = Human()->distributedCardTransList.back();
        EXPECT_GT(LightShare(shot, Inside(*last, 0.6f, 0.3f), 10, 1.4f), 0.9f)
            << "the fan shows, dimmed, under the backdrop";
        EXPECT_EQ(Human()->distributedCards.size(), 13u);
    }

    // The bid sent, the human's first turn: the pointer over the fan, the cards that may not
    // be played darkened.
    BidPanel()->OnPlayerBid(2);
    BidPanel()->OnPlayerBid();
    ASSERT_TRUE(PlayUntil([] { return Human()->IsAwaitingCard(); }, 40000));
    PlayUntil([] { return false; }, 40);
    Save("call_break_your_turn");
    {
        const auto* pointer = Commons::CardGameClientTurnIndicationManager::Instance.get();
        ASSERT_TRUE(pointer && pointer->mTurnIndicatorCg->gameObject().activeInHierarchy());
        EXPECT_FALSE(Game()->_playedCards.empty()) << "the human follows the bots' lead";
        const std::vector<int>& playable = Human()->playableCardsIndexes;
        for (std::size_t i = 0; i < Human()->distributedCardTransList.size(); ++i) {
            const auto& view = Human()->distributedCardTransList[i];
            const bool dark = view->gameObject().GetChild(4)->activeSelf();
            const bool may =
                std::find(playable.begin(), playable.end(), static_cast<int>(i)) != playable.end();
            EXPECT_EQ(dark, !may && playable.size() < 13) << i;
        }
    }

    // On autoplay to the middle of a trick: cards on the board, face up.
    Commons::AutoplaySeat::SetOn(true);
    Commons::AutoplaySeat::Instance->mPlayForHuman();
    ASSERT_TRUE(PlayUntil(
        [] { return Game()->_handCount == 2 && Game()->_playedCards.size() == 2; }, 40000));
    PlayUntil([] { return false; }, 40);
    Save("call_break_trick");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        for (const auto& view : Game()->_playedCardsTransList) {
            EXPECT_GT(LightShare(shot, Inside(*view, 0.5f, 0.35f), 6), 0.5f)
                << view->gameObject().name;
        }
        EXPECT_EQ(Human()->distributedCards.size(), 12u);
        const auto& last = Human()->distributedCardTransList.back();
        EXPECT_GT(LightShare(shot, Inside(*last, 0.6f, 0.3f)), 0.5f) << "the fan's top card";
    }

    // The scoreboard after the first round, with that round's row and the totals.
    Game()->mAutoplayScoreboardWait = 10000;
    ASSERT_TRUE(PlayUntil([] { return Board()->isShown(); }, 200000));
    PlayUntil([] { return false; }, 80);
    Save("call_break_scoreboard");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        engine::SceneObject* row = Game()->matchResultContentTransform->gameObject().Find("Round1");
        ASSERT_TRUE(row);
        for (int s = 0; s < kSeatCount; ++s) {
            const auto at = static_cast<std::size_t>(s);
            EXPECT_EQ(row->GetChild(s)->GetComponent<engine::Text>()->text,
                      ScoreText(Game()->_playerPointsSum[at]));
            EXPECT_EQ(Game()->matchPointsSumTexts[at]->text,
                      ScoreText(Game()->_playerPointsSum[at]));
        }
        const engine::Vec2 next = engine::ScreenPointOf(*Board()->mNextHandButtonGo.get());
        EXPECT_TRUE(
            Commons::AutoplaySeat::WhyNotPressable(Board()->mNextHandButtonGo.get()).empty());
        const engine::Vec2 panel = engine::ScreenPointOf(Board()->mPanelHolderTrans->gameObject());
        EXPECT_GT(LightShare(shot, {panel.x, panel.y - 30}), 0.5f) << "the cream panel";
        EXPECT_LT(next.y, panel.y);
    }
}

}  // namespace
}  // namespace call_break_testing
