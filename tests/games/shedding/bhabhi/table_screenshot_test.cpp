// The table at the moments a player looks at most: a hand in play, a pick-up under its badge,
// the two viewers open and the scoreboard. The pictures are saved for a look; the checks make
// sure the cards, the badge, the panels and the labels are drawn where they belong.
#include <filesystem>

#include "engine/screen.h"
#include "engine/time.h"
#include "shell/services/ad_manager.h"
#include "tests/games/shedding/bhabhi/flow_fixture.h"
#include "tests/support/screen_checks.h"

namespace bhabhi_testing {
namespace {

using testing_support::LightShareOf;

class TableScreenshot : public FlowTest {
protected:
    TableScreenshot() { engine::Screen::SetSize(720, 1280); }

    static void Save(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        EXPECT_TRUE(engine::sdl::SaveScreenshot("screenshots/" + name + ".png"));
    }
    static bool AdvertShowing() {
        Commons::AdManager* ads = Commons::AdManager::Instance.get();
        return ads && ads->service() && ads->service()->showing();
    }
    void Settle(int frames = 40) {
        PlayUntil([] { return false; }, frames);
    }
};

TEST_F(TableScreenshot, AHandAPickUpTheViewersAndTheScoreboard) {
    ASSERT_TRUE(StartMatch(kSceneName, 1));
    Board()->mAutoplayScoreboardWait = 10000;
    // Three cards of a hand on the table.
    ASSERT_TRUE(PlayUntil(
        [] { return Game()->_handCount >= 2 && Game()->_playedCards.size() == 3; }, 100000));
    Settle();
    Save("bhabhi_hand");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        for (const auto& view : Game()->_playedCardsTransList)
            EXPECT_GT(LightShareOf(shot, *view, 0.5f, 0.25f, 6), 0.5f) << view->gameObject().name;
        const auto& last = Human()->distributedCardTransList.back();
        EXPECT_GT(LightShareOf(shot, *last, 0.6f, 0.3f), 0.5f) << "the row's last card, face up";
    }

    // A pick-up: the badge over the seat that takes the hand.
    ASSERT_TRUE(PlayUntil([this] { return cuts > 0; }, 200000));
    const int pickUp = Game()->_handWinnerIndex;
    const float at = engine::Time::time();
    PlayUntil([at] { return engine::Time::time() > at + 0.9f; }, 2000);
    Save("bhabhi_pick_up");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        engine::CanvasGroup* badge =
            Game()->playerIThollaCg[static_cast<std::size_t>(pickUp)].get();
        EXPECT_TRUE(badge->gameObject().activeSelf());
        const engine::RectTransform& text = badge->gameObject().Find("Text")->transform();
        EXPECT_GT(LightShareOf(shot, text, 0.5f, 0.5f, 14), 0.1f) << "the badge's letters";
    }

    // The viewers, once two hands were followed.
    ASSERT_TRUE(PlayUntil([this] { return fullHands >= 2 && Human()->IsAwaitingCard(); }, 300000));
    Viewer()->ShowPanel();
    Settle();
    Save("bhabhi_last_hands");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        const engine::RectTransform& newest = *Viewer()->_handIPlayedCardsHolderTrans.back();
        for (int k = 0; k < newest.gameObject().childCount(); ++k) {
            const engine::RectTransform& card = newest.gameObject().GetChild(k)->transform();
            EXPECT_GT(LightShareOf(shot, card, 0.5f, 0.3f, 5), 0.5f) << card.gameObject().name;
        }
    }
    Viewer()->HidePanel();
    Settle(20);
    Remaining()->TogglePanel(true);
    Settle();
    Save("bhabhi_remaining_cards");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        const auto& first = Remaining()->_remainingCardTransforms.front();
        EXPECT_GT(LightShareOf(shot, *first, 0.5f, 0.3f, 4), 0.5f) << first->gameObject().name;
        EXPECT_EQ(Remaining()->_remainingCards.size(), 52u - discarded.size());
    }
    Remaining()->TogglePanel(false);
    Settle(20);

    // The scoreboard.
    ASSERT_TRUE(PlayUntil([] { return Board()->isShown(); }, 400000));
    // The interstitial the end of the game brings, closed by the autoplay seat.
    const float shownAt = engine::Time::time();
    ASSERT_TRUE(PlayUntil(
        [shownAt] { return engine::Time::time() > shownAt + 1.5f && !AdvertShowing(); }, 100000));
    Settle(60);
    Save("bhabhi_scoreboard");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        EXPECT_GT(LightShareOf(shot, Board()->scoreboardHolderCg->transform(), 0.03f, 0.5f), 0.9f)
            << "the cream panel";
        engine::SceneObject* again =
            Board()->scoreboardHolderCg->gameObject().Find("PlayAgainButton");
        EXPECT_TRUE(Commons::AutoplaySeat::WhyNotPressable(again).empty());
    }
}

// The human's turn while following: the turn pointer over the row, the cards of other suits
// darkened.
TEST_F(TableScreenshot, TheHumansTurnWithDarkenedCards) {
    ASSERT_TRUE(OpenUntil(2, [] { return Human() && Human()->IsAwaitingCard(); }));
    Player* h = Human();
    for (int turn = 0; turn < 30; ++turn) {
        ASSERT_TRUE(PlayUntil([h] { return h->IsAwaitingCard(); }, 60000));
        if (!Game()->_playedCards.empty() &&
            h->playableCardsIndexes.size() < h->distributedCards.size())
            break;
        h->OnPlayingCardSelect(
            h->distributedCardTransList[static_cast<std::size_t>(h->playableCardsIndexes.front())]
                .get());
    }
    Settle();
    Save("bhabhi_turn");
    const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
    const int legal = h->playableCardsIndexes.front();
    for (int i = 0; i < static_cast<int>(h->distributedCards.size()); ++i) {
        const auto& view = *h->distributedCardTransList[static_cast<std::size_t>(i)];
        const bool isLegal =
            std::find(h->playableCardsIndexes.begin(), h->playableCardsIndexes.end(), i) !=
            h->playableCardsIndexes.end();
        if (i == legal || !isLegal) {
            EXPECT_EQ(LightShareOf(shot, view, 0.12f, 0.5f, 4) > 0.5f, isLegal)
                << view.gameObject().name;
        }
    }
}

}  // namespace
}  // namespace bhabhi_testing
