// The table at the moments a player sees most: the auction, the trump choice, a trick with the
// trump shown, the last-trick viewer, the score cards and the end panel. The pictures are saved
// for a look; the checks make sure cards and text are drawn where they belong.
#include <gtest/gtest.h>

#include "engine/tweens.h"
#include "games/trick/twenty_nine/bid_ui_controller.h"
#include "games/trick/twenty_nine/game_animations.h"
#include "games/trick/twenty_nine/game_end_manager.h"
#include "games/trick/twenty_nine/score_cards_controller.h"
#include "games/trick/twenty_nine/team_points_ui_manager.h"
#include "games/trick/twenty_nine/ui_manager.h"
#include "tests/games/trick/twenty_nine/table_view_fixture.h"
#include "tests/support/screen_checks.h"

namespace twenty_nine_testing {
namespace {

using namespace TwentyNine;
using engine::Color;

using testing_support::Brightness;

// Each test poses the built table by hand, runs time forward so the animations settle, saves its
// pictures and then reads pixels from a capture. Sample points start from where an object really
// lies, through CanvasOf and ScreenOf, so the checks follow the layout when it moves. Only the
// small offsets are fixed, in screen pixels with y upwards.
class TableScreenshot : public TableViewTest {};

TEST_F(TableScreenshot, Auction) {
    DealHands(4, 4);
    // No flow runs here to fade the bubble in, so the object must be switched on and its alpha
    // raised as well; either one alone leaves it unseen.
    view.seats[1].chatHolderCanvasGroup->gameObject().SetActive(true);
    view.seats[1].chatHolderCanvasGroup->alpha = 1;
    view.seats[1].chatText->text = "17";
    view.seats[0].dealerSignHolderTrans->gameObject().SetActive(true);
    view.bidUIController->ShowUI(17, 1, false, nullptr, "Rohan");
    Advance(0.6);
    Save("tn_auction");
    const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
    // 18 is green and 16 grey: the panel shows, over the felt.
    EXPECT_FALSE(view.bidUIController->IsBidAvailable(0));
    // The index counts up from the lowest bid of 16, so index 2 is 16 + 2 = 18, the first bid
    // above the standing 17. The images in bidImages follow the same index.
    EXPECT_TRUE(view.bidUIController->IsBidAvailable(2));
    const engine::Vec2 b18 = ScreenOf(CanvasOf(view.bidUIController->bidImages[2]->transform()));
    const Color green = shot.At(static_cast<int>(b18.x), static_cast<int>(b18.y) + 25);
    // The test compares channels and not an exact colour: a grey button has nearly equal green and
    // red and fails the margin.
    EXPECT_GT(green.g, green.r + 0.15f);
}

TEST_F(TableScreenshot, TrumpChoice) {
    DealHands(4, 4);
    view.panelAnimations->TogglePanel(view.trumpSelectionPanelCg, true, true);
    // The pick is posed in full: card 1 gets the tick and loses its overlay, and the other five
    // keep theirs.
    view.trumpPanelTickGo[1]->SetActive(true);
    for (int i = 0; i < 6; ++i)
        view.trumpPanelTrumpCardOverlays[static_cast<std::size_t>(i)]->SetActive(i != 1);
    view.okButtonDarkOverlayImage->gameObject().SetActive(false);
    Advance(0.6);
    Save("tn_trump_choice");
    const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
    // The picked card (hearts) is bright, the others are dimmed.
    const engine::Vec2 heart = ScreenOf(CanvasOf(view.trumpPanelTrumpCards[1]->transform()));
    const engine::Vec2 club = ScreenOf(CanvasOf(view.trumpPanelTrumpCards[2]->transform()));
    // Both cards are sampled at the same offset, so the difference comes from the overlay and not
    // from another part of the face.
    EXPECT_GT(
        Brightness(shot.At(static_cast<int>(heart.x) - 40, static_cast<int>(heart.y) + 60)),
        Brightness(shot.At(static_cast<int>(club.x) - 40, static_cast<int>(club.y) + 60)) + 0.6f);
}

TEST_F(TableScreenshot, MidTrickWithTrumpShown) {
    DealHands(6, 6);
    // Seats 1 to 3 have played and seat 0 has not, which is why the glow goes to seat 0 below. The
    // pose is for looks only: the bots' face-down hands hold the club nine that also lies on the
    // board.
    BoardCard(1, {14, TNCardType::CLUB});
    BoardCard(2, {9, TNCardType::CLUB});
    BoardCard(3, {7, TNCardType::HEART});
    GameData data;
    data.trumpCardType = TNCardType::HEART;
    data.isTrumpShown = true;
    view.trumpCardButtonTrans->localScale = {1, 1, 1};
    // Only the two trump fields of the data are filled in. Hearts must switch on trumpCardsGO[1],
    // which is checked at the end.
    view.gameAnimations->ShowTrumpOnResume(data);
    view.seats[1].bidTextHolderCanvasGroup->gameObject().SetActive(true);
    view.seats[1].bidTextHolderCanvasGroup->alpha = 1;
    view.seats[1].bidText->text = "Bid: 19";
    view.seats[1].x2SignHolderTrans->gameObject().SetActive(true);
    view.teamPointsUIManager->InitScoreText(1, 19);
    view.teamPointsUIManager->SetRoundTypeText(false, "2x");
    view.lastHandButtonTrans->localScale = {1, 1, 1};
    view.uiManager->SetPlayerGlowState(0);
    view.skipButtonRectTrans->gameObject().SetActive(true);
    view.skipButtonRectTrans->localScale = {1, 1, 1};
    view.skipYouWinOrLoseText->text = "You Lost";
    view.skipReasonText->text = "Opponent won 19 points!";
    Advance(0.6);
    Save("tn_mid_trick");
    const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
    // The board's cards are white faces; the trump card shows its heart face.
    for (int seat = 1; seat < 4; ++seat) {
        // BoardCard puts the card at the centre of its holder, so the holder's position is also
        // the card's.
        const engine::Vec2 p =
            ScreenOf(CanvasOf(*view.seats[static_cast<std::size_t>(seat)].playedCardTrans));
        EXPECT_GT(Brightness(shot.At(static_cast<int>(p.x) - 20, static_cast<int>(p.y) - 30)), 2.4f)
            << "seat " << seat;
    }
    EXPECT_TRUE(view.trumpCardsGO[1]->activeSelf());
    EXPECT_EQ(view.teamPointsUIManager->teamPointTexts[1]->text, "0 / 19");
}

TEST_F(TableScreenshot, LastTrickViewer) {
    DealHands(5, 5);
    for (int seat = 0; seat < 4; ++seat) {
        // The seats get 7, 8, jack and 10 of spades. The jack ranks highest in this game, so seat
        // 2 wins the trick and its slot gets the golden ring below.
        const TwentyNineCard c{seat == 2 ? 11 : 7 + seat, TNCardType::SPADE};
        engine::RectTransform* card = view.cardBuilder->GetCardVisual(c.CardType, c.CardValue);
        card->gameObject().SetParent(
            &view.lastPanelCardTransforms[static_cast<std::size_t>(seat)]->gameObject(), false);
        view.cardsAnimation->FlipCard(card->gameObject(), 0);
        view.lastHandCardsOrderNumberText[static_cast<std::size_t>(seat)]->text =
            std::to_string(seat + 1);
    }
    view.lastHandGoldenMaskTrans->gameObject().SetActive(true);
    view.lastHandGoldenMaskTrans->anchoredPosition =
        view.lastPanelCardTransforms[2]->anchoredPosition;
    // Later siblings are drawn on top, so the ring must come last or the cards could cover it.
    view.lastHandGoldenMaskTrans->gameObject().SetAsLastSibling();
    view.panelAnimations->TogglePanel(view.lastHandHolderPanelCanvasGroup, true, true);
    Advance(0.6);
    Save("tn_last_trick");
    const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
    const engine::Vec2 p = ScreenOf(CanvasOf(*view.lastPanelCardTransforms[0]));
    EXPECT_GT(Brightness(shot.At(static_cast<int>(p.x) - 30, static_cast<int>(p.y) + 50)), 2.4f);
}

TEST_F(TableScreenshot, ScoreCardsAndEndPanel) {
    view.scoreCardsController->SetResumeScore(3, false);
    view.scoreCardsController->SetResumeScore(-2, true);
    Advance(0.2);
    Save("tn_score_cards");
    // The score cards are pictured first because showing the end panel hides the table, as the
    // activeSelf check confirms.
    view.gameEndManager->ShowEndPanel(6, -2);
    Advance(3);
    Save("tn_end_panel");
    const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
    EXPECT_FALSE(view.table->activeSelf());
    EXPECT_EQ(view.gameEndManager->mWinnerText->text, "YOU WIN");
    // The header ribbon is gold.
    const engine::Vec2 h = ScreenOf(CanvasOf(view.gameEndManager->mHeaderImage->transform()));
    const Color gold = shot.At(static_cast<int>(h.x) - 200, static_cast<int>(h.y));
    EXPECT_GT(gold.r, gold.b + 0.3f);
}

}  // namespace
}  // namespace twenty_nine_testing
