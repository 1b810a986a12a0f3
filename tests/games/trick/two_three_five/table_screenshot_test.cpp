// The table at the moments a player looks at most: the trump choice on the first five cards, a
// trick in play and the score card after a round. The pictures are saved for a look; the checks
// make sure the cards, the panels and their texts are drawn where they belong.
#include "engine/screen.h"
#include "engine/sdl/screenshot.h"
#include "engine/ui/screen_space.h"
#include "games/trick/two_three_five/ui_manager.h"
#include "shell/services/autoplay.h"
#include "tests/games/trick/two_three_five/flow_fixture.h"
#include "tests/support/screen_checks.h"

namespace two_three_five_testing {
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

TEST_F(TableScreenshot, TheTrumpChoiceATrickAndTheScoreCard) {
    // Round 1: the human holds five cards face up and the trump panel asks for a suit.
    ASSERT_TRUE(OpenUntil(3, [] { return Human() && Human()->IsAwaitingTrump(); }));
    PlayUntil([] { return false; }, 60);
    Save("two_three_five_trump_choice");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        Player* human = Human();
        ASSERT_TRUE(human->mTrumpPanelCg->gameObject().activeInHierarchy());
        EXPECT_GT(human->mTrumpPanelCg->alpha, 0.99f) << "the panel has faded in";
        ASSERT_EQ(human->mPlayingCards.size(), 5u);
        for (const CardPair& p : human->mPlayingCards) {
            EXPECT_GT(LightShare(shot, Inside(*p.view, 0.1f, 0.3f), 4, 1.2f), 0.8f)
                << "a card of the first five shows";
        }
        for (const auto& tick : human->mTrumpPanelTickGo) EXPECT_FALSE(tick->activeSelf());
    }

    // On autoplay to the middle of a trick: the cards played lie face up in the middle.
    Commons::AutoplaySeat::SetOn(true);
    Commons::AutoplaySeat::Instance->mPlayForHuman();
    ASSERT_TRUE(PlayUntil(
        [] {
            HandManager* h = Game()->mHandManager;
            return h->trickCompleteCount() == 1 && h->mCurrTrickCardTransforms.size() == 2;
        },
        40000));
    PlayUntil([] { return false; }, 40);
    Save("two_three_five_trick");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        for (const auto& view : Game()->mHandManager->mCurrTrickCardTransforms) {
            ASSERT_TRUE(view);
            EXPECT_GT(LightShare(shot, Inside(*view, 0.3f, 0.25f), 6), 0.8f)
                << view->gameObject().name;
        }
        EXPECT_TRUE(Game()->mUIManager->mTrumpHolderCg->gameObject().activeInHierarchy())
            << "the trump shows";
        const int human = static_cast<int>(Human()->mPlayingCards.size());
        EXPECT_GE(human, 8);
        EXPECT_LE(human, 9);
    }

    // The score card after the first round: one row, the totals, Next Round ready to press.
    ASSERT_TRUE(PlayUntil([] { return ScoreCard()->isOpen(); }, 200000));
    Commons::AutoplaySeat::SetOn(false);
    PlayUntil([] { return false; }, 60);
    Save("two_three_five_score_card");
    {
        ScoreCardManager* card = ScoreCard();
        ASSERT_TRUE(card->isOpen());
        EXPECT_EQ(card->rowCount(), 1);
        for (int s = 0; s < kSeatCount; ++s) {
            const auto at = static_cast<std::size_t>(s);
            EXPECT_EQ(card->mPlayerITotalScoreCountTexts[at]->text,
                      std::to_string(card->_playerITotalScoreCount[at]));
        }
        EXPECT_TRUE(Commons::AutoplaySeat::WhyNotPressable(card->mNextRoundButtonGo.get()).empty());
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        const engine::Vec2 total =
            engine::ScreenPointOf(card->mPlayerITotalScoreCountTexts[0]->gameObject());
        EXPECT_GT(LightShare(shot, {total.x, total.y + 40}, 6) +
                      LightShare(shot, {total.x, total.y - 40}, 6),
                  0.3f)
            << "the card's light face around its totals";
    }
}

}  // namespace
}  // namespace two_three_five_testing
