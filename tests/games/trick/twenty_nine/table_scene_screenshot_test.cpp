// The real table at the moments a player sees most, drawn as the screen shows them: the
// auction, the trump panel with a pick, the seventh-card trump shown at the second deal, a resumed
// trick with the bots' fanned hands, the last-trick viewer, a redeal's reason, the hidden seventh
// card and the end panel. The pictures are saved for a look; the checks make sure cards, panels and
// text are drawn where they belong.
#include <filesystem>

#include "engine/screen.h"
#include "engine/sdl/screenshot.h"
#include "engine/ui/button.h"
#include "games/trick/twenty_nine/bid_ui_controller.h"
#include "games/trick/twenty_nine/game_animations.h"
#include "games/trick/twenty_nine/game_dismiss_manager.h"
#include "games/trick/twenty_nine/game_end_manager.h"
#include "games/trick/twenty_nine/hand_manager.h"
#include "games/trick/twenty_nine/marriage_manager.h"
#include "games/trick/twenty_nine/player.h"
#include "games/trick/twenty_nine/team_points_ui_manager.h"
#include "games/trick/twenty_nine/ui_manager.h"
#include "tests/games/trick/twenty_nine/table_scene_fixture.h"
#include "tests/support/screen_checks.h"

namespace twenty_nine_testing {
namespace {

using engine::Color;

using testing_support::Brightness;

// The felt is green; a card's back is red and its face white.
bool IsFelt(Color c) {
    return c.g > c.r + 0.1f && c.g > c.b;
}

class TableSceneShot : public TableSceneTest {
protected:
    TableSceneShot() { engine::Screen::SetSize(720, 1280); }

