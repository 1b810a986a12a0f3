// The human's seat and table controls, each from a table opened without autoplay at the
// human's first turn and set up with the cards the case needs: dimmed cards, the pending draw
// and its pickup button, the one-card call and its penalty, the suit picker and its toast, a
// draw larger than the two piles, and the scoreboard button before any round has ended.
#include "tests/games/shedding/crazy_eights/human_seat_fixture.h"

namespace crazy_eights_testing {
namespace {

// Naming hearts makes the outcome independent of the top discard: under a named suit a card of
// that suit plays and nothing else does, so both hearts are bright and the six of clubs is dimmed.
// With three cards a play leaves two, which is why the one-card button stays hidden.
TEST_F(HumanSeat, OnlyBrightCardsPlayAndOnlyInTheHumansTurn) {
    HumanHolds({{H, 5}, {C, 6}, {H, 9}});
    HumanTurnWithSuit(H);
    const engine::Handle<CardManager> club = InHand({C, 6});
    const engine::Handle<CardManager> heart = InHand({H, 5});
    EXPECT_FLOAT_EQ(OverlayAlpha(club), 1);
    EXPECT_FLOAT_EQ(OverlayAlpha(heart), 0);
    EXPECT_TRUE(Shown(Game()->mGameLoop->mPlayerUIManager->mCardDrawButtonCg));
    EXPECT_FALSE(Shown(Game()->mGameLoop->mPlayerUIManager->mLastCardButtonCg));
    // A tap on the dimmed club does nothing; one on the heart plays it.
    club->mCardButton->onClick.Invoke();
    EXPECT_TRUE(Human()->IsAwaitingPlay());
    EXPECT_EQ(Human()->CardCount(), 3);
    heart->mCardButton->onClick.Invoke();
    EXPECT_FALSE(Human()->IsAwaitingPlay());
    Wait(0.5);
    EXPECT_EQ(Deck()->TopCard(), CrazyEightCard(H, 5));
    EXPECT_EQ(Loop()->mTargetCardType, kNoSuit) << "the play clears the named suit";
    EXPECT_FLOAT_EQ(OverlayAlpha(club), 0) << "outside the turn nothing is dimmed";
    // Outside the turn a tap does nothing.
    club->mCardButton->onClick.Invoke();
    EXPECT_EQ(Human()->CardCount(), 2);
    EXPECT_FALSE(Shown(Game()->mGameLoop->mPlayerUIManager->mCardDrawButtonCg));
}

TEST_F(HumanSeat, TheLabelsCountTheHandAndWhatItWouldCost) {
    HumanHolds({{S, 8}, {H, 13}, {C, 14}});
    Wait(0.5);
    // The eight of spades costs 50, the king of hearts 10 and the ace of clubs, held as 14, costs
    // 1.
    EXPECT_EQ(Human()->mScoreCountText->text, "Score: -61");
    EXPECT_EQ(Human()->mCardCountText->text, "3");
}

// Both cards are clubs under a named suit of hearts, so the hand has no legal play whatever lies
// on the discard pile.
TEST_F(HumanSeat, WithNothingPlayableTheArrowPointsAtTheDrawPile) {
    HumanHolds({{C, 6}, {C, 9}});
    HumanTurnWithSuit(H);
    PlayerUIManager* ui = Loop()->mPlayerUIManager;
    EXPECT_TRUE(ui->IsArrowShown());
    EXPECT_FLOAT_EQ(ui->mCardDrawArrowCg->alpha, 1);
    EXPECT_TRUE(Shown(ui->mCardDrawButtonCg));
    EXPECT_FALSE(Shown(ui->mLastCardButtonCg)) << "two cards but none playable: no call";
    EXPECT_TRUE(ui->mFaceDownDeckButton->interactable);
    // A tap on the draw pile draws, like the button; the drawn card waits for the next turn.
    ui->mFaceDownDeckButton->onClick.Invoke();
    EXPECT_FALSE(Human()->IsAwaitingPlay());
    Wait(0.8);
    EXPECT_EQ(Human()->CardCount(), 3);
    EXPECT_FALSE(ui->IsArrowShown());
    EXPECT_FALSE(ui->mFaceDownDeckButton->interactable);
}

TEST_F(HumanSeat, APendingDrawLightsOnlyTwosAndThePickupTakesThemAll) {
    // Take passes over the top discard, so HumanHolds would fail its assertion if asked for a two
    // lying there. When the spade two is on top, the club two is used.
    const CrazyEightCard two =
        Deck()->TopCard() == CrazyEightCard(S, 2) ? CrazyEightCard(C, 2) : CrazyEightCard(S, 2);
    HumanHolds({two, {H, 5}, {C, 6}});
    Loop()->mNextPlayerCardAddCount = 4;
    Loop()->MakePlayerCardAddOrStack(0);
    Wait(0.6);
    PlayerUIManager* ui = Loop()->mPlayerUIManager;
    EXPECT_FLOAT_EQ(OverlayAlpha(InHand(two)), 0);
    EXPECT_FLOAT_EQ(OverlayAlpha(InHand({H, 5})), 1);
    EXPECT_EQ(ui->mPickupCardsText->text, "Pickup 4");
    EXPECT_TRUE(Shown(ui->mPickupCardsButtonCg));
    EXPECT_FALSE(Shown(ui->mCardDrawButtonCg));
    ui->OnCardPickupButtonClick();
    // The pending count drops to zero in the tap itself, before the clock runs and the cards
    // arrive.
    EXPECT_EQ(Loop()->mNextPlayerCardAddCount, 0);
    ASSERT_TRUE(PlayUntil([] { return Human()->IsAwaitingPlay(); }, 20000));
    EXPECT_EQ(Human()->CardCount(), 7);
    EXPECT_EQ(Human()->CurrPlayerTurnType, PlayerTurnType::CARD_PLAY)
        << "after taking the cards the human plays a normal turn";
    CheckCards(*Game(), nullptr);
}

TEST_F(HumanSeat, TheOneCardCallAndItsPenalty) {
    expectOneCardCalls = false;
    for (const bool call : {true, false}) {
        SCOPED_TRACE(call ? "called" : "not called");
        // Each pass plays a different heart. The first leaves the five on the discard pile, and
        // Take would refuse it if it were still the top card there.
        const CrazyEightCard played = call ? CrazyEightCard(H, 5) : CrazyEightCard(H, 4);
        HumanHolds({played, {C, 6}});
        HumanTurnWithSuit(H);
        PlayerUIManager* ui = Loop()->mPlayerUIManager;
        EXPECT_TRUE(Shown(ui->mLastCardButtonCg));
        const int penalties = engine::Log::Count("__GivePenalty");
        // The call has to come before the card is tapped, because the flag travels with the play's
        // own data.
        if (call) ui->OnLastCardButtonClick();
        InHand(played)->mCardButton->onClick.Invoke();
        Wait(0.6);  // the card's flight to the discard pile, then the check
        const Commons::ToastPanelManager* toast =
            Loop()->mPenaltyManager->mPenaltyCardPickUpToast.get();
        EXPECT_EQ(toast->mToastHolderCg->gameObject().activeSelf(), !call);
        if (!call) {
            EXPECT_EQ(toast->mText->text, "Penalty Card + 1");
        }
        Wait(1.0);
        EXPECT_EQ(Human()->CardCount(), call ? 1 : 2);
        EXPECT_EQ(engine::Log::Count("__GivePenalty"), penalties + (call ? 0 : 1));
        // Lets the bots move until the human is asked again, so the next pass sets up its hand
        // with no bot in the middle of a turn.
        PlayUntil([] { return Human()->IsAwaitingPlay(); }, 20000);
    }
}

// Spades are named because an eight is not wild here: under another named suit the eight of spades
// could not be played and the picker would not open. Two other cards stay in hand, since an eight
// played as the last card asks for no suit.
TEST_F(HumanSeat, TheSuitPickerAnswersOnceAndTheToastNamesTheSuit) {
    HumanHolds({{S, 8}, {H, 5}, {C, 6}});
    HumanTurnWithSuit(S);
    InHand({S, 8})->mCardButton->onClick.Invoke();
    ASSERT_TRUE(PlayUntil([] { return Loop()->mPlayerUIManager->IsAwaitingSuit(); }, 2000));
    PlayerUIManager* ui = Loop()->mPlayerUIManager;
    Wait(0.5);
    EXPECT_TRUE(ui->mTrumpSelectionPanelCg->gameObject().activeSelf());
    ui->OnCardTypeSelect(1);
    // Suit 2 is clubs. The first answer has already been taken, so this one must leave both the
    // toast and the later target suit at 1, hearts.
    ui->OnCardTypeSelect(2);  // a second tap before the picker is gone
    Wait(0.3);
    EXPECT_EQ(ui->mCardTypeSelectedToast->mText->text, "Heart Is Wanted");
    EXPECT_EQ(ui->mSelectedCardTypeImage->sprite, Loop()->mCardTypeISprite[1]);
    Wait(1.2);
    EXPECT_EQ(Loop()->mTargetCardType, 1);
    EXPECT_EQ(Loop()->mCardBadgeSprite->sprite, Loop()->mCardTypeISprite[1]);
    EXPECT_TRUE(Loop()->mCardsBadgeCg->gameObject().activeSelf());
    EXPECT_FALSE(ui->mTrumpSelectionPanelCg->gameObject().activeSelf());
    EXPECT_EQ(engine::Log::Count("names Heart"), 1);
    EXPECT_EQ(engine::Log::Count("names Club"), 0);
}

// Most cards in the hands: a draw of six from one card on the pile and three discards gives the
// seat the three cards there are, and its callback still comes.
TEST_F(HumanSeat, ADrawLargerThanThePilesGivesWhatTheyHold) {
    CardsManager* deck = Deck();
    // Brings the discard pile to exactly three cards. A shorter pile is filled from the draw pile;
    // a longer one gives its oldest cards, at the front, to the bottom of the draw pile. At most
    // one of the two loops has work to do, and since cards are moved and not dropped, the 52-card
    // check at the end still holds.
    while (deck->_faceUpCardManagers.size() < 3) {
        CardList one = deck->GetCards(1);
        deck->AddFaceUpCard(*one.front(), 0, nullptr);
    }
    while (deck->_faceUpCardManagers.size() > 3) {
        deck->_faceDownCardManagers.insert(deck->_faceDownCardManagers.begin(),
                                           deck->_faceUpCardManagers.front());
        deck->_faceUpCardManagers.erase(deck->_faceUpCardManagers.begin());
    }
    Game()->Seat(1)->AddCards(
        deck->GetCards(static_cast<int>(deck->_faceDownCardManagers.size()) - 1), nullptr);
    ASSERT_EQ(deck->_faceDownCardManagers.size(), 1u);
    const engine::Handle<CardManager> top = deck->mLastFaceUpCardManager;
    const int before = Human()->CardCount();
    int arrived = 0;
    // Six are asked for, but 1 on the pile and 2 discards under the top make 3. The top discard
    // has to be kept back, because the next play is matched against it.
    deck->GivePlayerCards(0, 6, [&] { ++arrived; });
    Wait(3);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(Human()->CardCount(), before + 3);
    EXPECT_TRUE(deck->_faceDownCardManagers.empty());
    ASSERT_EQ(deck->_faceUpCardManagers.size(), 1u);
    EXPECT_EQ(deck->_faceUpCardManagers.front().get(), top.get()) << "the top discard stays";
    CheckCards(*Game(), nullptr);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(HumanSeat, TheScoreboardButtonBeforeAnyRoundShowsEverySeatAtNought) {
    ScoreboardManager* board = Game()->mScoreboardManager;
    board->OnScoreboardButtonClick();
    const Commons::GameOverPvpDataHolder& holder = *board->mGameOverPvpDataHolder;
    // With no round scored all totals are equal, and a tie goes to the lower seat, which gives
    // this order.
    EXPECT_EQ(holder.mRankIPlayerIndex, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(holder.mPlayerIScore, (std::vector<float>{0, 0, 0, 0}));
    EXPECT_TRUE(board->mContinueButtonGo->activeSelf());
    EXPECT_FALSE(board->mNextRoundButtonGo->activeSelf());
    EXPECT_FALSE(board->mPlayAgainButtonGo->activeSelf());
    board->OnContinueButtonClick();
    EXPECT_FALSE(board->isShown());
}

}  // namespace
}  // namespace crazy_eights_testing

namespace crazy_eights_testing {
namespace {

// The special cards as the table plays them, each from the human's turn with four seats
// (clockwise: the seat after the human is seat 3).
TEST_F(HumanSeat, AQueenSkipsTheNextSeatWithItsMark) {
    HumanHolds({{H, 12}, {C, 6}, {C, 9}});
    HumanTurnWithSuit(H);
    InHand({H, 12})->mCardButton->onClick.Invoke();
    Wait(0.5);
    EXPECT_TRUE(Game()->Seat(3)->mBlockIndicationHolderCg->gameObject().activeSelf())
        << "the skipped seat shows its block mark";
    EXPECT_EQ(Loop()->currentSeat(), -1) << "the next turn waits a second";
    ASSERT_TRUE(PlayUntil([] { return Loop()->currentSeat() >= 0; }, 20000));
    // Clockwise counts seats downwards, so from seat 0 the queen's two steps go past 3 and land on
    // 2.
    EXPECT_EQ(Loop()->currentSeat(), 2);
    Wait(1.2);
    EXPECT_FALSE(Game()->Seat(3)->mBlockIndicationHolderCg->gameObject().activeSelf());
}

TEST_F(HumanSeat, AnAceTurnsTheDirectionAndTheArrows) {
    HumanHolds({{H, 14}, {C, 6}, {C, 9}});
    HumanTurnWithSuit(H);
    InHand({H, 14})->mCardButton->onClick.Invoke();
    // The direction flips during the tap, before the next seat is chosen; otherwise the turn would
    // go to seat 3.
    EXPECT_FALSE(Loop()->_isMoveRotationClockwise);
    ASSERT_TRUE(PlayUntil([] { return Loop()->currentSeat() >= 0; }, 20000));
    EXPECT_EQ(Loop()->currentSeat(), 1) << "the other way round: seat 1 is next";
    Wait(0.4);
    EXPECT_FLOAT_EQ(Loop()->mUIManager->mTurnArrow1Trans->localScale.x, 1) << "plain arrows";
}

TEST_F(HumanSeat, ATwoPassesTheDrawOnWithItsBadge) {
    HumanHolds({{H, 2}, {C, 6}, {C, 9}});
    HumanTurnWithSuit(H);
    InHand({H, 2})->mCardButton->onClick.Invoke();
    // No draw was pending, so the two makes it 0 + 2 = 2. Count and text change at once, while the
    // badge needs a moment to appear, hence the wait before it is checked.
    EXPECT_EQ(Loop()->mNextPlayerCardAddCount, 2);
    EXPECT_EQ(Loop()->mCardBadgeText->text, "+2");
    Wait(0.3);
    EXPECT_TRUE(Shown(Loop()->mCardsBadgeCg)) << "the badge beside the discard pile";
    EXPECT_FLOAT_EQ(Loop()->mCardsBadgeCg->transform().localScale.x, 1);
    // The badge carries either a text for a pending draw or a picture for a named suit, so one has
    // to be hidden when the other is shown.
    EXPECT_TRUE(Loop()->mCardBadgeText->gameObject().activeSelf());
    EXPECT_FALSE(Loop()->mCardBadgeSprite->gameObject().activeSelf());
    ASSERT_TRUE(PlayUntil([] { return Loop()->currentSeat() >= 0; }, 20000));
    EXPECT_EQ(Loop()->currentSeat(), 3);
    EXPECT_EQ(Game()->Seat(3)->CurrPlayerTurnType, PlayerTurnType::CARDS_ADD_CHOOSE);
}

// The eight is the whole hand, so playing it empties the hand. The round end has to win over the
// suit question, or the picker would wait for an answer in a finished round.
TEST_F(HumanSeat, AnEightPlayedLastEndsTheRoundWithNoSuitNamed) {
    HumanHolds({{S, 8}});
    HumanTurnWithSuit(S);
    // Bots may have named suits before this turn, so the later count is compared with its value
    // here and not with zero.
    const int named = engine::Log::Count(" names ");
    InHand({S, 8})->mCardButton->onClick.Invoke();
    ASSERT_TRUE(PlayUntil([this] { return rounds == 1; }, 2000));
    EXPECT_FALSE(Loop()->mPlayerUIManager->IsAwaitingSuit());
    EXPECT_EQ(engine::Log::Count(" names "), named);
    EXPECT_EQ(Game()->_playerIScoreCount[0], 0);
    EXPECT_TRUE(Game()->mScoreboardManager->isShown());
    // The next round starts with no pending draw and no named suit.
    Game()->mScoreboardManager->OnNextRoundButtonClick();
    ASSERT_TRUE(PlayUntil([] { return Loop()->currentSeat() >= 0; }, 40000));
    EXPECT_EQ(Loop()->mNextPlayerCardAddCount, 0);
    EXPECT_EQ(Loop()->mTargetCardType, kNoSuit);
    CheckCards(*Game(), nullptr);
}

}  // namespace
}  // namespace crazy_eights_testing
