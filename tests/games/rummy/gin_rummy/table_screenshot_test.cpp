// The table at the moments a player looks at most: a turn, the round-over board and the
// scoreboard. The pictures are saved for a look; the checks make sure the cards and the labels
// are drawn where they belong.
#include <filesystem>

#include "engine/screen.h"
#include "engine/sdl/screenshot.h"
#include "engine/ui/screen_space.h"
#include "games/rummy/gin_rummy/ui_manager.h"
#include "tests/games/rummy/gin_rummy/flow_fixture.h"

namespace gin_rummy_testing {
namespace {

class TableScreenshot : public FlowTest {
protected:
    TableScreenshot() { engine::Screen::SetSize(720, 1280); }

    static void Save(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        EXPECT_TRUE(engine::sdl::SaveScreenshot("screenshots/" + name + ".png"));
    }

    // The share of light pixels (a card's face) in a square around a screen point.
    static float LightShare(const engine::sdl::Capture& shot, engine::Vec2 at, int half = 12) {
        int light = 0, all = 0;
        for (int y = -half; y <= half; ++y) {
            for (int x = -half; x <= half; ++x) {
                const engine::Color c =
                    shot.At(static_cast<int>(at.x) + x, static_cast<int>(at.y) + y);
                light += c.r + c.g + c.b > 2.0f ? 1 : 0;
                ++all;
            }
        }
        return static_cast<float>(light) / static_cast<float>(all);
    }

    // Where the last card of a seat's row lies on the screen, a little right of its middle.
    static engine::Vec2 LastCardPoint(const PlayerAndAi& seat) {
        const auto groups = seat.GetGroupICardTransforms();
        const engine::RectTransform* last = groups.back().back().get();
        const engine::Vec2 p = engine::ScreenPointOf(last->gameObject());
        return {p.x + 18, p.y + 30};
    }
};

TEST_F(TableScreenshot, TurnRoundOverAndScoreboard) {
    ASSERT_TRUE(OpenUntilHumanTurn(1));
    PlayUntil([] { return false; }, 60);
    Save("gin_turn");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        // The fan's last card lies on top: its face shows.
        const CardPairs& hand = Human()->PlayerCardTransToCardList;
        ASSERT_EQ(hand.size(), 10u);
        const engine::Vec2 p = engine::ScreenPointOf(hand.back().view->gameObject());
        EXPECT_GT(LightShare(shot, {p.x + 18, p.y + 30}), 0.5f);
        // The up-card lies face up on the open pile.
        const engine::Vec2 up =
            engine::ScreenPointOf(Board()->_discarded.back().view->gameObject());
        EXPECT_GT(LightShare(shot, {up.x + 15, up.y + 30}), 0.5f);
        EXPECT_NE(Human()->mPlayerUIManager->mDeadWoodCountText->text.find("/10"),
                  std::string::npos);
    }

    // Play on by itself to the round-over board.
    Commons::AutoplaySeat::SetOn(true);
    Human()->PlayForHuman();
    ASSERT_TRUE(PlayUntil([] { return engine::Log::Count("__MergeBonus") > 0; }, 60000));
    PlayUntil([] { return false; }, 30);
    Save("gin_round_over");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        EXPECT_GT(LightShare(shot, LastCardPoint(*Human())), 0.5f);
        EXPECT_GT(LightShare(shot, LastCardPoint(*Bot())), 0.5f);
        UIManager* ui = Game()->mUiManager;
        EXPECT_TRUE(ui->mRoundOverTotalScoreHolderCg->gameObject().activeSelf());
        EXPECT_EQ(ui->mRoundOverTotalScoreText->text,
                  std::to_string(Game()->mRoundPoints.basePoints));
    }

    ASSERT_TRUE(PlayUntil([] { return engine::Log::Count("__ShowScoreboard") > 0; }, 60000));
    PlayUntil([] { return false; }, 40);
    Save("gin_scoreboard");
    // Both seats are still short of 50 after one round: Continue alone.
    ASSERT_LT(Human()->mPointCount, 50);
    ASSERT_LT(Bot()->mPointCount, 50);
    EXPECT_TRUE(Game()->mContinueButtonGo->activeSelf());
    EXPECT_FALSE(Game()->mPlayAgainButtonGo->activeSelf());
    EXPECT_FALSE(Game()->mLobbyButtonGo->activeSelf());
    EXPECT_EQ(Game()->mScoreboardManager->mScoreboardHolderCg->alpha, 1.0f);
}

}  // namespace
}  // namespace gin_rummy_testing
