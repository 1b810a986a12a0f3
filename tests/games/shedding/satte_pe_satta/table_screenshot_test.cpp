// The table at the moments a player looks at most: the rows mid-round with the human's turn,
// and the scoreboard after a round and at the match's end. The pictures are saved for a look;
// the checks make sure the laid cards, the hand, the darkened cards and the panel are drawn
// where they belong.
#include "engine/screen.h"
#include "engine/time.h"
#include "shell/services/ad_manager.h"
#include "tests/games/shedding/satte_pe_satta/flow_fixture.h"
#include "tests/support/screen_checks.h"

namespace satte_testing {
namespace {

using testing_support::LightShareOf;
using testing_support::SaveForALook;

class TableScreenshot : public FlowTest {
protected:
    TableScreenshot() { engine::Screen::SetSize(720, 1280); }

    static bool AdvertShowing() {
        Commons::AdManager* ads = Commons::AdManager::Instance.get();
        return ads && ads->service() && ads->service()->showing();
    }
    void Settle(int frames = 40) {
        PlayUntil([] { return false; }, frames);
    }
    // The board once its buttons show and no advert covers it.
    void SettleOnBoard() {
        const float shownAt = engine::Time::time();
        ASSERT_TRUE(PlayUntil(
            [shownAt] { return engine::Time::time() > shownAt + 1.5f && !AdvertShowing(); },
            100000));
        Settle(60);
    }
};

TEST_F(TableScreenshot, TheRowsMidRoundAndTheScoreboard) {
    Commons::AutoplaySeat::SetOn(false);
    Commons::SetBeforeTableHook([](const std::string&) { engine::Random::Seed(1); });
    ASSERT_TRUE(OpenScene(kSceneName));
    Player* h = nullptr;
    // Answers for the human until, with a dozen cards laid, it has some cards to lay and others
    // darkened.
    ASSERT_TRUE(PlayUntil(
        [this, &h] {
            h = Human();
            if (!h || !h->IsAwaitingTurn()) return false;
            const std::size_t playable = h->PlayableCardToPositionDict.size();
            if (plays >= 12 && playable > 0 && playable < h->CardManagers.size()) return true;
            if (playable == 0) {
                h->OnPassButtonClick();
            } else {
                h->OnCardClick(h->PlayableCardToPositionDict.front().first.get());
            }
            return false;
        },
        200000));
    Settle();
    ASSERT_TRUE(SaveForALook("satte_pe_satta_turn"));
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        for (int suit = 0; suit < kSuitCount; ++suit) {
            const SuitStackManager* row = Rows()->RowOf(static_cast<CardType>(suit));
            for (const CardManager* c :
                 {row->sevenCard(), row->lastTopCard(), row->lastBottomCard()}) {
                if (!c) continue;
                EXPECT_GT(LightShareOf(shot, *c->mCardTrans, 0.5f, 0.2f, 5), 0.5f)
                    << "laid " << c->Card;
            }
        }
        const CardManager* playable = h->PlayableCardToPositionDict.front().first.get();
        for (const auto& c : h->CardManagers) {
            const bool last = c == h->CardManagers.back();
            const float share = LightShareOf(shot, *c->mCardTrans, last ? 0.5f : 0.1f, 0.5f, 4);
            if (c.get() == playable) {
                EXPECT_GT(share, 0.5f) << "the playable " << c->Card << " shows bright";
            } else if (std::none_of(h->PlayableCardToPositionDict.begin(),
                                    h->PlayableCardToPositionDict.end(),
                                    [&c](const auto& p) { return p.first == c; })) {
                EXPECT_LT(share, 0.5f) << c->Card << " is darkened";
            }
        }
    }

    // The board after the round, and after the fifth.
    Commons::AutoplaySeat::SetOn(true);
    Commons::AutoplaySeat::Instance->OnHumanTurn();
    Board()->mAutoplayWait = 10000;
    ASSERT_TRUE(PlayUntil([] { return Board()->isRoundOver(); }, 200000));
    SettleOnBoard();
    ASSERT_TRUE(SaveForALook("satte_pe_satta_round_board"));
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        EXPECT_GT(LightShareOf(shot, Board()->mPanelHolderCg->transform(), 0.03f, 0.5f), 0.9f)
            << "the cream panel";
        EXPECT_TRUE(
            Commons::AutoplaySeat::WhyNotPressable(Board()->mNextRoundButtonGo.get()).empty());
    }
    Board()->mAutoplayWait = 2;
    Commons::AutoplaySeat::Instance->OnHumanTurn();
    // The last board stays for the picture.
    ASSERT_TRUE(PlayUntil(
        [] {
            if (Game()->roundCount() >= GameManager::MaxRoundCount) Board()->mAutoplayWait = 10000;
            return Board()->isGameOver() && Board()->isShown();
        },
        600000));
    SettleOnBoard();
    ASSERT_TRUE(SaveForALook("satte_pe_satta_final_board"));
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        EXPECT_GT(LightShareOf(shot, Board()->mPanelHolderCg->transform(), 0.03f, 0.5f), 0.9f);
        EXPECT_TRUE(
            Commons::AutoplaySeat::WhyNotPressable(Board()->mPlayAgainButtonGo.get()).empty());
        EXPECT_TRUE(Commons::AutoplaySeat::WhyNotPressable(Board()->mLobbyButtonGo.get()).empty());
    }
}

}  // namespace
}  // namespace satte_testing
