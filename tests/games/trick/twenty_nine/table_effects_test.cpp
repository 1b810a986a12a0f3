// What the table shows through the real scene: the redeal reason panel with the cards flying
// back, the over-trump effect, a resumed mid-trick table laid out in place with the last trick
// framed, the human's hidden seventh card and hidden trump under his taps, the bots' call bubbles
// and the winning-bid tag, the trump panel's ticks, the seats' voices, and no old round's points
// after a reset.
#include <array>

#include "engine/time.h"
#include "engine/tweens.h"
#include "engine/ui/button.h"
#include "games/trick/twenty_nine/bid_system_manager.h"
#include "games/trick/twenty_nine/game_animations.h"
#include "games/trick/twenty_nine/game_dismiss_manager.h"
#include "games/trick/twenty_nine/hand_manager.h"
#include "games/trick/twenty_nine/last_hand_manager.h"
#include "games/trick/twenty_nine/player.h"
#include "games/trick/twenty_nine/resume_gameplay_manager.h"
#include "games/trick/twenty_nine/rules/auction_rules.h"
#include "games/trick/twenty_nine/rules/deck.h"
#include "games/trick/twenty_nine/screen_shake_controller.h"
#include "games/trick/twenty_nine/team_points_ui_manager.h"
#include "games/trick/twenty_nine/trump_manager.h"
#include "games/trick/twenty_nine/ui_manager.h"
#include "tests/games/trick/twenty_nine/table_scene_fixture.h"

namespace twenty_nine_testing {
namespace {

class TableEffects : public TableSceneTest {};

TEST_F(TableEffects, ARedealShowsItsReasonPanelWithItsSoundAndTheOverlayThenGoes) {
    // The eighth trick would start with the trump still hidden.
    const GameData record = CardPlayRecord(7, false);
    ASSERT_TRUE(Resume(record));
    ASSERT_TRUE(PlayUntil([] { return Game()->gameDismissManager->redeals > 0; }, 10000));
    engine::RectTransform* card = CardVisualOf(*Game(), record.playerToCards.at(0).at(0));
    // The cards still held fly back to the deck, face down.
    EXPECT_TRUE(card->gameObject().activeInHierarchy());
    EXPECT_TRUE(engine::tw::IsTweening(card));
    engine::RectTransform* panel = Game()->table.dismissPanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Game()->table.dismissText->text, "Trump not shown till last round!");
    EXPECT_TRUE(engine::Log::Contains("Play audio clip tnRoundDismissed"));
    Wait(0.6);
    EXPECT_FALSE(engine::tw::IsTweening(card));
    EXPECT_EQ(card->parent(), Game()->table.deckAnchor->parent());
    EXPECT_LT(card->gameObject()
                  .GetChild(Game()->table.cardBuilder->cardFrontIndex)
                  ->transform()
                  .localScale.x,
              0.01f);
    EXPECT_TRUE(panel->gameObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(panel->localScale.x, 1.0f);
    EXPECT_GT(Game()->table.gameAnimations->darkOverlayImage->color.a, 0.3f);
    // The old round's points are gone from the display.
    for (auto& label : Game()->table.teamPoints->teamPointTexts) EXPECT_EQ(label->text, "0 / 0");
    Wait(2.0);
    EXPECT_FALSE(panel->gameObject().activeInHierarchy());
    EXPECT_LT(Game()->table.gameAnimations->darkOverlayImage->color.a, 0.05f);
}

TEST_F(TableEffects, AResumedTrickLiesInPlaceAndAnOverTrumpShakesAndFiresTwice) {
    // Six tricks gone: seat 3 leads a heart, the human has only spades (the shown trump).
    ASSERT_TRUE(Resume(CardPlayRecord(6, true)));
    Wait(0.2);
    GameManager* gm = Game();
    // Every hand where a fresh deal lays it; the played cards off the table but the last trick.
    for (int seat = 0; seat < 4; ++seat) {
        const SeatLinks& l = gm->table.seats[static_cast<size_t>(seat)];
        const CardList& hand = gm->Seat(seat)->distributedCardsList;
        ASSERT_EQ(hand.size(), 2u);
        for (size_t i = 0; i < hand.size(); ++i) {
            engine::RectTransform* v = CardVisualOf(*gm, hand[i]);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->parent(), l.cardsHolder.get()) << "seat " << seat;
            EXPECT_TRUE(v->gameObject().activeInHierarchy());
        }
        if (seat == 0) {
            const float x0 = -l.xGapPerCard / 2;
            EXPECT_NEAR(CardVisualOf(*gm, hand[0])->anchoredPosition.x, x0, 0.5f);
            EXPECT_NEAR(CardVisualOf(*gm, hand[1])->anchoredPosition.x, -x0, 0.5f);
        }
    }
    int shown = 0;
    for (const TwentyNineCard& c : gm->handManager->playedCards) {
        if (CardVisualOf(*gm, c)->gameObject().activeSelf()) ++shown;
    }
    EXPECT_EQ(shown, 4) << "only the last trick's four, in the viewer";
    // The viewer frames the winner's card; opening it runs the shine.
    engine::RectTransform* frame = gm->table.lastHandGoldenMask.get();
    EXPECT_TRUE(frame->gameObject().activeSelf());
    EXPECT_EQ(frame->anchoredPosition.x, gm->table.lastPanelSlots[3]->anchoredPosition.x);
    // The marriage icon is back on its holder's seat.
    EXPECT_TRUE(gm->table.seats[0].marriageIcon->gameObject().activeSelf());

