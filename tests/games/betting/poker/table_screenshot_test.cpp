// The table at the moments a player looks at most: the flop round with the human to act, the
// raise panel open, and a showdown with the winner's five lit. The pictures are saved for a
// look; the checks make sure cards, panels and text are drawn where they belong.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/screen.h"
#include "engine/sdl/screenshot.h"
#include "games/betting/poker/client_ui_manager.h"
#include "games/betting/poker/player.h"
#include "games/betting/poker/raise_panel_manager.h"
#include "shell/table/winning_card_combo_manager.h"
#include "tests/games/betting/poker/poker_match_fixture.h"
#include "tests/support/screen_rects.h"

namespace poker_testing {
namespace {

using engine::Color;

float Brightness(Color c) {
    return c.r + c.g + c.b;
}

class PokerScreenshot : public PokerMatch {
protected:
    PokerScreenshot() { engine::Screen::SetSize(720, 1280); }

    static void Save(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        EXPECT_TRUE(engine::sdl::SaveScreenshot("screenshots/" + name + ".png"));
    }
    // The screen pixel (y up) of a transform's centre.
    static Color PixelAt(const engine::sdl::Capture& shot, const engine::RectTransform& t,
                         float dx = 0, float dy = 0) {
        const engine::Vec3 p = t.position();
        return shot.At(static_cast<int>(p.x + dx), static_cast<int>(p.y + dy));
    }
};

TEST_F(PokerScreenshot, FlopRaisePanelAndShowdown) {
    // Seat 0 waits on the flop so the controls can be looked at; it calls or checks otherwise.
    bool onFlop = false;
    PlaySeat0([&] {
        ClientUIManager* ui = ClientUIManager::Instance.get();
        if (ui && ui->IsRefillPanelOpen()) {
            ui->OnWatchAdForCoinsButtonClick(true);
            return;
        }
        if (Game()->mCommunityCardsManager->CommunityCards.size() == 3 && !onFlop) {
            onFlop = true;
            return;
        }
        if (ui->shownButtons().check) {
            ui->OnCheckButtonClick();
        } else {
            ui->OnCallButtonClick();
        }
    });
    ASSERT_TRUE(StartMatch(kSceneName, 5));
    ASSERT_TRUE(PlayUntil([&] { return onFlop; }, 40000));
    Advance(1.0);
    Save("poker_flop");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        CommunityCardsManager* board = Game()->mCommunityCardsManager;
        // Three face-up cards (light) on the first places, the fourth place still felt.
        for (int k = 0; k < 3; ++k) {
            EXPECT_GT(
                Brightness(PixelAt(
                    shot, *board->mCommunityCardTransforms[static_cast<std::size_t>(k)], 0, -30)),
                2.2f)
                << "board card " << k;
        }
        const Color empty = PixelAt(shot, *board->mCommunityCardSlotTransforms[3], 0, -30);
        EXPECT_LT(Brightness(empty), 1.6f);
        EXPECT_GT(empty.g, empty.r);
        EXPECT_TRUE(
            ClientUIManager::Instance->mAllButtonsHolderCg->gameObject().activeInHierarchy());
        EXPECT_GE(ClientUIManager::Instance->shownSegments(), 1);
    }

    ClientUIManager* ui = ClientUIManager::Instance.get();
    ASSERT_TRUE(ui->shownButtons().raise);
    ui->mRaisePanelManager->OnRaiseButtonClick();
    ui->mRaisePanelManager->OnHalfPotButtonClick();
    Advance(0.8);
    Save("poker_raise_panel");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        RaisePanelManager* panel = ui->mRaisePanelManager;
        EXPECT_TRUE(panel->mIsRaisePanelOpen);
        EXPECT_EQ(panel->currRaiseAmount(),
                  HalfPotAmount(Game()->mGameChipManager->GetTotalChipAmount()));
        // The panel is dark over the felt.
        EXPECT_LT(Brightness(PixelAt(shot, panel->mRaisePanelCg->transform(), 0, 70)), 0.9f);
    }
    ui->mRaisePanelManager->OnRaiseButtonClick();  // confirms the raise

