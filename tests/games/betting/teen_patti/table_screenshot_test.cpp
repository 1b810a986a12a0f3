// The table at the moments a player sees most: a betting round with his controls up, a side
// show with the partner's cards shown to him, and the show-down. The pictures are saved under
// screenshots/ for a look; the checks make sure cards and text are drawn where they belong.
#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/screen.h"
#include "engine/sdl/screenshot.h"
#include "games/betting/teen_patti/ai.h"
#include "games/betting/teen_patti/player.h"
#include "games/betting/teen_patti/table_tweens.h"
#include "shell/table/winning_card_combo_manager.h"
#include "tests/games/betting/teen_patti/flow_fixture.h"
#include "tests/support/screen_rects.h"

namespace teen_patti_testing {
namespace {

float Brightness(engine::Color c) {
    return c.r + c.g + c.b;
}

class TableScreenshot : public FlowTest {
protected:
    void Open() {
        engine::Screen::SetSize(720, 1280);
        std::filesystem::create_directories("screenshots");
        engine::Prefs::SetInt(ClientChipManager::ClientChipCountStoreKey, 20000);
        ASSERT_TRUE(OpenScene(kSceneName));
        ui = Game()->mClientUIManager;
        player = Game()->mPlayer;
    }
    void Save(const std::string& name) {
        EXPECT_TRUE(engine::sdl::SaveScreenshot("screenshots/" + name + ".png"));
    }
    // The brightest of a few screen pixels (y up) round a card's centre: a face shows white
    // there somewhere, a back nowhere.
    static float FaceLight(const engine::sdl::Capture& shot, const engine::RectTransform& t) {
        const engine::Vec3 p = t.position();
        float best = 0;
        for (int dx = -20; dx <= 20; dx += 10)
            for (int dy = -30; dy <= 30; dy += 15)
                best = std::max(best, Brightness(shot.At(static_cast<int>(p.x) + dx,
                                                         static_cast<int>(p.y) + dy)));
        return best;
    }
    bool WaitForTurn() {
        return rt->RunUntil([this] { return player->HasTurn(); }, 60);
    }

    ClientUIManager* ui = nullptr;
    Player* player = nullptr;
};

TEST_F(TableScreenshot, BettingRoundSideShowAndShowDown) {
    Open();
    ASSERT_TRUE(WaitForTurn());
    ui->OnShowCardsButtonClick();
    rt->AdvanceBy(0.8, 1.0 / 60);
    Save("tp_betting_round");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        // His middle card lies face up: a light face over the felt.
        EXPECT_GT(FaceLight(shot, *player->mDistributedCardTransforms[1]), 2.8f);
        EXPECT_TRUE(IsGroupShown(ui->mAllButtonsHolderCg.get()));
        EXPECT_EQ(ui->mCallChipCountText->text,
                  std::to_string(Game()->mGameChipManager->GetBettingChipAmount(true)));
        EXPECT_NE(Game()->mGameChipManager->mTotalChipCountText->text, "0");
    }

    // A side show with the seat after him, which has seen too.
    bool shown = false;
    for (int attempt = 0; attempt < 6 && !shown; ++attempt) {
        if (attempt > 0 && !WaitForTurn()) break;
        if (Game()->mPlayingPlayers.size() < 3) break;
        const int next = Game()->mGameLoop->GetPlayerSideShowPlayerIndex(0);
        PlayerAndAI* partner = Game()->mPlayingPlayers[static_cast<std::size_t>(next)];
        if (!partner->mAreCardsSeen) partner->ChangeCardVisibilityStatus();
        ui->OnTurnGet();
        ui->OnSideShowButtonClick();
        auto* bot = dynamic_cast<AI*>(partner);
        ASSERT_NE(bot, nullptr);
        shown = rt->RunUntil(
            [&] {
                return !partner->mDistributedCardTransforms.empty() &&
                       partner->mDistributedCardTransforms[0]->gameObject().parent() ==
                           &bot->mRevealCardsParentTrans->gameObject() &&
                       !engine::tw::IsTweening(partner->mDistributedCardTransforms[0].get());
            },
            3);
        if (shown) {
            rt->AdvanceBy(0.2, 1.0 / 60);
            Save("tp_side_show");
            const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
            EXPECT_GT(FaceLight(shot, *partner->mDistributedCardTransforms[1]), 2.8f);
        }
    }
    EXPECT_TRUE(shown) << "no side show was accepted";