    engine::sdl::Capture Shot(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        EXPECT_TRUE(engine::sdl::SaveScreenshot("screenshots/" + name + ".png"));
        return engine::sdl::CaptureFrame();
    }
    static Color At(const engine::sdl::Capture& shot, engine::Vec2 p, engine::Vec2 by = {0, 0}) {
        return shot.At(static_cast<int>(p.x + by.x), static_cast<int>(p.y + by.y));
    }
    static engine::Vec2 On(const engine::SceneObject& o) { return engine::ScreenPointOf(o); }
    static engine::Vec2 On(const TwentyNineCard& c) {
        return engine::ScreenPointOf(CardVisualOf(*Game(), c)->gameObject());
    }
    // The human waits: the test looks, nobody answers.
    void HumanWaits() {
        PlaySeat0([] {});
    }
};

TEST_F(TableSceneShot, TheAuctionWithTheBidPanelOpen) {
    HumanWaits();
    ASSERT_TRUE(StartMatch(kSceneName, 2));
    ASSERT_TRUE(PlayUntil(
        [] { return Game() && Game()->clientScript->pending() == Player::Request::Bid; }, 100000));
    Wait(0.8);
    const engine::sdl::Capture shot = Shot("tn_scene_auction");
    // The human's four cards and the bots' four in their fans under the panel's dark overlay,
    // the panel over them.
    for (const TwentyNineCard& c : Game()->clientScript->distributedCardsList)
        EXPECT_FALSE(IsFelt(At(shot, On(c), {-30, 40}))) << c.ToString();
    for (int seat = 1; seat < 4; ++seat) {
        for (const TwentyNineCard& c : Game()->Seat(seat)->distributedCardsList)
            EXPECT_FALSE(IsFelt(At(shot, On(c)))) << "seat " << seat << " " << c.ToString();
    }
    BidUIController* panel = Game()->table.bidUI.get();
    ASSERT_TRUE(panel && !panel->bidImages.empty());
    const Color button = At(shot, On(panel->bidImages.back()->gameObject()), {0, 20});
    EXPECT_GT(button.g, button.r + 0.15f) << "28 is offered, green";
}

TEST_F(TableSceneShot, AResumedTrickAndTheLastTrickViewer) {
    HumanWaits();
    ASSERT_TRUE(Resume(CardPlayRecord(6, true)));
    ASSERT_TRUE(PlayUntil([] { return Game()->clientScript->isSelectingPlayingCard; }, 10000));
    Wait(0.8);
    const engine::sdl::Capture shot = Shot("tn_scene_resumed_trick");
    GameManager* gm = Game();
    for (const TwentyNineCard& c : gm->clientScript->distributedCardsList)
        EXPECT_GT(Brightness(At(shot, On(c), {-30, 40})), 2.4f) << c.ToString();
    for (int seat = 1; seat < 4; ++seat) {
        for (const TwentyNineCard& c : gm->Seat(seat)->distributedCardsList)
            EXPECT_FALSE(IsFelt(At(shot, On(c)))) << "seat " << seat;
    }
    // Seat 3's lead lies face up on the board.
    ASSERT_EQ(gm->handManager->currBoardPlayedCards.size(), 1u);
    EXPECT_GT(Brightness(At(shot, On(gm->handManager->currBoardPlayedCards[0]), {-25, 35})), 2.4f);

    gm->table.lastHandButton->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    Wait(0.8);
    const engine::sdl::Capture viewer = Shot("tn_scene_last_trick");
    for (const TwentyNineCard& c : gm->gameData.lastHandCards)
        EXPECT_GT(Brightness(At(viewer, On(c), {-20, 30})), 2.4f) << c.ToString();
    // The winner's card is ringed in gold.
    engine::RectTransform* frame = gm->table.lastHandGoldenMask.get();
    engine::Vec3 corners[4];
    frame->GetWorldCorners(corners);
    const Color ring = viewer.At(static_cast<int>((corners[0].x + corners[2].x) / 2),
                                 static_cast<int>(corners[2].y) - 2);
    EXPECT_GT(ring.r, ring.b + 0.3f);
}

TEST_F(TableSceneShot, ARedealShowsItsReason) {
    ASSERT_TRUE(Resume(CardPlayRecord(7, false)));
    ASSERT_TRUE(PlayUntil([] { return Game()->gameDismissManager->redeals > 0; }, 10000));
    Wait(0.6);
    const engine::sdl::Capture shot = Shot("tn_scene_redeal");
    // The panel covers the middle of the table; the felt around it lies under the dark overlay.
    engine::RectTransform* panel = Game()->table.dismissPanel.get();
    EXPECT_FALSE(IsFelt(At(shot, On(panel->gameObject()))));
    EXPECT_LT(Brightness(At(shot, {40, 400})), 0.6f);
}

TEST_F(TableSceneShot, TheHiddenSeventhCard) {
    HumanWaits();
    ASSERT_TRUE(Resume(HiddenSeventhCardRecord()));
    ASSERT_TRUE(PlayUntil([] { return Game()->clientScript->isSelectingPlayingCard; }, 10000));
    Wait(0.8);
    const engine::sdl::Capture shot = Shot("tn_scene_seventh_hidden");
    const Color hidden = At(shot, On(TwentyNineCard(8, TNCardType::HEART)));
    const Color open = At(shot, On(TwentyNineCard(7, TNCardType::CLUB)), {-40, -60});
    EXPECT_FALSE(IsFelt(hidden));
    EXPECT_LT(Brightness(hidden), 1.2f) << "a dark back, not a face";
    EXPECT_GT(Brightness(open), 2.4f);
}

TEST_F(TableSceneShot, TheTrumpPanelWithAPick) {
    HumanWaits();
    GameData d = DoubleQuestionRecord();
    d.currGameState = GameState::TrumpSelection;
    d.trumpCardType = TNCardType::NONE;
    ASSERT_TRUE(Resume(d));
    ASSERT_TRUE(
        PlayUntil([] { return Game()->clientScript->pending() == Player::Request::Trump; }, 10000));
    Wait(0.8);
    TableLinks& t = Game()->table;
    const auto heart = static_cast<size_t>(TNCardType::HEART);
    const auto club = static_cast<size_t>(TNCardType::CLUB);
    Tap(*t.trumpPanelCards[heart]);
    Wait(0.5);
    const engine::sdl::Capture shot = Shot("tn_scene_trump_pick");
    EXPECT_TRUE(t.trumpPanelTicks[heart]->activeInHierarchy());
    EXPECT_FALSE(t.trumpDoneDarkOverlay->gameObject().activeSelf()) << "done lights up";
    // The pick is bright, the others dimmed.
    EXPECT_GT(Brightness(At(shot, On(*t.trumpPanelCards[heart]), {-30, 40})),
              Brightness(At(shot, On(*t.trumpPanelCards[club]), {-30, 40})) + 0.6f);
}

TEST_F(TableSceneShot, TheSeventhCardTrumpShowsAtTheSecondDealBeforeTheSingleHandQuestion) {
    HumanWaits();
    GameData d = DoubleQuestionRecord();
    d.currGameState = GameState::CardDistribution2;
    d.trumpCardType = TNCardType::SEVENTH;
    d.isSeventhCardTrump = true;
    ASSERT_TRUE(Resume(d));
    engine::CanvasGroup* display = Game()->table.uiManager->seventhTrumpPanelHolderCg.get();
    ASSERT_TRUE(PlayUntil(
        [display] { return display->gameObject().activeInHierarchy() && display->alpha > 0.99f; },
        100000));
    EXPECT_NE(Game()->clientScript->pending(), Player::Request::SingleHand);
    Wait(0.5);
    const engine::sdl::Capture shot = Shot("tn_scene_seventh_trump");
    ASSERT_TRUE(Game()->gameData.seventhCard.has_value());
    const TwentyNineCard seventh = *Game()->gameData.seventhCard;
    EXPECT_EQ(Game()->gameData.trumpCardType, seventh.TnCardType);
    GameAnimations* a = Game()->table.gameAnimations.get();
    EXPECT_EQ(a->seventhCardTrumpTypeText->text,
              std::string(TNCardTypeName(seventh.TnCardType)) + " is the Trump Card");
    // The shown card is a face in the middle of the screen.
    EXPECT_GT(Brightness(At(shot, On(a->seventhTrumpSecondLightTrans->gameObject()), {-20, 30})),
              2.4f);
    // The single-hand question comes once the display has gone.
    ASSERT_TRUE(PlayUntil(
        [] { return Game()->clientScript->pending() == Player::Request::SingleHand; }, 100000));
    EXPECT_FALSE(display->gameObject().activeInHierarchy() && display->alpha > 0.5f);
}

// The human, bid winner at 20 with spades hidden, holds king and queen of spades; he cannot
// follow seat 3's heart and asks for the trump.
TEST_F(TableSceneShot, AMarriageAtTheRevealLowersTheCallShowsItsPanelAndThenTheIcon) {
    HumanWaits();
    GameData d = CardPlayRecord(2, false);
    d.winningBid = 20;
    d.marriagePlayerIndex = -1;
    d.teamWithoutTrumpIndex = -1;
    ASSERT_TRUE(Resume(d));
    GameManager* gm = Game();
    ASSERT_TRUE(PlayUntil([gm] { return gm->clientScript->isSelectingPlayingCard; }, 10000));
    Wait(0.5);
    Tap(gm->table.trumpCardButton.get()->transform().gameObject());
    ASSERT_TRUE(gm->gameData.isTrumpShown);
    EXPECT_EQ(gm->gameData.marriagePlayerIndex, 0);
    EXPECT_EQ(gm->gameData.winningBid, 16);
    EXPECT_TRUE(gm->marriageManager->isMarriageAnimationRunning);
    EXPECT_EQ(gm->table.teamPoints->teamPointTexts[0]->text, "14 / 16");
    EXPECT_EQ(gm->table.teamPoints->teamPointTexts[1]->text, "13 / 13");
    // The panel waits a second after the reveal.
    GameAnimations* a = gm->table.gameAnimations.get();
    engine::CanvasGroup* panel = a->marriagePanelCanvasGroup.get();
    Wait(0.8);
    EXPECT_FALSE(panel->gameObject().activeInHierarchy() && panel->alpha > 0.5f);
    EXPECT_FALSE(engine::Log::Contains("Play audio clip tnMarriageTeam"));
    Wait(0.8);
    EXPECT_TRUE(panel->gameObject().activeInHierarchy());
    EXPECT_TRUE(engine::Log::Contains("Play audio clip tnMarriageTeam"));
    const engine::sdl::Capture shot = Shot("tn_scene_marriage");
    EXPECT_EQ(a->marriageWhoGotMarriageText->text, "You got marriage!");
    EXPECT_EQ(a->marriageBidReducedText->text, "Call reduced to 16");
    EXPECT_FALSE(IsFelt(At(shot, On(panel->gameObject()))));
    // The holder's icon comes as the panel's time runs out, and play goes on.
    engine::RectTransform* icon = gm->table.seats[0].marriageIcon.get();
    EXPECT_FALSE(icon->gameObject().activeSelf() && icon->localScale.x > 0.5f);
    Wait(a->waitForMarriageAnimEndDelay);
    EXPECT_TRUE(icon->gameObject().activeInHierarchy());
    EXPECT_GT(icon->localScale.x, 0.9f);
    EXPECT_FALSE(gm->marriageManager->isMarriageAnimationRunning);
}

// Seat 1 doubles the human's 17; the human is asked to re-double and taps pass: the double
// banner shows over the table and the second deal follows when it closes.
TEST_F(TableSceneShot, TheReDoubleQuestionAndTheDoubleBanner) {
    HumanWaits();
    ASSERT_TRUE(Resume(DoubleQuestionRecord()));
    GameManager* gm = Game();
    ASSERT_TRUE(PlayUntil([gm] { return gm->clientScript->pending() == Player::Request::Redouble; },
                          100000));
    Wait(0.8);
    const engine::sdl::Capture question = Shot("tn_scene_redouble_question");
    TableLinks& t = gm->table;
    // Both answers are bright buttons, not the darkened felt.
    EXPECT_GT(Brightness(At(question, On(*t.redoubleButton), {-60, 0})), 0.7f);
    EXPECT_FALSE(IsFelt(At(question, On(*t.redoublePassButton), {-60, 0})));
    // The doubler keeps his x2 in sight beside the panel.
    EXPECT_TRUE(t.seats[1].x2Sign->gameObject().activeInHierarchy());
    Tap(*t.redoublePassButton);
    EXPECT_EQ(gm->clientScript->pending(), Player::Request::None);
    engine::CanvasGroup* banner = t.uiManager->doubleDeclarationPanelCg.get();
    ASSERT_TRUE(PlayUntil(
        [banner] { return banner->gameObject().activeInHierarchy() && banner->alpha > 0.99f; },
        10000));
    const engine::sdl::Capture shot = Shot("tn_scene_double_banner");
    EXPECT_EQ(gm->gameData.currGameState, GameState::DoubleRedouble) << "the deal waits";
    EXPECT_FALSE(IsFelt(At(shot, On(banner->gameObject()))));
    EXPECT_EQ(gm->gameData.redoubleRoundPlayerIndex, -1);
    ASSERT_TRUE(PlayUntil(
        [gm] { return gm->gameData.currGameState == GameState::CardDistribution2; }, 100000));
    Wait(0.6);
    EXPECT_FALSE(banner->gameObject().activeInHierarchy() && banner->alpha > 0.5f);
}

TEST_F(TableSceneShot, TheEndPanel) {
    GameEndManager* end = OpenTheEndPanel();
    ASSERT_NE(end, nullptr);
    const engine::sdl::Capture shot = Shot("tn_scene_end_panel");
    EXPECT_EQ(end->mWinnerText->text, "YOU WIN");
    // The header ribbon is gold, over the panel's purple.
    const Color gold = At(shot, On(end->mHeaderImage->gameObject()), {-150, 0});
    EXPECT_GT(gold.r, gold.b + 0.3f);
}

}  // namespace
}  // namespace twenty_nine_testing