    ASSERT_TRUE(
        PlayUntil([&] { return Game()->mIsMatchOver && Game()->mPlayingPlayers.size() > 1; },
                  60000) ||
        Game()->matchesEnded() > 0);
    if (Game()->mIsMatchOver && Game()->mPlayingPlayers.size() > 1) {
        Advance(2.2);  // the first declaration
        Save("poker_showdown");
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        const int winner = Game()->lastWinners().front();
        const auto* badge =
            Game()->mWinnerDeclarationHolderTransforms[static_cast<std::size_t>(winner)].get();
        EXPECT_TRUE(badge->gameObject().activeInHierarchy());
        EXPECT_TRUE(Game()->mWinningCardComboManager->gameObject().activeInHierarchy());
    }
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

using testing_support::RectOf;
using testing_support::ScreenRect;

// Every seat's WINNER badge, as a showdown lays the table out (every hand shown, the winning
// hand's banner up), stands clear of the winner's avatar, name and stack, of every shown card and
// of the banner; and the banner of every seat's avatar, stack and cards.
TEST_F(PokerScreenshot, TheWinnerBadgeStandsClearOfTheAvatarAndTheShownCards) {
    ASSERT_TRUE(StartMatch(kSceneName, 2));
    ASSERT_TRUE(PlayUntil(
        [] { return Game() && Game()->mGameLoop->turnsGiven() > 0 && !Game()->mIsMatchOver; },
        20000));
    for (PlayerAndAI* p : Game()->mAllPlayerScripts) p->ShowCards(0);
    Game()->mWinningCardComboManager->ShowCardCombo("Three Of A Kind", {13, 13, 13, 9, 4}, 3);
    for (auto& badge : Game()->mWinnerDeclarationHolderTransforms)
        badge->gameObject().SetActive(true);
    Advance(0.6);
    Save("poker_winner_badges");
    std::vector<ScreenRect> avoid{
        RectOf(*Game()->mWinningCardComboManager->mWinningCardComboHolderTrans)};
    for (const PlayerAndAI* p : Game()->mAllPlayerScripts) {
        for (const auto& card : p->mDistributedCardTransforms) avoid.push_back(RectOf(*card));
    }
    for (const auto& card : Game()->mCommunityCardsManager->mCommunityCardSlotTransforms)
        avoid.push_back(RectOf(*card));
    for (const PlayerAndAI* p : Game()->mAllPlayerScripts) {
        SCOPED_TRACE(testing::Message() << "seat " << p->mPlayerIndex);
        const ScreenRect badge = RectOf(
            *Game()->mWinnerDeclarationHolderTransforms[static_cast<std::size_t>(p->mPlayerIndex)]);
        const Commons::PlayerProfile& widget = *p->mPlayerProfile;
        EXPECT_FALSE(badge.Overlaps(RectOf(widget.mPlayerAvatarImage->transform()))) << "avatar";
        EXPECT_FALSE(badge.Overlaps(RectOf(widget.mPlayerNameText->transform()))) << "name";
        EXPECT_FALSE(
            badge.Overlaps(RectOf(p->mPlayerChipManager->mPlayerChipAmountText->transform())))
            << "stack";
        for (const ScreenRect& r : avoid) EXPECT_FALSE(badge.Overlaps(r)) << "card or banner";
        // The winning hand's banner, at its widest name, leaves every seat in sight too.
        const ScreenRect banner = avoid.front();
        EXPECT_FALSE(banner.Overlaps(RectOf(widget.mPlayerAvatarImage->transform()))) << "avatar";
        EXPECT_FALSE(
            banner.Overlaps(RectOf(p->mPlayerChipManager->mPlayerChipAmountText->transform())))
            << "stack";
        for (const auto& card : p->mDistributedCardTransforms)
            EXPECT_FALSE(banner.Overlaps(RectOf(*card))) << "a shown card";
    }
}

}  // namespace
}  // namespace poker_testing
