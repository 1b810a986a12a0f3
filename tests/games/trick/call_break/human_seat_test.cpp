// The human's seat and the bid panel at the real table, without autoplay: the first lead's
// limits, the last card that plays itself, the fan's shape, the hint, and taps given twice.
#include "engine/input.h"
#include "engine/tweens.h"
#include "games/trick/call_break/autoplay_choices.h"
#include "shell/table/table_autoplay.h"
#include "shell/table/turn_indication.h"
#include "tests/games/trick/call_break/flow_fixture.h"
#include "tests/games/trick/call_break/rules/cards_fixture.h"

namespace call_break_testing {
namespace {

class SeatTest : public FlowTest {
protected:
    // The table waiting for the human's first bid of the match, the flow held there.
    void OpenAtTheBid(const std::string& tile = kCallBreakGameName, std::uint64_t seed = 4) {
        ASSERT_TRUE(OpenUntil(tile, seed, [] { return Human() && Human()->IsAwaitingBid(); }));
        // The panel has slid in and takes taps.
        ASSERT_TRUE(PlayUntil([] { return BidPanel()->contentGroup->interactable; }, 200));
    }
    // Gives the human's cards other faces; the views keep theirs, and the card checks are off.
    static void Rewrite(const std::string& cards) {
        GameManager::onCardPlayed = nullptr;
        GameManager::onTrickEnd = nullptr;
        GameManager::onRoundEnd = nullptr;
        Human()->distributedCards = Cards(cards);
        Human()->distributedCardTransList.resize(Human()->distributedCards.size());
    }
    // A finger's tap at a screen point, handled on the next frame.
    void TapAt(engine::Vec2 at) {
        engine::Input::InjectPointer(engine::PointerPhase::Down, at);
        engine::Input::InjectPointer(engine::PointerPhase::Up, at);
        Advance(1.0 / 30);
    }
    void TapCard(int handIndex) {
        const auto& view = Human()->distributedCardTransList[static_cast<std::size_t>(handIndex)];
        const std::optional<engine::Vec2> at = Commons::FanCardTapPoint(view.get());
        ASSERT_TRUE(at);
        TapAt(*at);
    }
    static bool Darkened(int handIndex) {
        const auto& view = Human()->distributedCardTransList[static_cast<std::size_t>(handIndex)];
        const engine::SceneObject* overlay = view->gameObject().GetChild(4);
        return overlay && overlay->activeSelf();
    }
    static bool PointerShown() {
        const auto* p = Commons::CardGameClientTurnIndicationManager::Instance.get();
        return p && p->mTurnIndicatorCg && p->mTurnIndicatorCg->gameObject().activeSelf();
    }
};

TEST_F(SeatTest, FirstLeadDarkensTheSpadesAndATapOnOneDoesNothing) {
    OpenAtTheBid();
    // The panel out of the way, the seat leads the first trick with its thirteen cards.
    BidPanel()->HideBidPanel();
    std::vector<CallBreakCard> played;
    Human()->GiveCard(
        {}, 0, [&](const CallBreakCard& c, engine::RectTransform*, int) { played.push_back(c); });
    Advance(0.5);
    const Hand& hand = Human()->distributedCards;
    ASSERT_EQ(hand.size(), 13u);
    ASSERT_EQ(hand.front().cardType(), CardType::Spade) << "every seat holds a spade";
    ASSERT_NE(hand.back().cardType(), CardType::Spade);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(Darkened(i), hand[static_cast<std::size_t>(i)].cardType() == CardType::Spade)
            << hand[static_cast<std::size_t>(i)].ToString();
    }
    EXPECT_TRUE(PointerShown());
    TapCard(0);
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(Human()->IsAwaitingCard()) << "the turn stays open";
    const CallBreakCard last = hand.back();
    TapCard(12);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], last);
    EXPECT_EQ(Human()->distributedCards.size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(Darkened(i)) << "the overlays go with the turn";
    Advance(0.5);
    EXPECT_FALSE(PointerShown());
}

TEST_F(SeatTest, TheLastCardPlaysItselfWithoutThePointer) {
    OpenAtTheBid();
    Commons::CardVisualList views = Human()->distributedCardTransList;
    Human()->distributedCards.resize(1);
    Human()->distributedCardTransList.resize(1);
    int plays = 0;
    Human()->GiveCard(Cards("H5"), 3, [&](const CallBreakCard&, engine::RectTransform* v, int at) {
        ++plays;
        EXPECT_EQ(v, views.front().get());
        EXPECT_EQ(at, 3);
    });
    Advance(0.2);
    EXPECT_EQ(plays, 0);
    EXPECT_FALSE(PointerShown());
    Advance(0.1);
    EXPECT_EQ(plays, 1);
    EXPECT_FALSE(PointerShown());
    EXPECT_TRUE(Human()->distributedCards.empty());
}

