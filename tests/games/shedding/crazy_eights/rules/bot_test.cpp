// The bots' choices over small hands: the suit held most, special cards early only when the
// seat after is close to going out, the stacking two, the named suit and the one-card call.
#include <gtest/gtest.h>

#include "games/shedding/crazy_eights/rules/bot.h"
#include "tests/games/shedding/crazy_eights/rules/suit_letters.h"

namespace CrazyEights {
namespace {

BotTurn Turn(Hand hand, CrazyEightCard top, int next, int prev, int twoAhead) {
    BotTurn t;
    t.hand = std::move(hand);
    t.state.top = top;
    t.next = next;
    t.prev = prev;
    t.twoAhead = twoAhead;
    return t;
}

CrazyEightCard Played(const BotTurn& t) {
    const int at = GetPlayingCard(t);
    return at < 0 ? CrazyEightCard{} : t.hand[static_cast<std::size_t>(at)];
}

TEST(CrazyEightsBot, ShedsTheSuitItHoldsMostCountingItsSpecialCards) {
    // Playable on the nine of hearts: the three of hearts and the nine of clubs. The bot holds
    // two hearts but three clubs, one of them the club queen.
    const BotTurn t = Turn({{H, 3}, {H, 10}, {C, 9}, {C, 12}, {C, 4}}, {H, 9}, 5, 5, 5);
    EXPECT_EQ(Played(t), CrazyEightCard(C, 9));
    // Equal lengths: the suit whose playable card comes first.
    EXPECT_EQ(Played(Turn({{H, 3}, {H, 6}, {C, 9}, {C, 4}}, {H, 9}, 5, 5, 5)),
              CrazyEightCard(H, 3));
    // Nothing playable: the bot draws.
    EXPECT_EQ(GetPlayingCard(Turn({{S, 3}, {D, 5}}, {H, 9}, 5, 5, 5)), -1);
}

TEST(CrazyEightsBot, PlaysASpecialCardEarlyOnlyWhenTheNextSeatIsCloseToGoingOut) {
    const Hand hand = {{H, 2}, {H, 12}, {H, 5}, {S, 9}};
    // Four seats, the seat after holding 1 and the one before 2: the two.
    EXPECT_EQ(Played(Turn(hand, {H, 7}, 1, 2, 4)), CrazyEightCard(H, 2));
    // The seat after not close: a normal card.
    EXPECT_EQ(Played(Turn(hand, {H, 7}, 4, 4, 4)), CrazyEightCard(H, 5));
    // No two: the queen; no queen either: the ace.
    EXPECT_EQ(Played(Turn({{H, 12}, {H, 14}, {H, 5}}, {H, 7}, 1, 5, 4)), CrazyEightCard(H, 12));
    EXPECT_EQ(Played(Turn({{H, 14}, {H, 5}}, {H, 7}, 1, 5, 4)), CrazyEightCard(H, 14));
    // An eight is never played beside normal cards.
    EXPECT_EQ(Played(Turn({{H, 8}, {H, 5}}, {H, 7}, 1, 5, 4)), CrazyEightCard(H, 5));
}

TEST(CrazyEightsBot, TwoSeatsQueenOrTwo) {
    // With two seats next and prev are the other seat and twoAhead the bot itself.
    const Hand hand = {{H, 2}, {H, 12}};
    EXPECT_EQ(Played(Turn(hand, {H, 7}, 1, 1, 2)), CrazyEightCard(H, 12))
        << "the other holds 1 and the bot 2: the queen, so the bot plays again";
    EXPECT_EQ(Played(Turn(hand, {H, 7}, 3, 3, 2)), CrazyEightCard(H, 2));
}

TEST(CrazyEightsBot, OnlySpecialCards) {
    // The ace reverses when the seat after is close; else the lowest class held.
    EXPECT_EQ(Played(Turn({{H, 14}, {H, 8}}, {H, 7}, 1, 4, 4)), CrazyEightCard(H, 14));
    EXPECT_EQ(Played(Turn({{H, 14}, {H, 8}}, {H, 7}, 4, 4, 4)), CrazyEightCard(H, 8));
    EXPECT_EQ(Played(Turn({{H, 14}}, {H, 7}, 4, 4, 4)), CrazyEightCard(H, 14))
        << "with only an ace the ace is played anyway";
    EXPECT_EQ(Played(Turn({{H, 12}, {H, 2}}, {H, 7}, 4, 4, 4)), CrazyEightCard(H, 2));
    EXPECT_EQ(Played(Turn({{H, 12}, {H, 8}}, {H, 7}, 4, 4, 4)), CrazyEightCard(H, 8));
}

TEST(CrazyEightsBot, StacksTheTwoOfTheLaterSuit) {
    EXPECT_EQ(GetStackingTwo({{S, 2}, {H, 9}, {C, 2}, {D, 2}}), 3);
    EXPECT_EQ(GetStackingTwo({{S, 2}, {C, 2}, {C, 9}}), 1);
    EXPECT_EQ(GetStackingTwo({{S, 3}, {C, 9}}), -1);
}

TEST(CrazyEightsBot, NamesItsMostHeldSuitLowerSuitOnATie) {
    EXPECT_EQ(GetPlayingSuit({{S, 3}, {C, 4}, {C, 9}, {D, 5}}), C);
    EXPECT_EQ(GetPlayingSuit({{D, 3}, {H, 4}, {D, 9}, {H, 5}}), H);
    EXPECT_EQ(GetPlayingSuit({}), S);
}

TEST(CrazyEightsBot, CallsOneCardWhenAPlayLeavesOne) {
    EXPECT_TRUE(ShouldLastCardBeCalled(true, 2));
    EXPECT_FALSE(ShouldLastCardBeCalled(true, 3));
    EXPECT_FALSE(ShouldLastCardBeCalled(false, 2));
}

}  // namespace
}  // namespace CrazyEights
