/*
 * Shows a winning hand on a banner and checks its labels, its size and the time it stays up.
 * ShowCardCombo fills the slots and the name, fits the banner round them, fades it in, holds it
 * and fades it out. A second call restarts that course. Each fade takes 0.35 s, which the Advance
 * steps are built on.
 */
#include "shell/table/winning_card_combo_manager.h"

#include <gtest/gtest.h>

#include "tests/shell/table/table_fixture.h"

using namespace engine;
using Commons::WinningCardComboManager;

namespace {

class ComboBannerTest : public table_testing::TableTest {
protected:
    // The banner starts off, so a test sees it come on by the show itself. Its x of 80 is off
    // centre on purpose of the layout check, and the values box is 270 wide for the width sum.
    ComboBannerTest() {
        SceneObject* banner = Make("Banner", nullptr, false);
        banner->transform().sizeDelta = {400, 120};
        banner->transform().anchoredPosition = {80, -300};
        SceneObject* values = Make("Values", banner);
        values->transform().sizeDelta = {270, 100};
        combo = Make("ComboManager", nullptr)->AddComponent<WinningCardComboManager>();
        combo->mWinningCardComboHolderCg = banner->AddComponent<CanvasGroup>();
        combo->mWinningCardComboHolderTrans = &banner->transform();
        combo->mCardValuesHolderTrans = &values->transform();
        combo->mWinningCardComboText = Make("Name", banner)->AddComponent<Text>();
        for (int i = 0; i < 3; ++i) {
            // Slots are filled by index, so the order they are added in is the order of the cards.
            combo->mWinningCardIValText.emplace_back(Make("Slot", values)->AddComponent<Text>());
        }
    }
    CanvasGroup* Banner() { return combo->mWinningCardComboHolderCg.get(); }
    WinningCardComboManager* combo;
};

TEST_F(ComboBannerTest, LabelsTheRanksAndFitsTheName) {
    // Ranks 14 and 13 become A and K, while 10 stays a number; 11 and 12 are checked through
    // CardLabel at the end.
    combo->ShowCardCombo("Straight", {14, 13, 10}, 2);
    EXPECT_EQ(combo->mWinningCardIValText[0]->text, "A");
    EXPECT_EQ(combo->mWinningCardIValText[1]->text, "K");
    EXPECT_EQ(combo->mWinningCardIValText[2]->text, "10");
    EXPECT_EQ(combo->mWinningCardComboText->text, "Straight");
    const float nameWidth = combo->mWinningCardComboText->preferredWidth();
    // A width of 0 would let the sum below pass without the name having any part in it.
    EXPECT_GT(nameWidth, 0);
    const RectTransform& banner = *combo->mWinningCardComboHolderTrans;
    // The banner is as wide as the values box, 75 of spacing and the name together. Its height and
    // y stay as they were, while x goes from 80 to 0.
    EXPECT_FLOAT_EQ(banner.rect().width, 270 + 75 + nameWidth);
    EXPECT_FLOAT_EQ(banner.rect().height, 120);
    EXPECT_EQ(banner.anchoredPosition, (Vec2{0, -300}));
    EXPECT_EQ(WinningCardComboManager::CardLabel(11), "J");
    EXPECT_EQ(WinningCardComboManager::CardLabel(12), "Q");
}

TEST_F(ComboBannerTest, ANewHandRestartsTheShowTime) {
    combo->ShowCardCombo("Pair", {5, 5, 9}, 3);
    EXPECT_TRUE(Banner()->gameObject().activeSelf());
    Advance(0.35);
    EXPECT_FLOAT_EQ(Banner()->alpha, 1);
    Advance(0.65);
    // One second in, the new hand sets alpha back to 0. It is fully up at 1.35 s, holds for its 2
    // s until 3.35 s and is gone at 3.7 s.
    combo->ShowCardCombo("Trail", {12, 12, 12}, 2);
    EXPECT_FLOAT_EQ(Banner()->alpha, 0);
    Advance(2.35);  // the first hand's hide (3.35 s after it) is gone
    EXPECT_FLOAT_EQ(Banner()->alpha, 1);
    EXPECT_TRUE(Banner()->gameObject().activeSelf());
    Advance(0.35);
    EXPECT_FLOAT_EQ(Banner()->alpha, 0);
    EXPECT_FALSE(Banner()->gameObject().activeSelf());
    EXPECT_DOUBLE_EQ(Now(), 1 + 2 + 0.35 + 0.35);
}

TEST_F(ComboBannerTest, MissingValuesLeaveSlotsBlank) {
    combo->ShowCardCombo("High card", {14}, 1);
    EXPECT_EQ(combo->mWinningCardIValText[0]->text, "A");
    EXPECT_EQ(combo->mWinningCardIValText[1]->text, "");
    // One value for three slots leaves two blank, and each blank slot logs one error.
    EXPECT_EQ(Log::ErrorCount(), 2);
}

TEST_F(ComboBannerTest, NoHideIntoABannerThatWentAway) {
    combo->ShowCardCombo("Flush", {14, 9, 7}, 1);
    // The banner is up now, and its hide is due at 0.35 + 1 = 1.35 s. The 2 s step below passes
    // that moment with both objects gone.
    Advance(0.5);
    SceneObject::Destroy(&combo->gameObject());
    // Banner() still reads combo here, so this relies on Destroy leaving the object readable for
    // the moment.
    SceneObject::Destroy(&Banner()->gameObject());
    Advance(2);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
