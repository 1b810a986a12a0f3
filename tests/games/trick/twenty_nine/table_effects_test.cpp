// What the table shows through the real scene: the redeal reason panel, the over-trump effect,
// a resumed mid-trick table laid out in place with the last trick framed, the trump panel's
// ticks, the seats' voices, and no old round's points after a reset.
#include "engine/time.h"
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
#include "tests/games/trick/twenty_nine/flow_fixture.h"

namespace twenty_nine_testing {
namespace {

// A round in card play after `tricks` tricks, each seat's eight cards one suit: seat 0 spades,
// seat 1 clubs, seat 2 diamonds, seat 3 hearts, the lowest cards still held. Spades are trump.
GameData CardPlayRecord(int tricks, bool trumpShown) {
    GameData d;
    const TNCardType suits[4] = {TNCardType::SPADE, TNCardType::CLUB, TNCardType::DIAMOND,
                                 TNCardType::HEART};
    d.playerICards.assign(4, {});
    for (int s = 0; s < 4; ++s) {
        // Highest first, so the tricks played took the point cards.
        for (int v : {11, 9, 14, 10, 13, 12, 8, 7}) d.playerICards[s].emplace_back(v, suits[s]);
        d.playerToCards[s] = CardList(d.playerICards[s].begin() + tricks, d.playerICards[s].end());
        if (tricks > 0) {
            d.lastHandSeq.push_back((3 + s) % 4);
        }
    }
    for (int seat : d.lastHandSeq) d.lastHandCards.push_back(d.playerICards[seat][tricks - 1]);
    d.lastHandWinningCardIndex = 3;
    d.handWinner = 3;
    d.dealerIndex = 2;
    d.currRoundCount = 2;
    d.currGameState = GameState::CardPlay;
    d.currHandCount = tricks;
    d.bidWinnerIndex = 0;
    d.winningBid = 16;
    d.trumpCardType = TNCardType::SPADE;
    d.isTrumpShown = trumpShown;
    d.marriagePlayerIndex = 0;
    d.clientTeamData.roundScoreCount = 14;
    d.opponentTeamData.roundScoreCount = 13;
    return d;
}

class TableEffects : public FlowTest {
protected:
    bool Resume(const GameData& record) {
        engine::Prefs::SetString(kSaveDataKey, ToJson(record));
        if (!StartMatch(kSceneName, 3)) return false;
        return Game()->resumeGameplayManager->isGameResuming &&
               PlayUntil([] { return !Game()->resumeGameplayManager->isGameResuming; }, 10000);
    }
    void Wait(double seconds) {
        const double until = engine::Time::unscaledTime() + seconds;
        PlayUntil([until] { return engine::Time::unscaledTime() >= until; }, 100000);
    }
};

TEST_F(TableEffects, ARedealShowsItsReasonPanelWithItsSoundAndTheOverlayThenGoes) {
    // The eighth trick would start with the trump still hidden.
    ASSERT_TRUE(Resume(CardPlayRecord(7, false)));
    ASSERT_TRUE(PlayUntil([] { return Game()->gameDismissManager->redeals > 0; }, 10000));
    engine::RectTransform* panel = Game()->table.dismissPanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Game()->table.dismissText->text, "Trump not shown till last round!");
    EXPECT_TRUE(engine::Log::Contains("Play audio clip tnRoundDismissed"));
    Wait(0.6);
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