    ASSERT_TRUE(PlayUntil([] { return Game()->handManager->overTrumps > 0; }, 20000));
    EXPECT_TRUE(ScreenShakeController::instance->isShaking());
    EXPECT_EQ(engine::Log::Count("Play audio clip tnGunshot"), 4)
        << "two shots, two log lines each";
    EXPECT_TRUE(gm->gameData.isTrumpPlayedAgainstCardType[TNCardType::HEART]);

    gm->table.lastHandButton->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    Wait(0.5);
    EXPECT_GE(gm->lastHandManager->shines(), 1);
}

TEST_F(TableEffects, TheHiddenSeventhCardIsPeekedAtNotPlayedUntilTheTrumpIsShown) {
    PlaySeat0([] {});  // the test's own taps play for the human
    ASSERT_TRUE(Resume(HiddenSeventhCardRecord()));
    Player* human = Game()->clientScript;
    ASSERT_TRUE(PlayUntil([human] { return human->isSelectingPlayingCard; }, 10000));
    Commons::CardBuilder* builder = Game()->table.cardBuilder.get();
    const TwentyNineCard seventh(8, TNCardType::HEART);
    engine::RectTransform* card = CardVisualOf(*Game(), seventh);
    ASSERT_NE(card, nullptr);
    engine::SceneObject& o = card->gameObject();
    auto faceUp = [&] {
        return o.GetChild(builder->cardFrontIndex)->transform().localScale.x > 0.9f;
    };
    auto dark = [&] {
        engine::SceneObject* overlay = o.GetChild(builder->darkOverlayIndex);
        return overlay->activeSelf() && overlay->transform().localScale.x > 0.9f;
    };
    // The pointer says it is his turn.
    engine::SceneObject& pointer = Game()->table.turnPointer->mTurnIndicatorTrans->gameObject();
    EXPECT_TRUE(pointer.activeSelf());
    // Face down and darkened; leading, the other cards are neither.
    EXPECT_FALSE(faceUp());
    EXPECT_TRUE(dark());
    for (const TwentyNineCard& c : human->distributedCardsList) {
        if (c.CardValue == 8) continue;
        engine::RectTransform* v = CardVisualOf(*Game(), c);
        EXPECT_TRUE(v->gameObject().GetChild(builder->cardFrontIndex)->transform().localScale.x >
                    0.9f);
        EXPECT_FALSE(v->gameObject().GetChild(builder->darkOverlayIndex)->activeSelf());
    }

    // A tap turns it up for a look, the overlay drawing back; it is not played.
    Wait(0.5);  // the resume panel's overlay has faded
    EXPECT_EQ(Commons::AutoplaySeat::WhyNotPressable(&o), "");
    Tap(o);
    EXPECT_EQ(human->seventhCardPeeks, 1);
    Wait(0.4);
    EXPECT_TRUE(faceUp());
    EXPECT_FALSE(dark());
    Tap(o);
    EXPECT_EQ(human->seventhCardPeeks, 1) << "a tap during the look does nothing";
    EXPECT_EQ(human->distributedCardsList.size(), 5u);
    EXPECT_TRUE(human->isSelectingPlayingCard);
    Wait(human->seventhCardHideDelay + 0.8);
    EXPECT_FALSE(faceUp());
    EXPECT_TRUE(dark());
    EXPECT_FALSE(human->isFlippingSeventhCard());

    // Once the trump is shown (a seat asked for it) it is an ordinary card: face up, lit, and a
    // tap plays it.
    Game()->trumpManager->RevealTrump();
    Wait(0.5);
    EXPECT_TRUE(faceUp());
    EXPECT_FALSE(dark());
    Tap(o);
    EXPECT_EQ(human->distributedCardsList.size(), 4u);
    ASSERT_FALSE(Game()->handManager->currBoardPlayedCards.empty());
    EXPECT_EQ(Game()->handManager->currBoardPlayedCards.front().CardValue, 8);
    Wait(0.5);
    EXPECT_FALSE(pointer.activeSelf());
}

// A seventh-card trump whose holder has no other point card of its suit is redealt at the first
// trick; the cancelled round's seventh card comes back undarkened, wherever it is dealt next.
TEST_F(TableEffects, TheSeventhCardOfARedealtRoundIsNotDarkInTheNextDeal) {
    using T = TNCardType;
    GameData d;
    d.playerICards = {{{11, T::SPADE},
                       {9, T::SPADE},
                       {14, T::CLUB},
                       {7, T::CLUB},
                       {13, T::DIAMOND},
                       {12, T::DIAMOND},
                       {8, T::HEART},
                       {7, T::HEART}},
                      {{13, T::SPADE},
                       {12, T::SPADE},
                       {10, T::CLUB},
                       {13, T::CLUB},
                       {12, T::CLUB},
                       {11, T::HEART},
                       {9, T::HEART},
                       {14, T::HEART}},
                      {{8, T::SPADE},
                       {7, T::SPADE},
                       {11, T::DIAMOND},
                       {9, T::DIAMOND},
                       {14, T::DIAMOND},
                       {10, T::HEART},
                       {13, T::HEART},
                       {12, T::HEART}},
                      {{14, T::SPADE},
                       {10, T::SPADE},
                       {11, T::CLUB},
                       {9, T::CLUB},
                       {8, T::CLUB},
                       {10, T::DIAMOND},
                       {8, T::DIAMOND},
                       {7, T::DIAMOND}}};
    for (int s = 0; s < 4; ++s) d.playerToCards[s] = d.playerICards[s];
    d.currGameState = GameState::SingleHand;
    d.currRoundCount = 2;
    d.dealerIndex = 3;
    d.bidWinnerIndex = 0;
    d.winningBid = 16;
    d.trumpCardType = T::HEART;
    d.isSeventhCardTrump = true;
    d.seventhCard = TwentyNineCard(8, T::HEART);
    ASSERT_TRUE(Resume(d));
    engine::RectTransform* card = CardVisualOf(*Game(), *d.seventhCard);
    engine::SceneObject* overlay =
        card->gameObject().GetChild(Game()->table.cardBuilder->darkOverlayIndex);
    ASSERT_TRUE(overlay->activeSelf()) << "the hidden seventh card lies dark";
    ASSERT_TRUE(PlayUntil([] { return Game()->gameDismissManager->redeals > 0; }, 20000));
    EXPECT_EQ(Game()->gameDismissManager->lastReason, "You don't have any trump point card!!");
    ASSERT_TRUE(
        PlayUntil([] { return Game()->gameData.currGameState == GameState::Bidding; }, 20000));
    EXPECT_FALSE(overlay->activeSelf());
}

// The same for a suit and for no trump: both are hidden choices the bid winner may peek at and
// a seat that cannot follow may ask for.
TEST_F(TableEffects, TheHumansHiddenTrumpIsPeekedAtAndATapAsksForItWhenHeCannotFollow) {
    for (const TNCardType trump : {TNCardType::SPADE, TNCardType::JOKER}) {
        SCOPED_TRACE(TNCardTypeName(trump));
        if (trump != TNCardType::SPADE) Restart();
        PlaySeat0([] {});
        GameData record = CardPlayRecord(6, false);
        record.trumpCardType = trump;
        ASSERT_TRUE(Resume(record));
        engine::CanvasGroup* eye = Game()->table.trumpEyeIcon.get();
        EXPECT_TRUE(eye->gameObject().activeSelf());
        EXPECT_NEAR(eye->alpha, 0.8f, 0.01f);
        // While seat 3 thinks, a tap on the trump card is the bid winner's peek.
        Wait(0.3);
        engine::SceneObject& trumpCard =
            Game()->table.trumpCardButton.get()->transform().gameObject();
        Tap(trumpCard);
        EXPECT_EQ(Game()->trumpManager->peeks, 1);
        EXPECT_FALSE(Game()->gameData.isTrumpShown);
        // Seat 3 leads a heart; the human holds none: the trump card lights and takes the ask.
        Player* human = Game()->clientScript;
        ASSERT_TRUE(PlayUntil([human] { return human->isSelectingPlayingCard; }, 10000));
        EXPECT_TRUE(human->canShowTrump());
        Wait(0.5);
        EXPECT_GT(Game()->table.uiManager->trumpRevealButtonLightTrans->localScale.x, 0.9f);
        EXPECT_LT(eye->alpha, 0.05f);
        Tap(trumpCard);
        EXPECT_TRUE(Game()->gameData.isTrumpShown);
        EXPECT_EQ(Game()->trumpManager->peeks, 1);
        // The card turns up on the choice's own face.
        Wait(1.0);
        GameAnimations* a = Game()->table.gameAnimations.get();
        engine::SceneObject* face = trump == TNCardType::JOKER
                                        ? a->jokerTrumpCardHolder.get()
                                        : a->trumpCardsGO[static_cast<size_t>(trump)].get();
        EXPECT_TRUE(face->activeInHierarchy());
        EXPECT_GT(face->transform().localScale.x, 0.9f);
    }
}

// Whether a seat's call bubble is in sight, and what it says.
bool BubbleShows(int seat) {
    const engine::CanvasGroup* b =
        GameManager::instance->table.seats[static_cast<size_t>(seat)].chatHolder.get();
    return b && b->gameObject().activeInHierarchy() && b->alpha > 0.01f;
}
std::string BubbleText(int seat) {
    return GameManager::instance->table.seats[static_cast<size_t>(seat)].chatText->text;
}

TEST_F(TableEffects,
       ABotsAuctionBubbleReadsADashWhileItThinksThenItsCallUntilTheAuctionEndsAndTheTagFadesIn) {
    ASSERT_TRUE(StartMatch(kSceneName, 2));
    ASSERT_TRUE(PlayUntil(
        [] { return Game() && Game()->gameData.currGameState == GameState::Bidding; }, 100000));
    std::array<bool, 4> sawDash{}, called{};
    PlayUntil([] { return Game()->gameData.currGameState != GameState::Bidding; }, 100000,
              [&] {
                  for (int s = 1; s < 4; ++s) {
                      const std::string text = BubbleText(s);
                      // An emptied bubble is fading out at the auction's end.
                      if (!BubbleShows(s) || text.empty()) continue;
                      const int call = Game()->Seat(s)->MyCall();
                      if (text == "-") {
                          sawDash[static_cast<size_t>(s)] = true;
                      } else {
                          // A call stays up, and is said the way the seat made it.
                          EXPECT_EQ(text, call == kPass ? "Pass" : std::to_string(call))
                              << "seat " << s;
                          EXPECT_TRUE(sawDash[static_cast<size_t>(s)])
                              << "seat " << s << " never thought";
                          called[static_cast<size_t>(s)] = true;
                      }
                  }
              });
    EXPECT_TRUE(called[1] || called[2] || called[3]);
    EXPECT_TRUE(engine::Log::Contains("PlayAudioClip text = Thinking"));
    // The auction's end fades every bubble out, and the winner's tag in.
    const SeatLinks& winner =
        Game()->table.seats[static_cast<size_t>(Game()->gameData.bidWinnerIndex)];
    EXPECT_LT(winner.bidTag->alpha, 1.0f);
    Wait(0.45);
    for (int s = 0; s < 4; ++s) EXPECT_FALSE(BubbleShows(s)) << "seat " << s;
    EXPECT_FLOAT_EQ(winner.bidTag->alpha, 1.0f);
    EXPECT_EQ(winner.bidText->text, std::to_string(Game()->gameData.winningBid));
}

TEST_F(TableEffects, ABotsDoubleStaysUpFiveSeconds) {
    ASSERT_TRUE(Resume(DoubleQuestionRecord()));
    ASSERT_TRUE(PlayUntil([] { return BubbleShows(1) && BubbleText(1) == "Double"; }, 100000));
    EXPECT_EQ(Game()->gameData.doubleRoundPlayerIndex, 1);
    EXPECT_TRUE(Game()->table.seats[1].x2Sign->gameObject().activeSelf());
    Wait(4.8);
    EXPECT_TRUE(BubbleShows(1));
    Wait(0.6);
    EXPECT_FALSE(BubbleShows(1));
}

TEST_F(TableEffects, TheTrumpPanelTicksOneCardDimsTheOthersAndLightsDone) {
    bool checked = false;
    PlaySeat0([&] {
        Player* human = Game()->clientScript;
        TrumpManager* trump = Game()->trumpManager;
        TableLinks& t = Game()->table;
        if (human->pending() == Player::Request::Bid) {
            const Auction& a = Game()->bidSystemManager->auction();
            human->SetPlayerBid(a.IsLegalBid(0, kMaxBid) ? kMaxBid : kPass);
            return;
        }
        if (human->pending() == Player::Request::Trump && !checked) {
            checked = true;
            EXPECT_TRUE(t.trumpDoneDarkOverlay->gameObject().activeSelf()) << "done starts dark";
            trump->OnDoneClick();
            EXPECT_EQ(human->pending(), Player::Request::Trump) << "done with no pick";
            trump->OnTrumpCardClick(1);
            for (size_t i = 0; i < 6; ++i) {
                EXPECT_EQ(t.trumpPanelTicks[i]->activeSelf(), i == 1);
                EXPECT_EQ(t.trumpPanelOverlays[i]->activeSelf(), i != 1);
            }
            trump->OnTrumpCardClick(1);  // untick
            for (size_t i = 0; i < 6; ++i) {
                EXPECT_FALSE(t.trumpPanelTicks[i]->activeSelf());
                EXPECT_FALSE(t.trumpPanelOverlays[i]->activeSelf());
            }
            trump->OnTrumpCardClick(3);
            trump->OnDoneClick();
            EXPECT_EQ(human->pending(), Player::Request::None);
            EXPECT_EQ(Game()->gameData.trumpCardType, TNCardType::DIAMOND);
            return;
        }
        human->PlayForHuman();
    });
    ASSERT_TRUE(StartMatch(kSceneName, 2));
    ASSERT_TRUE(PlayUntil([&] { return checked || MatchEnded(); }, 400000));
    EXPECT_TRUE(checked);
}

TEST_F(TableEffects, EachCallSpeaksItsClipInTheSeatsVoice) {
    ASSERT_TRUE(StartMatch(kSceneName, 2));
    ASSERT_TRUE(PlayUntil([] { return Game() != nullptr; }, 100));
    PlayerAndAI* seat = Game()->Seat(1);
    seat->tnPlayerProfile.isMale = true;
    seat->tnPlayerProfile.isUsingFirstGenderVoices = false;  // male, second set: voice 3
    const struct {
        const char* text;
        const char* clip;  // none: silent
    } cases[] = {{"16", "tnVoice3_16"},
                 {"28", "tnVoice3_28"},
                 {"Pass", "tnVoice3_pass"},
                 {"PASS", "tnVoice3_pass"},
                 {"double", "tnVoice3_double"},
                 {"Re-Double", "tnVoice3_redouble"},
                 {"single hand", "tnVoice3_singlehand"},
                 {"15", nullptr},
                 {"29", nullptr},
                 {"-", nullptr}};
    for (const auto& c : cases) {
        const int before = engine::Log::Count("Play audio clip tnVoice3_");
        seat->PlayAudioClipForText(c.text);
        if (c.clip) {
            EXPECT_TRUE(engine::Log::Contains(std::string("Play audio clip ") + c.clip)) << c.text;
        } else {
            EXPECT_EQ(engine::Log::Count("Play audio clip tnVoice3_"), before) << c.text;
        }
    }
    // A whole deal sounds each packet.
    ASSERT_TRUE(
        PlayUntil([] { return Game()->gameData.currGameState == GameState::Bidding; }, 100000));
    EXPECT_GE(engine::Log::Count("Play audio clip tnCardDeal"), 4);
}

TEST_F(TableEffects, ACountUpOfTheRoundBeforeNeverReachesTheResetLabels) {
    ASSERT_TRUE(StartMatch(kSceneName, 2));
    ASSERT_TRUE(PlayUntil([] { return Game() != nullptr; }, 100));
    TeamPointsUIManager* points = Game()->table.teamPoints.get();
    points->InitScoreText(0, 16);
    std::vector<std::optional<TwentyNineCard>> trick(4);
    trick[0] = TwentyNineCard(11, TNCardType::SPADE);
    trick[1] = TwentyNineCard(9, TNCardType::SPADE);
    bool called = false;
    points->IncrementScore(trick, 0, 5, [&] { called = true; });
    Wait(1.6);  // the badges have landed; the count-up runs
    points->ResetScoreTexts();
    Wait(3.0);
    for (auto& label : points->teamPointTexts) EXPECT_EQ(label->text, "0 / 0");
}

}  // namespace
}  // namespace twenty_nine_testing
