// Which cards a seat may play, in both modes: leading the first trick, following a lead, being
// out of the led suit, and the trumping rules.
#include <gtest/gtest.h>

#include "games/trick/call_break/rules/call_break_rules.h"
#include "tests/games/trick/call_break/rules/cards_fixture.h"

namespace call_break_testing {
namespace {

// One position of the table test below. The expected cards are compared as text, so they must
// stand in the order the returned positions give, which in these rows is the order of the hand.
struct Case {
    const char* what;
    const char* hand;
    const char* trick;  // in playing order; empty: the seat leads
    const char* callBreak;
    const char* callBridge;
    // With 13 as the default, a short hand facing an empty trick counts as a later lead and may
    // open with spades. The two first-lead rows set this to their own hand size, 4 and 3, to bring
    // the first-trick rule into play.
    int cardsPerSeat = 13;  // a hand this size meets its first trick
};

TEST(LegalPlays, ByModeLeadAndTrick) {
    // The modes part only when the seat can follow a led suit other than spades and no spade is in
    // the trick. On H5 DK with H7 H2 in hand, Call Break asks for H7, the one heart over the five,
    // while Call Bridge also allows H2.
    const Case cases[] = {
        {"first lead: no spade while holding another suit", "S2 SA H4 D9", "", "H4 D9", "H4 D9", 4},
        {"first lead with only spades: any of them", "S2 S9 SA", "", "S2 S9 SA", "S2 S9 SA", 3},
        {"a later lead: anything, spades too", "S2 H4", "", "S2 H4", "S2 H4"},
        // Call Break beats the best heart, not the discarded king of diamonds.
        {"hearts led, a king of diamonds discarded: beat the five", "H7 H2 C3", "H5 DK", "H7",
         "H7 H2"},
        {"hearts led, no heart beats the queen: any heart", "H7 H2 C3", "H5 DK HQ", "H7 H2",
         "H7 H2"},
        {"with the ace: the ace or the seven beat the five", "HA H7 H2", "H5 DK", "HA H7",
         "HA H7 H2"},
        {"a spade rules the trick: any heart, no need to beat", "HA H2", "H5 S9", "HA H2", "HA H2"},
        {"out of hearts under a spade nine: overtrump", "S4 S10 D3", "H5 S9", "S10", "S10"},
        {"out of hearts, only a lower spade: anything", "S4 D3", "H5 S9", "S4 D3", "S4 D3"},
        {"out of diamonds, no spade in the trick: only spades", "S3 SJ H2 C5", "D9 DK", "S3 SJ",
         "S3 SJ"},
        {"out of the suit and of spades: anything", "H2 C5", "D9", "H2 C5", "H2 C5"},
        {"spades led: beat the best spade", "S3 SQ H2", "S10", "SQ", "SQ"},
        {"spades led, none higher: any spade", "S3 S4 H2", "S10", "S3 S4", "S3 S4"},
        {"spades led, none held: anything", "H2 D3", "S10", "H2 D3", "H2 D3"},
        {"spades led, a heart discarded after: beat the best spade", "S9 SK", "S10 HA S5", "SK",
         "SK"},
    };
    for (const Case& c : cases) {
        // Names the row in a failure, since neither mode's check prints it.
        SCOPED_TRACE(c.what);
        const Hand hand = Cards(c.hand);
        const Hand trick = Cards(c.trick);
        EXPECT_EQ(At(hand, GetPlayableCardIndexes(hand, trick, Mode::CallBreak, c.cardsPerSeat)),
                  c.callBreak);
        EXPECT_EQ(At(hand, GetPlayableCardIndexes(hand, trick, Mode::CallBridge, c.cardsPerSeat)),
                  c.callBridge);
    }
}

TEST(LegalPlays, NeverEmptyWhileTheHandHoldsACardAndEmptyWithout) {
    const Hand deck = FullDeck();
    // The lone C2 beats none of the leads and follows only clubs, so each lead has to fall through
    // to a rule that still allows it.
    for (const CallBreakCard& led : deck) {
        for (const Mode mode : {Mode::CallBreak, Mode::CallBridge}) {
            EXPECT_FALSE(GetPlayableCardIndexes(Cards("C2"), {led}, mode).empty());
        }
    }
    EXPECT_TRUE(GetPlayableCardIndexes({}, Cards("H2"), Mode::CallBreak).empty());
    // H7 beats the led five. H2 follows suit but is refused because H7 could beat it, and HA would
    // win but is not in the hand.
    EXPECT_TRUE(IsPlayable(Cards("H7 H2"), Cards("H5"), Mode::CallBreak, C("H7")));
    EXPECT_FALSE(IsPlayable(Cards("H7 H2"), Cards("H5"), Mode::CallBreak, C("H2")));
    EXPECT_FALSE(IsPlayable(Cards("H7 H2"), Cards("H5"), Mode::CallBreak, C("HA")))
        << "a card the seat does not hold";
}

// The winner is a position in the trick, not a seat. The first card sets the suit, so in H5 DA CA
// H6 both aces are mere discards and H6 wins at position 3.
TEST(TrickWinner, HighestSpadeElseHighestOfTheLedSuit) {
    const struct {
        const char* trick;
        int winner;
    } cases[] = {
        {"H5", 0},           {"H5 H9 H2 HK", 3}, {"H5 DA CA H6", 3},
        {"H5 S2 HA H9", 1},  {"H5 S2 S9 S3", 2}, {"SA S2 HK SK", 0},
        {"D10 HA CA SA", 3}, {"C3 D4 H5 S2", 3}, {"C3 DA HA CA", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetWinnerIndex(Cards(c.trick)), c.winner) << c.trick;
    }
    // An empty trick has no winner and gives -1, the value the turn order below takes for a first
    // trick.
    EXPECT_EQ(GetWinnerIndex({}), -1);
}

// Play steps down one seat at a time and wraps from 0 to 3. With dealer 1 and no winner yet, seat
// 0 starts and the dealer comes last: 0, 3, 2, 1. Once a winner is given, the dealer no longer
// matters.
TEST(TurnOrder, FirstTrickFromBelowTheDealerThenFromTheWinner) {
    const struct {
        int dealer, winner;
        std::vector<int> order;
    } cases[] = {
        {0, -1, {3, 2, 1, 0}}, {3, -1, {2, 1, 0, 3}}, {1, -1, {0, 3, 2, 1}}, {2, -1, {1, 0, 3, 2}},
        {0, 2, {2, 1, 0, 3}},  {0, 0, {0, 3, 2, 1}},  {1, 3, {3, 2, 1, 0}},  {3, 1, {1, 0, 3, 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetCurrentHandSequence(c.dealer, c.winner), c.order)
            << "dealer " << c.dealer << " winner " << c.winner;
    }
    // The dealer moves down a seat each round.
    EXPECT_EQ(NextDealer(0), 3);
    EXPECT_EQ(NextDealer(3), 2);
    EXPECT_EQ(NextDealer(1), 0);
}

}  // namespace
}  // namespace call_break_testing
