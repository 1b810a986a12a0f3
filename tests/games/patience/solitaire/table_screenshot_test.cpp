// The table at the moments a player looks at: the deal with the first hint, a drag and the end
// panel. The pictures are saved for a look; the checks make sure the cards and the panel are
// drawn where they belong.
#include "engine/prefs.h"
#include "engine/screen.h"
#include "engine/sdl/screenshot.h"
#include "games/patience/solitaire/rules/bot.h"
#include "tests/games/patience/solitaire/flow_fixture.h"
#include "tests/support/screen_checks.h"

namespace solitaire_testing {
namespace {

using testing_support::LightShare;

class TableScreenshot : public FlowTest {
protected:
    TableScreenshot() { engine::Screen::SetSize(720, 1280); }
    static void Save(const std::string& name) { EXPECT_TRUE(testing_support::SaveForALook(name)); }
    static engine::Vec2 Inside(const engine::SceneObject& o, float fx, float fy) {
        return Commons::AutoplaySeat::PointOn(o, {fx, fy});
    }
};

TEST_F(TableScreenshot, TheDealAHintADragAndTheEndPanel) {
    ASSERT_TRUE(OpenDealt(4));
    Wait(1.2);
    Save("solitaire_deal_and_hint");
    EXPECT_TRUE(Hints()->isHintShowing());
    EXPECT_FALSE(Hints()->ghosts().empty() && !Hints()->isStockHintShowing());
    // Without the hint, every pile shows its last card face up.
    Hints()->DestroyHint();
    Wait(0.5);
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        for (int p = 0; p < kPileCount; ++p) {
            const int last = Board_()->board().piles[p].back().card;
            EXPECT_GT(LightShare(shot, Inside(Board_()->View(last)->gameObject(), 0.5f, 0.1f), 4),
                      0.6f)
                << "pile " << p;
        }
    }

    // A card carried over the table: drawn above the piles, under the pointer.
    const int card = Board_()->board().piles[6].back().card;
    engine::SceneObject& view = Board_()->View(card)->gameObject();
    Input()->OnCardDragStart(card);
    const engine::Vec2 to{360, 800};
    Input()->OnCardDrag(to);
    rt->Frame(1.0 / 60);
    Save("solitaire_drag");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        EXPECT_GT(LightShare(shot, Inside(view, 0.5f, 0.1f), 4), 0.6f);
        const engine::Vec2 at = Inside(view, 0.5f, 0.5f);
        EXPECT_NEAR(at.x, to.x, 2);
        EXPECT_NEAR(at.y, to.y, 2);
    }
    Input()->OnCardDragEnd();
    Wait(1);

    // The end panel after a loss.
    Game()->GameOver(false);
    Wait(2);
    // The interstitial the end brings, closed as a player would.
    rt->RunUntil([] { return CloseHouseAdverts(); }, 10);
    Wait(1);
    Save("solitaire_end_panel");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        engine::SceneObject* panel = engine::SceneObject::FindByName("GameOverPanel");
        ASSERT_TRUE(panel);
        EXPECT_GT(LightShare(shot, Inside(*panel, 0.05f, 0.5f)), 0.9f) << "the cream panel";
        EXPECT_EQ(Game()->mGameOverResultText->text, "NO MORE MOVES!");
    }
}

}  // namespace
}  // namespace solitaire_testing

namespace solitaire_testing {
namespace {

// Auto-complete in flight, then the win with its turning glow.
TEST_F(TableScreenshot, AutoCompleteAndTheWin) {
    ASSERT_TRUE(OpenDealt(4));
    Board b = Deal(ShuffledDeck(3));
    for (auto& p : b.piles) {
        for (PileCard& c : p) c.faceUp = true;
    }
    Board_()->SetBoard(b);
    Wait(1);
    Save("solitaire_auto_complete_button");
    engine::SceneObject* button = engine::SceneObject::FindByName("AutoCompleteButton");
    ASSERT_TRUE(button);
    EXPECT_EQ(Commons::AutoplaySeat::WhyNotPressable(button), "");
    Board_()->AutoSortCards();
    Wait(1.5);
    Save("solitaire_auto_complete");
    Wait(3);
    rt->RunUntil([] { return CloseHouseAdverts(); }, 10);
    Wait(1);
    Save("solitaire_win_panel");
    ASSERT_TRUE(Game()->isWon());
    const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
    engine::SceneObject* panel = engine::SceneObject::FindByName("GameOverPanel");
    ASSERT_TRUE(panel);
    EXPECT_GT(LightShare(shot, Inside(*panel, 0.05f, 0.5f)), 0.9f);
    EXPECT_EQ(Game()->mGameOverResultText->text, "CONGRATULATIONS!");
}

}  // namespace
}  // namespace solitaire_testing

namespace solitaire_testing {
namespace {

// A deal played by the autoplay policy through the table until the move that leaves nothing to
// do opens the no-more-moves popup over it.
TEST_F(TableScreenshot, TheNoMoreMovesPopup) {
    engine::Prefs::SetInt(HintManager::IsIntroductionMatch, 0);
    ASSERT_TRUE(OpenDealt(3));
    for (int step = 0; step < 400 && !Board_()->mNoMoreMovesPanel->IsPanelOpen(); ++step) {
        const BotChoice c = ChooseBotMove(Board_()->board(), Board_()->stockTapsSinceCardMove(),
                                          Board_()->isAutoSortShown());
        ASSERT_EQ(c.kind, BotChoice::Kind::Play) << "seed 3 ends dead";
        if (c.move.kind == Move::Kind::StockTap) {
            Board_()->ShowNewCard();
        } else {
            ASSERT_TRUE(Board_()->MoveCards(c.move));
        }
        Wait(0.5);
    }
    ASSERT_TRUE(Board_()->mNoMoreMovesPanel->IsPanelOpen());
    EXPECT_FALSE(IsThereAnyCardMove(Board_()->board()));
    Wait(1);
    Save("solitaire_no_more_moves");
    const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
    const engine::SceneObject& popup = Board_()->mNoMoreMovesPanel->mPopupCanvasGroup->gameObject();
    EXPECT_GT(LightShare(shot, Inside(popup, 0.05f, 0.5f)), 0.9f) << "the cream popup";
    engine::SceneObject* undo = engine::SceneObject::FindByName("PositiveButton");
    engine::SceneObject* giveUp = engine::SceneObject::FindByName("NegativeButton");
    ASSERT_TRUE(undo && giveUp);
    EXPECT_EQ(Commons::AutoplaySeat::WhyNotPressable(undo), "");
    EXPECT_EQ(Commons::AutoplaySeat::WhyNotPressable(giveUp), "");
    EXPECT_FALSE(Game()->isGameOver());
}

}  // namespace
}  // namespace solitaire_testing
