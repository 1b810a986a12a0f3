// The table at the moments a player looks at most: the pass panel, a trick whose hearts fly to
// their taker's counter, and the scoreboard. The pictures are saved for a look; the checks make
// sure the panel, the cards, the icons and the labels are drawn where they belong.
#include <filesystem>

#include "engine/screen.h"
#include "engine/sdl/screenshot.h"
#include "tests/games/trick/hearts/flow_fixture.h"
#include "tests/support/screen_checks.h"

namespace hearts_testing {
namespace {

using testing_support::LightShare;

class TableScreenshot : public FlowTest {
protected:
    TableScreenshot() { engine::Screen::SetSize(720, 1280); }

    static void Save(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        EXPECT_TRUE(engine::sdl::SaveScreenshot("screenshots/" + name + ".png"));
    }

    // A point inside a view, as fractions of its rectangle.
    static engine::Vec2 Inside(const engine::RectTransform& view, float fx, float fy) {
        return Commons::AutoplaySeat::PointOn(view.gameObject(), {fx, fy});
    }

    // A heart icon popped over the trick, while some seat's counter already counts hearts.
    static engine::RectTransform* PoppedHeartIcon() {
        bool counted = false;
        for (int s = 0; s < kSeatCount; ++s) counted = counted || Game()->Seat(s)->uiHeartCount > 0;
        if (!counted) return nullptr;
        for (const auto& icon : Ui()->cardIPointTypeTransforms) {
            engine::RectTransform* t = icon.get();
            if (t && t->gameObject().activeInHierarchy() && t->localScale.x > 1.2f) return t;
        }
        return nullptr;
    }
};

TEST_F(TableScreenshot, ThePassPanelATrickWithItsPointsAndTheScoreboard) {
    // The pass panel over the table, two of the suggested cards in their slots.
    ASSERT_TRUE(OpenUntil(1, [] { return Human() && Human()->IsAwaitingPass(); }));
    PlayUntil([] { return false; }, 40);
    for (int k = 0; k < 2; ++k) {
        const int at = Human()->tradeCardHighest3CardIndexes[0];
        Human()->OnCardClick(
            Human()->distributedCardTransforms[static_cast<std::size_t>(at)].get());
        PlayUntil([] { return Human()->isClickable(); }, 200);
        Human()->tradeCardHighest3CardIndexes = PassChoice(Human()->distributedCards);
    }
    PlayUntil([] { return false; }, 60);
    Save("hearts_pass_panel");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        UIManager* ui = Ui();
        EXPECT_EQ(ui->roundCountText->text, "Round - 1");
        EXPECT_EQ(ui->passToWhoText->text, "Pass to left");
        EXPECT_EQ(ui->passCardsText->text, "Pass Cards");
        EXPECT_FALSE(ui->passButton->interactable) << "two of three chosen";
        EXPECT_GT(LightShare(shot, Inside(ui->tradeCardsPanelTrans->transform(), 0.06f, 0.9f)),
                  0.9f)
            << "the cream panel";
        for (int k = 0; k < 2; ++k) {
            const engine::RectTransform& card =
                *Human()->tradingCardTransforms()[static_cast<std::size_t>(k)];
            EXPECT_GT(LightShare(shot, Inside(card, 0.5f, 0.85f), 6), 0.5f) << "card in slot " << k;
        }
        EXPECT_EQ(Human()->distributedCards.size(), 11u);
        const auto& last = Human()->distributedCardTransforms.back();
        EXPECT_GT(LightShare(shot, Inside(*last, 0.6f, 0.3f)), 0.5f) << "the fan's top card";
    }

    // On autoplay to a trick whose hearts have popped up over the cards.
    Commons::AutoplaySeat::SetOn(true);
    Commons::AutoplaySeat::Instance->mPlayForHuman();
    Board()->mAutoplayReadWait = 10000;
    ASSERT_TRUE(PlayUntil([] { return PoppedHeartIcon() != nullptr; }, 200000));
    PlayUntil([] { return false; }, 12);
    Save("hearts_trick_points");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        const engine::RectTransform* icon = PoppedHeartIcon();
        ASSERT_TRUE(icon);
        // The heart's lobes, either side of its number.
        for (const float fx : {0.28f, 0.72f}) {
            const engine::Vec2 p = Inside(*icon, fx, 0.62f);
            const engine::Color c = shot.At(static_cast<int>(p.x), static_cast<int>(p.y));
            EXPECT_GT(c.r, c.g + 0.3f) << "a red heart";
        }
        int onTable = 0;
        for (const auto& view : Game()->_currHandPlayedCardTransforms) {
            if (view && view->gameObject().activeInHierarchy()) ++onTable;
        }
        EXPECT_EQ(onTable, 4) << "the trick waits under its points";
        for (int s = 0; s < kSeatCount; ++s) {
            const PlayerAndAi* seat = Game()->Seat(s);
            EXPECT_EQ(seat->heartCounterText->text, std::to_string(seat->uiHeartCount));
        }
    }

    // The scoreboard after the first round, its rows in rank order.
    ASSERT_TRUE(PlayUntil([] { return Board()->isShown() && Board()->isRanked(); }, 200000));
    PlayUntil([] { return false; }, 30);
    Save("hearts_scoreboard");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        ScoreboardManager* board = Board();
        const SeatOrder ranking = Ranking(Game()->_gamePlayerScores);
        for (int place = 0; place < kSeatCount; ++place) {
            const auto seat = static_cast<std::size_t>(ranking[static_cast<std::size_t>(place)]);
            EXPECT_EQ(board->mPlayerIRankText[seat]->text, RankLabel(place + 1));
            EXPECT_EQ(board->mPlayerScore[seat]->text,
                      std::to_string(Game()->_gamePlayerScores[seat]));
        }
        EXPECT_TRUE(
            Commons::AutoplaySeat::WhyNotPressable(board->mNextRoundButtonGo.get()).empty());
        EXPECT_GT(LightShare(shot, Inside(*board->mPanelHolderTrans, 0.04f, 0.5f)), 0.9f)
            << "the cream panel";
    }
}

}  // namespace
}  // namespace hearts_testing
