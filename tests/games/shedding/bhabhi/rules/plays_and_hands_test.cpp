// Which cards a seat may play, which card is winning a hand, who plays when, and what each
// played card does to the hand.
#include <gtest/gtest.h>

#include "games/shedding/bhabhi/rules/bhabhi_rules.h"
#include "tests/games/shedding/bhabhi/rules/cards_fixture.h"

namespace bhabhi_testing {
namespace {

using namespace Bhabhi;

// The cards' texts at the legal positions, in hand order.
std::string Legal(const Hand& hand, const Hand& played) {
    std::string out;
    for (int at : GetPlayableCardIndexes(hand, played)) {
        if (!out.empty()) out += ' ';
        out += hand[static_cast<std::size_t>(at)].ToString();
    }
    return out;
}

// Legal prints each rank as its number, so a king is expected as 13 and an ace as 14. With H7 led,
// the hand S2 S9 H4 HK C3 leaves positions 2 and 3, read back as "Heart 4 Heart 13".
TEST(LegalPlays, AnyLeadThenTheLedSuitWhileHeld) {
    const struct {
        const char* what;
        const char* hand;
        const char* played;
        const char* legal;
    } cases[] = {
        {"leading: anything, the ace of spades need not lead", "SA H4 D9", "",
         "Spade 14 Heart 4 Diamond 9"},
        {"follows the led suit", "S2 S9 H4 HK C3", "H7", "Heart 4 Heart 13"},
        {"the led suit is the first card's, not the last", "S2 H4 C3", "H7 SK", "Heart 4"},
        {"void: anything", "S2 S9 C3 D5", "H7", "Spade 2 Spade 9 Club 3 Diamond 5"},
        {"a single card of the suit", "H2 C3 C4", "CA", "Club 3 Club 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Legal(H(c.hand), H(c.played)), c.legal);
    }
    // An empty hand gives no positions, even with a suit led.
    EXPECT_TRUE(GetPlayableCardIndexes({}, H("H7")).empty());
    EXPECT_TRUE(IsPlayable(H("S2 H4"), H("H9"), C("H4")));
    EXPECT_FALSE(IsPlayable(H("S2 H4"), H("H9"), C("S2")));
    // Nothing has been led here, so suit cannot be the reason for the refusal: D9 fails just
    // because the hand lacks it.
    EXPECT_FALSE(IsPlayable(H("S2 H4"), {}, C("D9"))) << "a card not held";
}

TEST(WinningCard, HighestOfTheLedSuitOnly) {
    const struct {
        const char* played;
        // A position in the order of play, counted from 0, not a seat. In "C3 D9 CA" the diamond
        // is off suit and the ace (14) beats the 3, giving 2; in "H7 SA" the spade cannot win,
        // giving 0.
        int winner;
    } cases[] = {
        {"H7", 0}, {"H7 H9 H2", 1}, {"H7 SA", 0}, {"C3 D9 CA", 2}, {"DK DQ SA", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.played);
        EXPECT_EQ(GetWinningCardIndex(H(c.played)), c.winner);
    }
    EXPECT_EQ(GetWinningCardIndex({}), -1);
}

TEST(HandSequence, FromTheAceOfSpadesThenTheLastLeaderSkippingRankedSeats) {
    const struct {
        const char* what;
        std::vector<int> ranked;
        // Decides the start only while handWinner is -1: the second row keeps the ace at seat 2,
        // yet seat 3 starts.
        int aceHolder;
        int handWinner;
        // Seats run upwards and wrap after 3. In the last row the start, seat 3, is ranked and so
        // is seat 0 after it, so seat 1 leads and seat 2 follows.
        std::vector<int> sequence;
    } cases[] = {
        {"first hand: the ace of spades leads", {}, 2, -1, {2, 3, 0, 1}},
        {"later: the last hand's leader-to-be", {}, 2, 3, {3, 0, 1, 2}},
        {"ranked seats play no more", {1}, 0, 0, {0, 2, 3}},
        {"a ranked start seat: the next one leads", {3, 0}, 1, 3, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GetCurrentHandSequence(c.ranked, c.aceHolder, c.handWinner), c.sequence);
    }
}

TEST(PlayedCard, ACutStopsTheHandAndTheHighestOfTheLedSuitPicksItUp) {
    const struct {
        const char* what;
        const char* played;
        // The card at position i was played by the seat at sequence[i]. In "H7 HQ H9 CA" the queen
        // is at position 1, so seat 2 picks up.
        std::vector<int> sequence;
        PlayOutcome outcome;
        // Its meaning follows the outcome: the seat to play next, the seat that picks the cards
        // up, or the one that leads the next hand.
        int seat;
        // True in the rows where the second card cuts, as the led card is then the only one of its
        // suit. "C5 C4" also goes to its leader, but as a full hand, so it stays false.
        bool backToLeader;
    } cases[] = {
        {"the leader's card: the next seat plays",
         "H7",
         {1, 2, 3, 0},
         PlayOutcome::NextSeat,
         2,
         false},
        {"a follow: the next seat plays", "H7 H9", {1, 2, 3, 0}, PlayOutcome::NextSeat, 3, false},
        {"cut by the second seat: back to the leader",
         "H7 S2",
         {1, 2, 3, 0},
         PlayOutcome::Cut,
         1,
         true},
        {"cut by the fourth: the highest heart picks up",
         "H7 HQ H9 CA",
         {1, 2, 3, 0},
         PlayOutcome::Cut,
         2,
         false},
        {"everyone followed: the highest leads next",
         "D2 D9 DK D3",
         {3, 0, 1, 2},
         PlayOutcome::FullHand,
         1,
         false},
        {"two seats left: a full hand of two", "C5 C4", {0, 2}, PlayOutcome::FullHand, 0, false},
        {"a cut on the last card of a short sequence", "C5 H4", {0, 2}, PlayOutcome::Cut, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PlayResolution r = ResolvePlayedCard(H(c.played), c.sequence);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.seat, c.seat);
        EXPECT_EQ(r.backToLeader, c.backToLeader);
    }
    // With no card played, or more cards than seats, no seat can be named and the result is -1.
    EXPECT_EQ(ResolvePlayedCard({}, {0, 1}).seat, -1);
    EXPECT_EQ(ResolvePlayedCard(H("H2 H3 H4"), {0, 1}).seat, -1) << "more cards than seats";
}

TEST(Deal, FromTheLastCardDownThirteenASeat) {
    const auto deal = DealDeckIndexes(kDeckSize);
    for (int s = 0; s < kSeatCount; ++s) {
        const auto& seat = deal[static_cast<std::size_t>(s)];
        ASSERT_EQ(seat.size(), 13u) << "seat " << s;
        // Each seat takes a falling run of 13 indexes: seat 0 gets 51 to 39, seat 1 gets 38 to 26.
        EXPECT_EQ(seat.front(), 51 - 13 * s);
        EXPECT_EQ(seat.back(), 39 - 13 * s);
    }
    // A short deck leaves the last seat short; nothing is dealt twice.
    const auto shortDeal = DealDeckIndexes(50);
    // The first three seats take 39 cards, indexes 49 to 11, which leaves 10 to 0 for the last.
    EXPECT_EQ(shortDeal[3].size(), 11u);
    EXPECT_EQ(shortDeal[3].back(), 0);
    // Dealing starts at 59 and stops after 52 cards, so indexes 0 to 7 stay undealt.
    EXPECT_EQ(DealDeckIndexes(60)[3].back(), 8) << "a long deck keeps its first cards";

    // Two seats hold the ace on purpose: the lower one is returned. The king in seat 1 shows that
    // a spade alone is not enough.
    std::array<Hand, kSeatCount> hands{H("H2"), H("SK D4"), H("SA"), H("SA")};
    EXPECT_EQ(FindAceOfSpadesHolder(hands), 2);
    hands[2] = H("S2");
    hands[3] = H("S3");
    EXPECT_EQ(FindAceOfSpadesHolder(hands), -1);
}

}  // namespace
}  // namespace bhabhi_testing