TEST_F(SeatTest, TheFanSpansItsArcAndTurnsNineDegreesEachWay) {
    OpenAtTheBid();
    const engine::Vec2 c = Human()->centerTrans->anchoredPosition;
    const struct {
        int cards;
        float firstX, firstY, firstTurn;
    } cases[] = {
        {13, -391.1f, -30.8f, 9},  // 99 to 81 degrees round a 2500-unit circle
        {3, -65.4f, -0.86f, 9},    // 91.5 to 88.5 degrees: close, yet turned as much
        {2, -50, 0, 8},
        {1, 0, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.cards);
        Human()->distributedCardTransList.resize(static_cast<std::size_t>(k.cards));
        Human()->distributedCards.resize(static_cast<std::size_t>(k.cards));
        Human()->RepositionCards();
        Advance(0.7);
        const engine::RectTransform& first = *Human()->distributedCardTransList.front();
        const engine::RectTransform& last = *Human()->distributedCardTransList.back();
        EXPECT_NEAR(first.anchoredPosition.x - c.x, k.firstX, 0.5f);
        EXPECT_NEAR(first.anchoredPosition.y - c.y, k.firstY, 0.5f);
        EXPECT_NEAR(last.anchoredPosition.x - c.x, -k.firstX, 0.5f);
        auto turn = [](const engine::RectTransform& t) {
            const float z = t.localEulerAngles.z;
            return z > 180 ? z - 360 : z;
        };
        EXPECT_NEAR(turn(first), k.firstTurn, 0.05f);
        EXPECT_NEAR(turn(last), -k.firstTurn, 0.05f);
    }
}

TEST_F(SeatTest, TheHintPicksTheEstimateWithAPulseAndConfirmSendsIt) {
    OpenAtTheBid();
    // Ace and king of spades, three more spades, the aces of hearts and clubs: 2 + 2 + 1.
    Rewrite("SA SK S2 S3 S4 HA CA D2 D3 D4 D5 D6 D7");
    PlayerBidManager* panel = BidPanel();
    TapAt(Commons::AutoplaySeat::PressPoint(panel->hintButton->gameObject()));
    EXPECT_EQ(panel->currBidIndex, 4);
    engine::Image* five = panel->bidImages[4].get();
    EXPECT_EQ(five->sprite, panel->greenSprite);
    EXPECT_EQ(panel->bidImages[3]->sprite, panel->redSprite);
    Advance(0.2);
    EXPECT_GT(five->transform().localScale.x, 1.05f) << "the picked button pulses";
    Advance(0.4);
    EXPECT_NEAR(five->transform().localScale.x, 1.0f, 0.01f);
    TapAt(Commons::AutoplaySeat::PressPoint(panel->confirmButton->gameObject()));
    EXPECT_FALSE(Human()->IsAwaitingBid());
    EXPECT_EQ(Human()->targetHandWinCount, 5);
    EXPECT_EQ(Human()->playerWinCountText->text, "0 / 5");
}

TEST_F(SeatTest, AReopenedPanelForgetsThePickAndABidIsSentOnceWhateverTheTaps) {
    OpenAtTheBid();
    PlayerBidManager* panel = BidPanel();
    // Confirm does nothing until a bid is picked.
    panel->OnPlayerBid();
    EXPECT_TRUE(Human()->IsAwaitingBid());
    panel->OnPlayerBid(2);
    EXPECT_EQ(panel->currBidIndex, 2);
    // The panel opened again (a new round) has no pick.
    panel->ShowBidPanel();
    EXPECT_EQ(panel->currBidIndex, -1);
    EXPECT_EQ(panel->bidImages[2]->sprite, panel->redSprite);
    panel->OnPlayerBid();
    EXPECT_TRUE(Human()->IsAwaitingBid());
    ASSERT_TRUE(PlayUntil([panel] { return panel->contentGroup->interactable; }, 200));
    // Two quick taps on a bid and two on confirm: one bid goes.
    engine::SceneObject* four = panel->BidButton(4);
    TapAt(Commons::AutoplaySeat::PressPoint(*four));
    TapAt(Commons::AutoplaySeat::PressPoint(*four));
    const engine::Vec2 confirm =
        Commons::AutoplaySeat::PressPoint(panel->confirmButton->gameObject());
    TapAt(confirm);
    TapAt(confirm);
    panel->OnPlayerBid();
    EXPECT_FALSE(Human()->IsAwaitingBid());
    EXPECT_EQ(Human()->answersGiven(), 1);
    EXPECT_EQ(Human()->requestsMade(), 1);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    // The flow went on once: to the first trick, where the human is asked for a card.
    ASSERT_TRUE(PlayUntil([] { return Human()->IsAwaitingCard(); }, 20000));
    EXPECT_EQ(engine::Log::Count("__OnPlayerCallCountSet: Setting call count done"), 1);
    EXPECT_EQ(Game()->_handCount, 1);
}

TEST_F(SeatTest, CallBridgeHasNoBidsInItsFirstRound) {
    ASSERT_TRUE(
        OpenUntil(kCallBridgeGameName, 6, [] { return Human() && Human()->IsAwaitingCard(); }));
    EXPECT_FALSE(Game()->isCallBreak);
    EXPECT_FALSE(BidPanel()->isOpen());
    EXPECT_EQ(engine::Log::Count("Make player 3 bid"), 0);
    for (int s = 0; s < kSeatCount; ++s) EXPECT_EQ(Game()->Seat(s)->targetHandWinCount, kNoBid);
    EXPECT_EQ(Game()->mBoardGameNameImage->sprite, Game()->callbridgeNameSprite);
    // The first trick is led by the seat below the dealer, seat 3.
    EXPECT_EQ(Game()->_handSequence, (std::vector<int>{3, 2, 1, 0}));
}

}  // namespace
}  // namespace call_break_testing
