// Rounds with laid-out cards through the table scene: every settlement, double, split, the
// dealer's play and the bet limit, each pressed through the human seat's handlers.
#include "tests/games/betting/blackjack/flow_fixture.h"

namespace blackjack_testing {
namespace {

// Each round is opened at one table with seed 5 and autoplay off, so the test makes the presses
// itself. The cards named in a BetAndDeal list come first, and any card beyond the list is drawn.
// The expected balances start from 5,000, less each stake, plus what the settlement returns.
class RoundTest : public FlowTest {
protected:
    void SetUp() override { ASSERT_TRUE(Open(5, false)); }
    bool RoundEnds() { return WaitRounds(1); }
    // Reads the dealer's second card by its visual: it counts as face down while its card-back
    // child has a positive x scale. With fewer than two visuals, or an empty second one, the
    // answer is false, so a dealer without a hole card never passes as hiding one.
    static bool DealerSecondCardFaceDown() {
        const CardsHolderManager* d = Game()->mDealerCardsHolderManager.get();
        if (d->CardTransforms.size() < 2 || !d->CardTransforms[1]) return false;
        const int back = Commons::CardBuilder::instance->cardBackIndex;
        return d->CardTransforms[1]->gameObject().GetChild(back)->transform().localScale.x > 0;
    }
};

// Chip buttons: 0 is 50, 1 is 100, 2 is 250, 3 is 500, 4 is 1,000. Cards are dealt dealer,
// player, dealer (face down), player, then as drawn.

TEST_F(RoundTest, NaturalPaysTwoAndAHalfAndTheDealerDoesNotDraw) {
    // The player holds ace and king against the dealer's 10 + 6. A dealer on 16 would normally
    // draw the 10 laid out last, so two dealer cards at the settlement show that the natural
    // stopped the draw.
    BetAndDeal({1}, {S(10), S(14), H(6), S(13), H(10)});
    ASSERT_TRUE(RoundEnds());
    ASSERT_EQ(settled.size(), 1u);
    EXPECT_EQ(settled[0].banner, MatchEndText::BLACKJACK);
    EXPECT_EQ(settled[0].winner, MatchWinner::PLAYER);
    EXPECT_EQ(settled[0].amount, 250);
    EXPECT_EQ(settled[0].dealerCards.size(), 2u);
    // The 100 bet comes back as 250, stake included: 5,000 - 100 + 250 = 5,150.
    EXPECT_EQ(Balance(), 5150);
    // Scores are net of the stake: 250 returned less 100 bet is 150 for the player, mirrored for
    // the dealer.
    EXPECT_EQ(MatchResults().back(),
              "__MatchResult: game=Blackjack match=1 winner=player scores=150,-150");
}

TEST_F(RoundTest, NaturalAgainstADealerTwentyOneIsADrawShownAsBlackjack) {
    // The dealer has ace and king, the player ace and queen, so both hold 21 in two cards.
    BetAndDeal({1}, {S(14), H(14), S(13), H(12)});
    ASSERT_TRUE(Until([this] { return !settled.empty(); }));
    // The banner has to be read while it is showing, so this waits for its holder to become active
    // before the wait for the round's end runs the table further.
    ASSERT_TRUE(
        Until([] { return Game()->mMatchEndDeclarationHolderCg->gameObject().activeSelf(); }));
    EXPECT_EQ(Game()->mMatchEndDeclarationText->text, "BLACKJACK!");
    // A draw only hands the bet back, so the banner names the hand but shows no winning amount.
    EXPECT_EQ(Game()->mMatchEndWinningAmountText->text, "");
    ASSERT_TRUE(RoundEnds());
    EXPECT_EQ(settled[0].winner, MatchWinner::DRAW);
    EXPECT_EQ(settled[0].amount, 100);
    EXPECT_EQ(Balance(), 5000);
}

TEST_F(RoundTest, BustEndsAtOnceWithTheDealersCardStillHidden) {
    bool hiddenAtSettlement = false;
    // This replaces the hook set by the fixture, so it must record the settlement itself or
    // settled would stay empty. The hidden card is sampled inside the hook because the check is
    // about the moment of settlement, not the table after the round has ended.
    GameManager::onHandSettled = [&](const HandSettlement& s) {
        settled.push_back(s);
        hiddenAtSettlement = DealerSecondCardFaceDown();
    };
    BetAndDeal({1}, {S(10), S(10), S(5), H(6), H(13), C(10)});
    Press(PlayerTurn::HIT);
    ASSERT_TRUE(RoundEnds());
    ASSERT_EQ(settled.size(), 1u);
    EXPECT_EQ(settled[0].banner, MatchEndText::BUST);
    EXPECT_EQ(settled[0].amount, 0);
    // Two cards mean that the dealer did not draw after the bust.
    EXPECT_EQ(settled[0].dealerCards.size(), 2u);
    EXPECT_TRUE(hiddenAtSettlement);
    EXPECT_EQ(Balance(), 4900);
}

TEST_F(RoundTest, DoubleStakesAgainDealsOneCardAndPaysTheDoubledBet) {
    // Two clicks on the 100 chip bet 200. The player's 5 + 5 can be doubled and also split, so all
    // four buttons are offered; the double then brings the 10 for 20 against 17.
    BetAndDeal({1, 1}, {S(10), S(5), S(7), H(5), H(10)});
    ASSERT_TRUE(WaitTurn());
    EXPECT_TRUE(Bar()->Offered().doubleDown);
    EXPECT_TRUE(Bar()->Offered().split);
    EXPECT_EQ(Bar()->Offered().Count(), 4);
    Press(PlayerTurn::DOUBLE);
    // The second stake of 200 leaves 5,000 - 400 = 4,600. This state lasts only until the payout,
    // so it is waited for before the round's end.
    ASSERT_TRUE(Until([] { return Balance() == 4600; }));
    ASSERT_TRUE(RoundEnds());
    EXPECT_EQ(settled[0].playerCards.size(), 3u);
    EXPECT_EQ(settled[0].bet, 400);
    EXPECT_EQ(settled[0].amount, 800);
    // The doubled bet of 400 returns 800: 4,600 + 800 = 5,400.
    EXPECT_EQ(Balance(), 5400);
}

TEST_F(RoundTest, SplitKingsEachGetASecondCardAndAnAceKingPaysAsANatural) {
    // Two kings total 20, which allows a split but no double. The ace goes to hand 0 and the 9 to
    // hand 1, against a dealer standing on 17.
    BetAndDeal({1}, {S(10), S(13), S(7), H(13), S(14), H(9)});
    ASSERT_TRUE(WaitTurn());
    EXPECT_FALSE(Bar()->Offered().doubleDown);
    Press(PlayerTurn::SPLIT);
    ASSERT_TRUE(WaitTurn());
    // Hand 0 was dealt its ace; hand 1 still waits with its king alone.
    EXPECT_EQ(Split()->CurrentHand(), 0);
    EXPECT_EQ(Split()->mSplitPlayerICardsHolderManager[0]->mCardPoints, 21);
    EXPECT_EQ(Split()->mSplitPlayerICardsHolderManager[1]->Cards.size(), 1u);
    EXPECT_EQ(Bar()->Offered().Count(), 2);
    // The split staked a second 100 for the new hand.
    EXPECT_EQ(Balance(), 4800);
    // A split hand on 21 does not end by itself; it still needs its Stand before hand 1 gets a
    // second card and its turn.
    Press(PlayerTurn::STAND);
    ASSERT_TRUE(WaitTurn());
    EXPECT_EQ(Split()->CurrentHand(), 1);
    EXPECT_EQ(Split()->mSplitPlayerICardsHolderManager[1]->mCardPoints, 19);
    Press(PlayerTurn::STAND);
    ASSERT_TRUE(RoundEnds());
    ASSERT_EQ(settled.size(), 2u);
    EXPECT_EQ(settled[0].banner, MatchEndText::BLACKJACK);
    EXPECT_EQ(settled[0].amount, 250);
    EXPECT_EQ(settled[1].amount, 200);
    // 4,800 + 250 + 200 = 5,250.
    EXPECT_EQ(Balance(), 5250);
    // The split state is cleared by the round's end, so the next round starts with a single hand.
    EXPECT_FALSE(Split()->mIsSplit);
}

// The presses go in order to whichever hand is current, so after a bust on hand 0 the next press
// belongs to hand 1. Winners and banners run in step, one entry per settled hand, and may differ:
// a busted hand that draws still shows BUST.
struct WinnerCase {
    const char* name;
    std::vector<std::pair<CardType, int>> cards;
    std::vector<PlayerTurn> presses;
    std::vector<MatchWinner> winners;  // per hand, in the order settled
    std::vector<MatchEndText> banners;
    // The dealer's cards at the settlement: 2 when the dealer did not draw.
    std::size_t dealerCards;
    // Stakes are included. In the split where both the first hand and the dealer bust, 200 is
    // staked, 100 returned for the draw and 200 for the win, which nets 100.
    Chips net;  // what the round left on the balance
};

// The winner of each hand as the round brings it to the settlement, unsplit and split, played
// one round after another at one table with a bet of 100 a hand.
TEST_F(RoundTest, TheWinnerOfEachHandSplitAndUnsplit) {
    using enum MatchWinner;
    using enum PlayerTurn;
    // In the split rows the first two player cards form the pair, the fifth card completes hand 0,
    // and the next ones follow the presses. For example, 8 + 8 splits, hand 0 gets 8 and hits 10
    // for 26, and hand 1 gets 10 for 18.
    const WinnerCase cases[] = {
        {"an unsplit bust: the dealer neither shows nor draws, and the bet is lost",
         {S(10), D(10), S(5), H(6), H(13), C(10)},
         {HIT},
         {DEALER},
         {MatchEndText::BUST},
         2,
         -100},
        {"an unsplit hand standing against a dealer who busts",
         {S(10), D(10), S(6), H(8), C(10)},
         {STAND},
         {PLAYER},
         {MatchEndText::PLAYER_WON},
         3,
         100},
        {"split: a busted hand against a dealer who busts too gets its bet back",
         {S(10), S(8), S(6), H(8), C(8), D(10), C(10), H(10)},
         {SPLIT, HIT, STAND},
         {DRAW, PLAYER},
         {MatchEndText::BUST, MatchEndText::PLAYER_WON},
         3,
         100},
        {"split: a busted hand against a dealer who stands loses",
         {S(10), S(8), S(7), H(8), C(8), D(10), C(10)},
         {SPLIT, HIT, STAND},
         {DEALER, PLAYER},
         {MatchEndText::BUST, MatchEndText::PLAYER_WON},
         2,
         0},
        {"split: both hands bust, and the dealer does not play",
         {S(10), S(9), S(6), H(9), C(5), D(10), C(6), H(10)},
         {SPLIT, HIT, HIT},
         {DEALER, DEALER},
         {MatchEndText::BUST, MatchEndText::BUST},
         2,
         -200},
    };
    int rounds = 0;
    for (const WinnerCase& c : cases) {
        // Settlements pile up over the rounds, so each case looks only at those added after this
        // count.
        const std::size_t before = settled.size();
        const Chips balance = Balance();
        // Only the first round clicks a chip. The bet of 100 stays on the table afterwards, and
        // another click would raise it.
        BetAndDeal(rounds == 0 ? std::vector<int>{1} : std::vector<int>{}, c.cards);
        for (PlayerTurn t : c.presses) Press(t);
        // The table counts rounds from its opening, so the target rises by one with each case.
        ASSERT_TRUE(WaitRounds(++rounds)) << c.name;
        ASSERT_EQ(settled.size() - before, c.winners.size()) << c.name;
        for (std::size_t h = 0; h < c.winners.size(); ++h) {
            const HandSettlement& s = settled[before + h];
            EXPECT_EQ(s.winner, c.winners[h]) << c.name << ", hand " << h;
            EXPECT_EQ(s.banner, c.banners[h]) << c.name << ", hand " << h;
            EXPECT_EQ(s.dealerCards.size(), c.dealerCards) << c.name;
        }
        EXPECT_EQ(Balance() - balance, c.net) << c.name;
    }
}

TEST_F(RoundTest, DealerStandsOnSoftSeventeen) {
    // Ace and 6 make a soft 17. Had the dealer drawn the 5, the hand would hold three cards and
    // total 12; standing, it loses to the player's 18.
    BetAndDeal({1}, {S(14), S(10), S(6), H(8), H(5)});
    Press(PlayerTurn::STAND);
    ASSERT_TRUE(RoundEnds());
    EXPECT_EQ(settled[0].dealerCards.size(), 2u);
    EXPECT_EQ(settled[0].winner, MatchWinner::PLAYER);
}

TEST_F(RoundTest, TheBetStaysForTheNextRoundWithDealAndClearOnly) {
    // Chips 2 and 0 bet 250 + 50 = 300, and losing them leaves 4,700.
    BetAndDeal({2, 0}, {S(10), S(10), S(9), H(7)});
    Press(PlayerTurn::STAND);
    ASSERT_TRUE(RoundEnds());
    EXPECT_EQ(Balance(), 4700);
    ASSERT_TRUE(WaitBet());
    EXPECT_EQ(Bet()->TotalBet(), 300);
    EXPECT_EQ(Bet()->mTotalChipsBetAmountText->text, "300");
    // With a bet already in place the confirm buttons show and the chip buttons are hidden.
    EXPECT_TRUE(Bet()->mChipBetConfirmHolderCg->gameObject().activeSelf());
    EXPECT_FALSE(Bet()->mChipBetButtonsHolderCg->gameObject().activeSelf());
}

TEST_F(RoundTest, TurnButtonsTakeTheirSlotsInOrder) {
    const PlayerUIManager* bar = nullptr;
    // Takes a PlayerTurn number (0 hit, 1 stand, 2 double, 3 split), not a slot number, and gives
    // null for a hidden button. It reads bar through a reference, so bar must be set before the
    // first call.
    auto placed = [&bar](int turn) -> const engine::RectTransform* {
        const engine::RectTransform* t[4] = {
            bar->mHitButtonTrans.get(), bar->mStandButtonTrans.get(), bar->mDoubleButtonTrans.get(),
            bar->mSplitButtonTrans.get()};
        return t[turn]->gameObject().activeSelf() ? t[turn] : nullptr;
    };
    // Use this only for a button that is showing, as it dereferences the result of placed without
    // a check.
    auto at = [&placed](int turn) { return placed(turn)->anchoredPosition; };
    // 5 + 5: Hit, Double, Split, Stand in the four slots.
    BetAndDeal({1}, {S(10), S(5), S(7), H(5), H(3), C(4), D(9)});
    ASSERT_TRUE(WaitTurn());
    bar = Bar();
    // Slots run from left to right in the array's order, which differs from the turn numbers:
    // Stand is turn 1 but takes the last slot.
    EXPECT_EQ(at(0), bar->mFourButtonPositionTransforms[0]);
    EXPECT_EQ(at(2), bar->mFourButtonPositionTransforms[1]);
    EXPECT_EQ(at(3), bar->mFourButtonPositionTransforms[2]);
    EXPECT_EQ(at(1), bar->mFourButtonPositionTransforms[3]);
    // After a split: Hit and Stand in the middle two.
    Press(PlayerTurn::SPLIT);
    ASSERT_TRUE(WaitTurn());
    EXPECT_EQ(placed(2), nullptr);
    EXPECT_EQ(placed(3), nullptr);
    EXPECT_EQ(at(0), bar->mFourButtonPositionTransforms[1]);
    EXPECT_EQ(at(1), bar->mFourButtonPositionTransforms[2]);
    // One Stand for each split hand; the dealer's 17 then ends the round.
    Press(PlayerTurn::STAND);
    Press(PlayerTurn::STAND);
    ASSERT_TRUE(RoundEnds());
    // 6 + 5: Hit, Double, Stand in the three slots.
    BetAndDeal({}, {S(10), S(6), S(7), H(5)});
    ASSERT_TRUE(WaitTurn());
    EXPECT_EQ(placed(3), nullptr);
    EXPECT_EQ(at(0), bar->mThreeButtonPositionTransforms[0]);
    EXPECT_EQ(at(2), bar->mThreeButtonPositionTransforms[1]);
    EXPECT_EQ(at(1), bar->mThreeButtonPositionTransforms[2]);
}

}  // namespace
}  // namespace blackjack_testing
