// The table's components on a table built without the game's flow (a bare game manager holds
// the record where one is needed): the bid panel, the shuffle stack, the glow and the trump
// light, the dark overlay, the marriage panel, the trump peek, the counting numbers, the round
// points, the score cards, the end panel, and what a reload leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/prefs.h"
#include "games/trick/twenty_nine/bid_ui_controller.h"
#include "games/trick/twenty_nine/game_animations.h"
#include "games/trick/twenty_nine/game_end_manager.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/marriage_icon_manager.h"
#include "games/trick/twenty_nine/score_cards_controller.h"
#include "games/trick/twenty_nine/screen_shake_controller.h"
#include "games/trick/twenty_nine/table_links.h"
#include "games/trick/twenty_nine/team_points_ui_manager.h"
#include "games/trick/twenty_nine/twenty_nine_audio_clips.h"
#include "games/trick/twenty_nine/ui_manager.h"
#include "tests/games/trick/twenty_nine/table_view_fixture.h"

namespace twenty_nine_testing {
namespace {

using namespace TwentyNine;

// Shared helpers for tests that look at one component at a time. Animations move only when a test
// calls Advance, so a value read right after a call is the state before any time has passed.
class TableComponents : public TableViewTest {
protected:
    // A game manager that only holds the record, wired to the table's components.
    GameManager* WireGame() {
        auto* gm = view.componentsHolder->AddComponent<GameManager>();
        // Each component keeps its own pointer to the game manager, under differing names. A test
        // that uses a component reading the record calls this first and then sets the fields it
        // needs.
        view.uiManager->tnGameManager = gm;
        view.gameAnimations->gameManager = gm;
        view.teamPointsUIManager->tnGameManager = gm;
        view.bidUIController->gameManager = gm;
        return gm;
    }
    bool PanelShown(engine::CanvasGroup* cg) const {
        // A faded panel may still be active and a visible one may sit under an inactive parent, so
        // both are checked. The half-way limit means a test should let a fade finish before it
        // asks.
        return cg->gameObject().activeInHierarchy() && cg->alpha > 0.5f;
    }
};

TEST(BotHandFan, SpreadsWithTheCountAlongItsArc) {
    // The spread angle: the offset for eight cards, two degrees less per card fewer.
    struct Case {
        int n;
        float spread;
    };
    // The spread is 10 - 2 * (8 - n) degrees: 10 for eight cards, 8 for seven and 0 for three.
    for (const Case c : {Case{8, 10}, Case{7, 8}, Case{3, 0}}) {
        const std::vector<FanSlot> fan = FanSlots(c.n, 1000, 10, -90);
        ASSERT_EQ(fan.size(), static_cast<size_t>(c.n));
        // Half the height of the fan is the radius times the sine of the spread. For eight cards
        // that is 1000 * sin(10°), about 174, with the first card below the middle and the last
        // one above it.
        const float r = 1000 * std::sin(c.spread * 3.14159265f / 180);
        EXPECT_NEAR(fan.front().pos.y, -r, 0.5f) << c.n;
        EXPECT_NEAR(fan.back().pos.y, r, 0.5f) << c.n;
        EXPECT_NEAR(fan.front().zRotation, -90 - c.spread, 1e-3f) << c.n;
        EXPECT_NEAR(fan.back().zRotation, -90 + c.spread, 1e-3f) << c.n;
        // The middle bulges out past the ends.
        EXPECT_GE(fan[static_cast<size_t>(c.n / 2)].pos.x, fan.front().pos.x);
    }
    // Two cards do not follow the formula, which would give -2 degrees. The offset of 10 is used
    // directly, both as the distance from the middle and as the angle: -90 + 10 is -80.
    const std::vector<FanSlot> two = FanSlots(2, 1000, 10, -90);
    EXPECT_EQ(two[0].pos.y, -10);
    EXPECT_EQ(two[1].zRotation, -80);
    // A lone card lies straight along the base angle, with no spread to share out.
    EXPECT_EQ(FanSlots(1, 1000, 10, -90)[0].zRotation, -90);
    EXPECT_TRUE(FanSlots(0, 1000, 10, -90).empty());
}

TEST_F(TableComponents, BidButtonsFollowTheStandingBid) {
    struct Case {
        int standing;
        bool challenge;
        // Bids that cannot be chosen, and the standing bid when it may be matched. Numbers in
        // neither list are expected to be green.
        std::vector<int> grey, red;
    };
    const Case cases[] = {
        {-1, false, {}, {}},         // nothing bid: all of 16 to 28 may be bid
        {16, false, {16}, {}},       // an opening 16: no challenge, so 16 is taken
        {18, true, {16, 17}, {18}},  // 18 over the human's 17: 18 may be matched
    };
    for (const Case& c : cases) {
        // The seat and the name go with the standing bid; with -1 there is no holder, so the seat
        // is -1 and the name empty.
        view.bidUIController->ShowUI(c.standing, c.standing < 0 ? -1 : 1, c.challenge, nullptr,
                                     c.standing < 0 ? "" : "Rohan");
        // The thirteen bids from 16 to 28 sit at positions 0 to 12, hence the n - 16 below. The
        // same panel is reused for each case, so colors left over from the case before would be
        // caught.
        for (int n = 16; n <= 28; ++n) {
            const bool grey = std::count(c.grey.begin(), c.grey.end(), n) > 0;
            const bool red = std::count(c.red.begin(), c.red.end(), n) > 0;
            const auto i = static_cast<std::size_t>(n - 16);
            // Only grey blocks a bid. A red one is the standing call, still open to a player who
            // may match it.
            EXPECT_EQ(view.bidUIController->IsBidAvailable(n - 16), !grey)
                << c.standing << " " << n;
            const auto& sprite = view.bidUIController->bidImages[i]->sprite;
            EXPECT_EQ(sprite, grey  ? view.bidUIController->greyBox
                              : red ? view.bidUIController->redBox
                                    : view.bidUIController->greenBox)
                << c.standing << " " << n;
        }
    }
}

TEST_F(TableComponents, RivalBoxNamesTheHolderSide) {
    struct Case {
        int seat;
        const char* name;
    };
    // Seats are seen from the human at seat 0: seat 2 sits opposite and is the partner, while 1
    // and 3 are opponents.
    for (const Case& c :
         {Case{2, "Aisha (Teammate)"}, Case{1, "Aisha (Opponent)"}, Case{3, "Aisha (Opponent)"}}) {
        view.bidUIController->ShowUI(18, c.seat, false, nullptr, "Aisha");
        EXPECT_TRUE(view.bidUIController->rivalBidderHolderGo->activeSelf());
        EXPECT_EQ(view.bidUIController->rivalBidderNameText->text, c.name);
        EXPECT_EQ(view.bidUIController->rivalBidCountText->text, "Call : 18");
        // The panel grows to make room for the rival's box, so the height has to change along with
        // the text.
        EXPECT_EQ(view.bidUIController->bidBoxHolderTrans->sizeDelta.y,
                  view.bidUIController->bidBoxRivalEnabledSize.y);
    }
    // Comes after calls that showed the box, so it checks that an opening bid hides it again and
    // not just that it starts hidden.
    view.bidUIController->ShowUI(-1, -1, false, nullptr, "");
    EXPECT_FALSE(view.bidUIController->rivalBidderHolderGo->activeSelf());
}

TEST_F(TableComponents, GreyTapIsIgnoredAndPassClosesThePanel) {
    view.bidUIController->ShowUI(18, 1, false, nullptr, "Rohan");
    // Lets the panel fade in; clicks and checks before that would meet a panel only partly shown.
    Advance(0.5);
    ASSERT_TRUE(PanelShown(view.bidHolderCanvasGroup));
    // A button's position is its bid less 16, so position 1 is 17 and position 2 is 18. The pass
    // button comes last.
    Click(&view.bidUIController->bidButtons[1]->gameObject());  // 17, below the call
    Click(&view.bidUIController->bidButtons[2]->gameObject());  // 18, taken and no challenge
    Advance(0.5);
    EXPECT_FALSE(view.bidUIController->hasPlayerBid);
    EXPECT_TRUE(PanelShown(view.bidHolderCanvasGroup));
    Click(&view.bidUIController->bidButtons.back()->gameObject());  // "pass"
    Advance(0.5);
    // The flag means that the player has answered, not that a number was bid: passing sets it too.
    EXPECT_TRUE(view.bidUIController->hasPlayerBid);
    EXPECT_FALSE(PanelShown(view.bidHolderCanvasGroup));
}

TEST_F(TableComponents, ShuffleStackLiesTowardTheMiddleFromTheDealer) {
    UIManager& ui = *view.uiManager;
    const engine::Vec2 seat1 = view.seats[1].positionTrans->anchoredPosition;
    const engine::Vec2 seat2 = view.seats[2].positionTrans->anchoredPosition;
    // Seat 1 is on the right, so the stack moves left by the gap and stays level with the seat.
    // Seat 2 is at the top, so its stack moves down.
    EXPECT_FLOAT_EQ(ui.ShuffleStackPosition(1).x, seat1.x - ui.playerAndShuffleXGap);
    EXPECT_FLOAT_EQ(ui.ShuffleStackPosition(1).y, seat1.y);
    EXPECT_FLOAT_EQ(ui.ShuffleStackPosition(2).y, seat2.y - ui.playerAndShuffleYGap);
    // Only the move itself needs the record, to learn the dealer; the positions above are worked
    // out from a seat number alone.
    GameManager* gm = WireGame();
    gm->gameData.dealerIndex = 3;
    ui.MoveInitShuffleTrans();
    // Seat 3 is on the left, so the same gap is added where seat 1 had it taken off.
    EXPECT_FLOAT_EQ(view.deckAnchor->anchoredPosition.x,
                    view.seats[3].positionTrans->anchoredPosition.x + ui.playerAndShuffleXGap);
}

TEST_F(TableComponents, GlowAndTrumpLightSwitchOffTwiceHarmlessly) {
    UIManager& ui = *view.uiManager;
    // Switching off comes first, on things that were never on, and twice over. The switch on
    // follows with no time between, so a shrink started here must not win over the growth that
    // comes after it.
    ui.SetPlayerGlowState(-1);
    ui.SetPlayerGlowState(-1);
    ui.SetTrumpLightState(false);
    ui.SetTrumpLightState(false);
    ui.SetPlayerGlowState(2);
    ui.SetTrumpLightState(true);
    Advance(1.0);
    EXPECT_NEAR(view.playerGlowTrans->localScale.x, 1, 1e-4);
    // The glow is one shared object that moves to the seat, so its place is checked as well as its
    // size.
    EXPECT_NEAR(view.playerGlowTrans->position().x, view.seats[2].positionTrans->position().x, 0.5);
    EXPECT_NEAR(view.trumpRevealButtonLightTrans->localScale.x, 1, 1e-4);
    // The second call for the glow arrives while it is still shrinking and must not leave it at a
    // size in between.
    ui.SetPlayerGlowState(-1);
    ui.SetTrumpLightState(false);
    ui.SetPlayerGlowState(-1);
    Advance(1.0);
    EXPECT_NEAR(view.playerGlowTrans->localScale.x, 0, 1e-4);
    EXPECT_NEAR(view.trumpRevealButtonLightTrans->localScale.x, 0, 1e-4);
    // The light turns while it is on; once off it must be back at its starting angle, ready for
    // the next use.
    EXPECT_FLOAT_EQ(view.trumpRevealButtonLightTrans->localEulerAngles.z, 0);
}

TEST_F(TableComponents, DarkOverlayStaysWhileAnyHolderHoldsIt) {
    GameAnimations& ga = *view.gameAnimations;
    // Takes are counted. After two takes and one release a holder remains, so the overlay stays at
    // full strength until the second release.
    ga.SetDarkBackgroundState(true);
    ga.SetDarkBackgroundState(true);
    ga.SetDarkBackgroundState(false);
    Advance(0.5);
    EXPECT_NEAR(view.darkOverlayImage->color.a, ga.darkOverlayMaxOpacity, 1e-3);
    ga.SetDarkBackgroundState(false);
    Advance(0.5);
    EXPECT_NEAR(view.darkOverlayImage->color.a, 0, 1e-3);
    // After the last release the overlay is not only transparent but also shrunk to nothing.
    EXPECT_EQ(view.darkOverlayImage->transform().localScale.x, 0);
    // A release without a take only fades an overlay that is not shown.
    ga.SetDarkBackgroundState(false);
    // The count stops at zero. If it went to -1, the next take would bring it only to 0 and the
    // overlay would count as not held.
    EXPECT_EQ(ga.activePanelCount(), 0);
}

TEST_F(TableComponents, MarriagePanelSaysWhoAndTheNewCall) {
    GameManager* gm = WireGame();
    gm->gameData.trumpCardType = TNCardType::HEART;
    // The panel takes the number in its text from the record, so the new bid has to be stored
    // before the panel is shown. The call itself says only whether it went down or up.
    gm->gameData.winningBid = 16;
    struct Case {
        int seat;
        bool reduced;
        const char* who;
        const char* call;
    };
    for (const Case& c : {Case{1, false, "Opponent (R) got marriage!", "Call increased to 16"},
                          Case{2, true, "Team got marriage!", "Call reduced to 16"},
                          Case{0, true, "You got marriage!", "Call reduced to 16"},
                          Case{3, false, "Opponent (L) got marriage!", "Call increased to 16"}}) {
        // The cases follow each other without a pause, so each call must replace the text at once,
        // even while the panel from the one before is still up.
        view.gameAnimations->ShowMarriagePanel(TNCardType::HEART, c.seat, c.reduced);
        EXPECT_EQ(view.gameAnimations->marriageWhoGotMarriageText->text, c.who);
        EXPECT_EQ(view.gameAnimations->marriageBidReducedText->text, c.call);
    }
    auto& icon = *view.gameAnimations->marriageIconManager;
    // Hearts are drawn in red, and the switch to spades below must change the color back to black
    // and not only swap the picture.
    EXPECT_EQ(icon.kingText->color, engine::Color(1, 0, 0, 1));
    gm->gameData.trumpCardType = TNCardType::SPADE;
    view.gameAnimations->ShowMarriagePanel(TNCardType::SPADE, 1, false);
    EXPECT_EQ(icon.kingText->color, engine::Color(0, 0, 0, 1));
    EXPECT_EQ(icon.kingImage->sprite, view.cardBuilder->kingSymbols[0]);
    // The panel closes by itself; nothing here asks it to.
    Advance(5);
    EXPECT_FALSE(PanelShown(view.marriagePanelCanvasGroup));
}

TEST_F(TableComponents, SecondPeekWhileTurningIsIgnoredAndARevealKeepsTheFaceUp) {
    GameManager* gm = WireGame();
    gm->gameData.trumpCardType = TNCardType::CLUB;
    GameAnimations& ga = *view.gameAnimations;
    ga.ShowTrumpCardFaceDown(0);
    // The icon is at its strength with no time passed, which gives the starting value for the
    // check after the peek.
    ga.FadePeekIcon(true, true);
    EXPECT_EQ(view.trumpCardButtonTrans->localScale.x, 1);
    EXPECT_EQ(view.trumpFlipEyeIconCg->alpha, 0.8f);
    ga.FlipTrumpCard(false);
    EXPECT_TRUE(ga.isTrumpFlipRunning());
    ga.FlipTrumpCard(false);  // ignored: still turning
    // Half a second is enough for the turn but not for the wait that follows, so the card is seen
    // lying face up.
    Advance(0.5);
    EXPECT_FALSE(ga.isTrumpFlipRunning());
    // Position 2 holds the face for clubs, the trump set above. The faces share one place, and a
    // hidden one has a width of zero.
    EXPECT_NEAR(view.trumpCardsGO[2]->transform().localScale.x, 1, 1e-4);
    Advance(2.0);  // the wait ends and the card turns face down again
    EXPECT_NEAR(view.trumpCardBackTrans->localScale.x, 1, 1e-4);
    EXPECT_NEAR(view.trumpCardsGO[2]->transform().localScale.x, 0, 1e-4);
    Advance(0.4);
    EXPECT_NEAR(view.trumpFlipEyeIconCg->alpha, 0.8f, 1e-4);  // back once face down

    ga.FlipTrumpCard(false);
    Advance(0.5);
    // The trump becomes public after the peek has begun, so the flip has to look at the record
    // again when its wait ends. A value read at the start would turn the card back down.
    gm->gameData.isTrumpShown = true;  // revealed during the face-up wait
    Advance(2.0);
    EXPECT_NEAR(view.trumpCardsGO[2]->transform().localScale.x, 1, 1e-4);
}

TEST_F(TableComponents, RevealedTrumpStaysInSightEvenWhenTheCardWasHidden) {
    GameManager* gm = WireGame();
    // No trump has a card face of its own, kept apart from the four suits.
    gm->gameData.trumpCardType = TNCardType::JOKER;
    gm->gameData.isTrumpShown = true;
    // Stands for a card that was out of sight when the trump is revealed; the reveal has to bring
    // the button back and not just turn the face.
    view.trumpCardButtonTrans->localScale = {0, 0, 0};
    view.gameAnimations->RevealTrump();
    // The waiting time is built from the component's own settings plus a small margin, so changing
    // those durations does not break the test.
    Advance(view.gameAnimations->trumpResetDelay + view.gameAnimations->trumpScaleDur + 0.2);
    EXPECT_NEAR(view.trumpCardButtonTrans->localScale.x, 1, 1e-4);
    EXPECT_TRUE(view.jokerTrumpCardHolder->activeSelf());
    EXPECT_NEAR(view.jokerTrumpCardHolder->transform().localScale.x, 1, 1e-4);
    EXPECT_NEAR(view.trumpCardBackTrans->localScale.x, 0, 1e-4);
}

TEST_F(TableComponents, CountingNumberLandsOnTheTargetOnce) {
    UIManager& ui = *view.uiManager;
    engine::Text* text = view.teamPointsUIManager->teamPointTexts[0].get();
    // Steps of 2 from 0 to 5 give 2, 4 and then 5: the last step is cut short at the target. Three
    // steps of 0.1 seconds make 0.3.
    ui.roundEndNumAddCount = 2;
    ui.roundEndNumAddDelay = 0.1f;
    const float d = ui.ChangeScoreCountAnim(text, 0, 5);
    EXPECT_NEAR(d, 0.3f, 1e-5);  // 2, 4 and 5
    // The first step shows at once, before any time has passed.
    EXPECT_EQ(text->text, "2");
    Advance(0.5);
    EXPECT_EQ(text->text, "5");
    // A single step of 0.1 seconds is followed by a fixed 0.9, and the caller gets the sum as the
    // time to wait.
    EXPECT_NEAR(ui.AnimateScoreCountChange(text, 3, 1, true), 0.1f * 1 + 0.9f, 1e-5);
}

TEST_F(TableComponents, TrickPointsAreBookedAtOnceAndCountedUpBeforeTheCallback) {
    GameManager* gm = WireGame();
    TeamPointsUIManager& tp = *view.teamPointsUIManager;
    // Seat 1 holds a bid of 20, so its side needs 20 and the other side needs 28 - 20 + 1 = 9 to
    // stop it.
    tp.InitScoreText(1, 20);
    EXPECT_EQ(tp.teamPointTexts[0]->text, "0 / 9");
    EXPECT_EQ(tp.teamPointTexts[1]->text, "0 / 20");
    // One place for each seat, in seat order. Jack, nine, ace and ten are worth 3 + 2 + 1 + 1 = 7,
    // the points passed to the call below.
    const std::vector<std::optional<TwentyNineCard>> trick{
        TwentyNineCard{11, TNCardType::SPADE}, TwentyNineCard{9, TNCardType::SPADE},
        TwentyNineCard{14, TNCardType::SPADE}, TwentyNineCard{10, TNCardType::SPADE}};
    int calls = 0;
    tp.IncrementScore(trick, 3, 7, [&calls] { ++calls; });
    // The record already has the points while the text is still counting, so code that reads the
    // record need not wait for the animation.
    EXPECT_EQ(gm->gameData.opponentTeamData.roundScoreCount, 7);
    for (auto& badge : tp.cardTypePointsHolderTransforms)
        EXPECT_TRUE(badge->gameObject().activeSelf());
    // Badges go by seat, and seat 0 played the jack.
    EXPECT_EQ(tp.cardTypePointTexts[0]->text, "+3");
    Advance(1.0);
    // The first check shows that the callback waits for the count, the second that it comes
    // exactly once.
    EXPECT_EQ(calls, 0);
    Advance(3.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tp.teamPointTexts[1]->text, "7 / 20");

    // A trick without points: no badge flies and the callback comes at once.
    const std::vector<std::optional<TwentyNineCard>> blank{
        TwentyNineCard{7, TNCardType::HEART}, std::nullopt, TwentyNineCard{8, TNCardType::HEART},
        TwentyNineCard{12, TNCardType::HEART}};
    tp.IncrementScore(blank, 0, 0, [&calls] { ++calls; });
    // No time has passed since the call, so a caller must be ready for its callback to run before
    // IncrementScore returns.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(tp.teamPointTexts[0]->text, "0 / 9");

    tp.InitScoreText(0, 28);  // a single hand
    EXPECT_EQ(tp.teamPointTexts[0]->text, "0 / 28");
    // The other side needs only 28 - 28 + 1 = 1 point against a single hand. The 7 stays, because
    // the text takes the score from the record and setting new targets does not clear it.
    EXPECT_EQ(tp.teamPointTexts[1]->text, "7 / 1");
    tp.SetRoundTypeText(true, "4x");
    Advance(0.5);
    EXPECT_EQ(tp.teamRoundTypeTexts[0]->text, "4x");
    EXPECT_NEAR(tp.teamRoundTypeHolders[0]->alpha, 1, 1e-4);
}

TEST_F(TableComponents, ScoreCardsMoveByTheScore) {
    ScoreCardsController& sc = *view.scoreCardsController;
    engine::RectTransform& back = *sc.teamBackCardTrans;
    // The resting place is read before anything moves, as the later checks compare against it.
    const engine::Vec2 start = back.anchoredPosition;
    sc.UpdateScoreCards(-2, false, false, nullptr);
    Advance(2);
    // The picture shows the sign of the score: the client side has spades for negative and hearts
    // for positive, and the opponents have clubs for negative.
    EXPECT_EQ(sc.teamCardImage->sprite, sc.spadeSprite);
    EXPECT_TRUE(sc.isTeamLosing());
    // The offset's position is the size of the score less one: 2 points either way use entry 1,
    // and 1 point uses entry 0.
    EXPECT_NEAR(back.anchoredPosition.x, sc.cardPositionOffsets[1].x, 1e-3);
    // From -2 to +1: back to the start first, then the positive face and the entry for 1.
    sc.UpdateScoreCards(1, false, true, nullptr);
    // Stops at nine tenths of the first move, when the back card is nearly home, hence the wide
    // margin of 3. A direct slide to the new place would not pass this check.
    Advance(sc.cardsScaleDir + sc.cardMoveDur * 0.9f);
    EXPECT_NEAR(back.anchoredPosition.x, start.x, 3);
    Advance(2);
    EXPECT_EQ(sc.teamCardImage->sprite, sc.heartSprite);
    EXPECT_NEAR(back.anchoredPosition.x, sc.cardPositionOffsets[0].x, 1e-3);
    // To 0 after a negative score: the face keeps its picture, the back slides over it turned.
    sc.UpdateScoreCards(-1, true, false, nullptr);
    Advance(2);
    sc.UpdateScoreCards(0, true, false, nullptr);
    Advance(2);
    EXPECT_EQ(sc.opponentCardImage->sprite, sc.clubSprite);
    // Angles are read as 0 to 360, so a turn of -16 degrees comes back as 344.
    EXPECT_NEAR(sc.opponentBackCardTrans->localEulerAngles.z, 360 - 16, 1e-2);
    // Six: the back slides out and tucks behind the face.
    sc.UpdateScoreCards(6, false, true, nullptr);
    Advance(3);
    // The final place depends on the card's width, half of it to the right and half of it down,
    // and not on the table of offsets.
    const float w = back.sizeDelta.x;
    EXPECT_NEAR(back.anchoredPosition.x, w / 2, 1e-3);
    EXPECT_NEAR(back.anchoredPosition.y, -w / 2, 1e-3);
    // The first sibling is drawn first, so the back card lies behind the face.
    EXPECT_EQ(back.gameObject().GetSiblingIndex(), 0);
}

TEST_F(TableComponents, RestoredScoreSetsTheCardsWithoutTheLosingFlag) {
    ScoreCardsController& sc = *view.scoreCardsController;
    const engine::Vec2 start = sc.opponentBackCardTrans->anchoredPosition;
    // A score of 0 has no offset entry, so the card must stay where it is.
    sc.SetResumeScore(0, true);
    EXPECT_EQ(sc.opponentBackCardTrans->anchoredPosition.x, start.x);
    // No time is advanced before the checks: restoring a score places the cards directly instead
    // of playing the moves. A score of -3 uses entry 2.
    sc.SetResumeScore(-3, true);
    EXPECT_EQ(sc.opponentCardImage->sprite, sc.clubSprite);
    EXPECT_NEAR(sc.opponentBackCardTrans->anchoredPosition.x, sc.cardPositionOffsets[2].x, 1e-4);
    // The same negative score reached through UpdateScoreCards would raise this kind of flag, as
    // the test above shows for the client side.
    EXPECT_FALSE(sc.isOpponentLosing());
}

TEST_F(TableComponents, EndPanelCrownsTheWinningTeam) {
    struct Case {
        int client, opponent;
        const char* text;
        bool won;
    };
    // The order matters: the win comes first, and the check of the stored flag in the second round
    // relies on it.
    for (const Case& c : {Case{6, 2, "YOU WIN", true}, Case{-1, 6, "YOU LOSE", false}}) {
        // Each case gets its own table, so crowns, header and text from the win cannot carry over
        // into the loss.
        TableView v = BuildTableView(canvas);
        v.gameEndManager->ShowEndPanel(c.client, c.opponent);
        Advance(3);
        EXPECT_EQ(v.gameEndManager->mWinnerText->text, c.text);
        for (int i = 0; i < 4; ++i) {
            // Even seats are the human's team. On a win they get the crown, and on a loss the odd
            // seats do, so both comparisons must agree.
            const bool crowned = (i % 2 == 0) == c.won;
            EXPECT_EQ(
                v.gameEndManager->mGameEndPlayerProfileTopImages[static_cast<std::size_t>(i)]
                    ->sprite,
                crowned ? v.gameEndManager->mGoldenCrownSprite : v.gameEndManager->mDislikeSprite);
        }
        EXPECT_EQ(v.gameEndManager->mHeaderImage->sprite == v.gameEndManager->mGreyHeaderSprite,
                  !c.won);
        // Losing does not clear the flag: it tells that a game was won at some time, not how the
        // last one went.
        EXPECT_EQ(engine::Prefs::GetInt(kIsGameWonKey, 0), 1);  // set by the first, kept
        // The table, the end panel's object and the components' holder are destroyed one by one,
        // and the short advance lets that take effect before the next table is built.
        engine::SceneObject::Destroy(v.table);
        engine::SceneObject::Destroy(&v.gameEndManager->gameObject());
        engine::SceneObject::Destroy(v.componentsHolder);
        Advance(0.1);
    }
}

TEST_F(TableComponents, ShakeReturnsTheTableToItsPlace) {
    Advance(0.1);
    // Read after a short advance, once the table has taken its place.
    const engine::Vec3 rest = view.table->transform().position();
    view.uiManager->ShakeScreen();
    Advance(0.1);
    // The second shake starts while the table is off its place. If it took that moment's position
    // as its resting place, the table would end up shifted.
    view.uiManager->ShakeScreen();
    Advance(0.15);
    EXPECT_TRUE(view.screenShakeController->isShaking());
    Advance(0.5);
    EXPECT_FALSE(view.screenShakeController->isShaking());
    const engine::Vec3 now = view.table->transform().position();
    // Compared exactly and not within a margin: the saved position has to be put back, not reached
    // by adding up small moves.
    EXPECT_EQ(now.x, rest.x);
    EXPECT_EQ(now.y, rest.y);
}

TEST_F(TableComponents, ReloadServesTheNewestLiveTableAndOldTimersDie) {
    // The old table has timers running when the new one is built and the old one goes.
    WireGame();
    // This and the next two calls leave a panel, a count and a glow under way, so there is pending
    // work when the old table goes.
    view.gameAnimations->ShowMarriagePanel(TNCardType::HEART, 1, false);
    view.teamPointsUIManager->IncrementScore(
        {TwentyNineCard{11, TNCardType::CLUB}, std::nullopt, std::nullopt, std::nullopt}, 0, 3,
        [] {});
    view.uiManager->SetPlayerGlowState(1);
    // The new table exists before the old one is destroyed, so for a while there are two of each
    // component, and the shared instance has to point to the newer.
    TableView next = BuildTableView(canvas);
    EXPECT_EQ(UIManager::instance.get(), next.uiManager);
    EXPECT_EQ(GameAnimations::instance.get(), next.gameAnimations);
    EXPECT_EQ(AudioClipsHolder::instance.get(), next.audioClipsHolder);
    EXPECT_EQ(ScreenShakeController::instance.get(), next.screenShakeController);
    // The old components go after the new ones have registered. Their removal must not clear an
    // instance that no longer belongs to them.
    engine::SceneObject::Destroy(view.table);
    engine::SceneObject::Destroy(&view.gameEndManager->gameObject());
    engine::SceneObject::Destroy(view.componentsHolder);
    // Longer than the panel and the counting need in the tests above, so any timer of the old
    // table that still ran would fire within this time and touch destroyed objects.
    Advance(6);
    EXPECT_EQ(UIManager::instance.get(), next.uiManager);
    EXPECT_EQ(GameAnimations::instance.get(), next.gameAnimations);
    // The newest going leaves none behind that points at a destroyed table.
    engine::SceneObject::Destroy(next.componentsHolder);
    Advance(0.1);
    EXPECT_EQ(UIManager::instance.get(), nullptr);
    EXPECT_EQ(AudioClipsHolder::instance.get(), nullptr);
}

TEST_F(TableComponents, EveryCallHasItsOwnShortClipInEachVoice) {
    const AudioClipsHolder& clips = *view.audioClipsHolder;
    // The four voices are held to the same rules, each with a full set of bid clips.
    for (const auto* bids : {&clips.mGirlBidSounds, &clips.mGirl2BidSounds, &clips.mBoyBidSounds,
                             &clips.mBoy2BidSounds}) {
        ASSERT_EQ(bids->size(), static_cast<std::size_t>(kBidClipCount));
        // Starts empty for each voice, so clips are compared only within one voice.
        std::vector<std::vector<std::int16_t>> seen;
        for (const Commons::AudioClip& c : *bids) {
            ASSERT_TRUE(c.mClip);
            EXPECT_GT(c.mClip->length(), 0.1);
            EXPECT_LT(c.mClip->length(), 1.5);
            // The samples themselves are compared, so one recording stored under two numbers is
            // found even if the clips are separate objects.
            for (const auto& other : seen) EXPECT_NE(other, c.mClip->pcm);  // a figure of its own
            seen.push_back(c.mClip->pcm);
        }
    }
    // A selection across voices and effects that checks for presence and a little length only; an
    // effect may be shorter than a spoken bid, so the lower limit is smaller.
    for (const Commons::AudioClip* c :
         {&clips.mGirlPassClip, &clips.mBoy2PassClip, &clips.mGirlDoubleClip,
          &clips.mBoyRedoubleClip, &clips.mGirl2SingleHandClip, &clips.mGunshotSound,
          &clips.mMarriageTeam, &clips.mMarriageOpponent, &clips.mScoreUpdatePositive,
          &clips.mScoreUpdateNegative, &clips.mRoundDismissed, &clips.mGirlTrumpRevealClip,
          &clips.mScoreAdd, &clips.mCardDeal}) {
        ASSERT_TRUE(c->mClip);
        EXPECT_GT(c->mClip->length(), 0.02);
    }
    // Two voices must not share the same recording for a pass.
    EXPECT_NE(clips.mGirlPassClip.mClip->pcm, clips.mBoyPassClip.mClip->pcm);
}

}  // namespace
}  // namespace twenty_nine_testing