    // The show-down: the pot limit is reached by his next call.
    ASSERT_TRUE(WaitForTurn());
    Game()->mGameChipManager->mRules.mMaxTotalChipAmount =
        Game()->mGameChipManager->GetTotalChipAmount() + 1;
    ui->OnTurnGet();
    ui->OnCallButtonClick();
    ASSERT_TRUE(rt->RunUntil([] { return Game()->mIsGameOver; }, 5));
    rt->AdvanceBy(0.8, 1.0 / 60);
    Save("tp_show_down");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        for (PlayerAndAI* s : Game()->mPlayingPlayers)
            EXPECT_GT(FaceLight(shot, *s->mDistributedCardTransforms[1]), 2.8f) << s->mPlayerIndex;
    }
    EXPECT_TRUE(Game()->mWinningCardComboManager->gameObject().activeInHierarchy() ||
                engine::Log::Contains("Wins!") || engine::Log::Contains("Win!"));
    EXPECT_TRUE(Game()->mWinnerDeclarationHolderTrans->gameObject().activeSelf());
}

using testing_support::RectOf;
using testing_support::ScreenRect;

// At every seat count the winning hand's banner, at its widest, stands clear of every seat's
// shown cards, its PACKED tag and its avatar.
TEST_F(FlowTest, TheWinningHandBannerStandsClearOfTheShownCardsThePackedTagsAndTheAvatars) {
    engine::Screen::SetSize(720, 1280);
    std::filesystem::create_directories("screenshots");
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed < 30 && seen.size() < 3; ++seed) {
        Restart();
        engine::Screen::SetSize(720, 1280);
        ASSERT_TRUE(StartMatch(kSceneName, seed));
        ASSERT_TRUE(PlayUntil([] { return Game() && Game()->isPlaying(); }, 20000));
        const int seats = static_cast<int>(Game()->mCurrGameAllPlayers.size());
        if (!seen.insert(seats).second) continue;
        // Every hand still in is shown: the pot limit falls on the next payment.
        GameChipManager& chips = *Game()->mGameChipManager;
        chips.mRules.mMaxTotalChipAmount = chips.GetTotalChipAmount() + 1;
        ASSERT_TRUE(PlayUntil([] { return Game()->mIsGameOver; }, 20000));
        rt->AdvanceBy(0.8, 1.0 / 60);
        Commons::WinningCardComboManager& combo = *Game()->mWinningCardComboManager;
        combo.ShowCardCombo("PURE SEQUENCE", {14, 13, 12}, 3);
        rt->AdvanceBy(0.5, 1.0 / 60);
        EXPECT_TRUE(engine::sdl::SaveScreenshot("screenshots/tp_win_" + std::to_string(seats) +
                                                "_seats.png"));
        const ScreenRect banner = RectOf(*combo.mWinningCardComboHolderTrans);
        for (PlayerAndAI* s : Game()->mCurrGameAllPlayers) {
            SCOPED_TRACE(testing::Message() << seats << " seats, seat " << s->mPlayerIndex);
            for (const auto& card : s->mDistributedCardTransforms)
                EXPECT_FALSE(banner.Overlaps(RectOf(*card))) << "a shown card";
            EXPECT_FALSE(banner.Overlaps(RectOf(s->mPackedDeclarationHolderCg->transform())))
                << "the PACKED tag";
            EXPECT_FALSE(banner.Overlaps(RectOf(s->mPlayerProfile->transform()))) << "the avatar";
        }
    }
    EXPECT_EQ(seen.size(), 3u) << "three, four and five seats";
}

}  // namespace
}  // namespace teen_patti_testing
