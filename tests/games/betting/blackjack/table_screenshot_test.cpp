// The table at the moments a player sees most: the bet, a split in play and a settlement
// banner, reached through the real scene. The pictures are saved for a look; the checks make
// sure chips, cards and the banner are drawn where they belong.
#include <filesystem>

#include "engine/screen.h"
#include "engine/sdl/screenshot.h"
#include "tests/games/betting/blackjack/flow_fixture.h"

namespace blackjack_testing {
namespace {

using engine::Color;

float Brightness(Color c) {
    return c.r + c.g + c.b;
}

class TableScreenshot : public FlowTest {
protected:
    void SetUp() override {
        engine::Screen::SetSize(720, 1280);
        ASSERT_TRUE(Open(5, false));
    }
    std::string Save(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        const std::string path = "screenshots/" + name + ".png";
        EXPECT_TRUE(engine::sdl::SaveScreenshot(path));
        return path;
    }
    // Lets the fades and card moves end.
    void Settle() {
        for (int i = 0; i < 60; ++i) rt->FrameMicros(engine::ToMicros(1.0 / 60));
    }
    // The colour under a canvas object's centre, offset in canvas units.
    static Color At(const engine::sdl::Capture& shot, const engine::RectTransform& t,
                    engine::Vec2 offset = {0, 0}) {
        const engine::Vec3 p = t.position();
        const float k = 720.0f / 1080;
        return shot.At(static_cast<int>(p.x + offset.x * k), static_cast<int>(p.y + offset.y * k));
    }
};

TEST_F(TableScreenshot, BetPanel) {
    ASSERT_TRUE(WaitBet());
    Bet()->OnChipBetButtonClick(2);
    Bet()->OnChipBetButtonClick(1);
    Settle();
    Save("bj_bet");
    const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
    EXPECT_EQ(Bet()->mTotalChipsBetAmountText->text, "350");
    // The 50 chip is blue; Deal is green; the bet label is dark under its gold amount.
    const Color chip = At(shot, Bet()->mChipBetIAmountText[0]->transform(), {0, -60});
    EXPECT_GT(chip.b, chip.r + 0.2f);
    EXPECT_TRUE(Bet()->mChipBetConfirmHolderCg->gameObject().activeInHierarchy());
    EXPECT_FALSE(Bet()->mPlaceYourBetTextHolderCg->gameObject().activeInHierarchy());
}

TEST_F(TableScreenshot, SplitInPlay) {
    BetAndDeal({1}, {S(10), S(8), H(6), H(8), C(3), D(8), C(9)});
    Press(PlayerTurn::SPLIT);
    ASSERT_TRUE(WaitTurn());
    Bar()->OnTurnButtonClick(static_cast<int>(PlayerTurn::HIT));
    ASSERT_TRUE(WaitTurn());
    Settle();
    Save("bj_split");
    const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
    // Hand 0 (lit) shows white faces; hand 1 waits with its one card, dimmed.
    const CardsHolderManager* h0 = Split()->mSplitPlayerICardsHolderManager[0].get();
    const CardsHolderManager* h1 = Split()->mSplitPlayerICardsHolderManager[1].get();
    ASSERT_EQ(h0->Cards.size(), 3u);
    ASSERT_EQ(h1->Cards.size(), 1u);
    const float lit = Brightness(At(shot, *h0->CardTransforms[2], {30, -40}));
    EXPECT_GT(lit, 2.4f);
    EXPECT_LT(Brightness(At(shot, *h1->CardTransforms[0], {30, -40})), lit - 0.6f);
    EXPECT_EQ(h0->mCardsText->text, "19");
    EXPECT_EQ(Bar()->Offered().Count(), 2);
    // The dealer's second card is still face down: the label counts the first alone.
    EXPECT_EQ(Game()->mDealerCardsHolderManager->mCardsText->text, "10");
}

TEST_F(TableScreenshot, SettlementBanner) {
    BetAndDeal({1}, {S(10), C(10), H(7), H(9)});
    Press(PlayerTurn::STAND);
    ASSERT_TRUE(Until([] {
        engine::CanvasGroup* cg = Game()->mMatchEndDeclarationHolderCg.get();
        return cg->gameObject().activeSelf() && cg->alpha >= 1;
    }));
    Save("bj_banner");
    const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
    EXPECT_EQ(Game()->mMatchEndDeclarationText->text, "YOU WIN!");
    EXPECT_EQ(Game()->mMatchEndWinningAmountText->text, "+200");
    // The banner's green backing, left of its words.
    const Color back = At(shot, Game()->mMatchEndDeclarationHolderCg->transform(), {-360, 0});
    EXPECT_GT(back.g, back.r + 0.15f);
}

class RefillScreenshot : public TableScreenshot {
protected:
    void SetUp() override {
        engine::Prefs::SetInt64(ClientChipManager::ClientChipCountStoreKey, 40);
        TableScreenshot::SetUp();
    }
};

TEST_F(RefillScreenshot, RefillPanel) {
    ASSERT_TRUE(WaitRefillPanel());
    Settle();
    Save("bj_refill");
    const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
    // The panel's cream card over the darkened table.
    const Color panel = At(shot, Seat()->mWatchAdForCoinsPanelCg->transform(), {-300, 120});
    EXPECT_GT(Brightness(panel), 2.4f);
    EXPECT_EQ(Balance(), 40);
}

}  // namespace
}  // namespace blackjack_testing
