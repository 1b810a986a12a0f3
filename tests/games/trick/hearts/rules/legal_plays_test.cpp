// What a seat may play: the first lead, hearts broken, following suit; the leader of a round and
// the playing order of a trick; who takes a trick.
#include <gtest/gtest.h>

#include "games/trick/hearts/rules/hearts_rules.h"
#include "tests/games/trick/hearts/rules/cards_fixture.h"

namespace hearts_testing {
namespace {

TEST(HeartsLegalPlays, FollowTheFirstLeadTheBrokenHeartsAndTheLedSuit) {
    const struct {
        const char* what;
        const char* hand;
        const char* trick;
        bool pointPlayed;
        bool firstTrick;
        const char* playable;
    } cases[] = {
        {"the first lead is the two of clubs", "C2 C9 S5 HA", "", false, true, "C2"},
        {"a later lead with the two of clubs is an ordinary one", "C2 C9 S5 HA", "", false, false,
         "C2 C9 S5"},
        {"following with the two of clubs goes by suit", "C2 C9 D5 HA", "D3", false, true, "D5"},
        {"before a point card: no heart or queen led", "C9 S5 SQ HA H2", "", false, false, "C9 S5"},
        {"holding only point cards, any of them may lead", "SQ HA H2", "", false, false,
         "SQ HA H2"},
        {"once a point card went, anything may lead", "C9 SQ HA", "", true, false, "C9 SQ HA"},
        {"follow suit when able", "C9 C3 SQ HA", "C5", false, false, "C9 C3"},
        {"void: any card, on the first trick too", "D9 SQ HA", "C2", false, true, "D9 SQ HA"},
        {"the queen of spades counts as a spade to follow", "SQ S3 HA", "S9 H4", true, false,
         "SQ S3"},
        {"one card left: that card", "HA", "C3", false, false, "HA"},
        {"an empty hand plays nothing", "", "C3", false, false, ""},
    };
    for (const auto& c : cases) {
        const Hand hand = Cards(c.hand);
        const std::vector<int> playable =
            GetPlayableCardIndexes(hand, Cards(c.trick), c.pointPlayed, c.firstTrick);
        EXPECT_EQ(At(hand, playable), c.playable) << c.what;
        for (int i : playable) {
            EXPECT_TRUE(IsPlayable(hand, Cards(c.trick), c.pointPlayed, c.firstTrick,
                                   hand[static_cast<std::size_t>(i)]));
        }
    }
    EXPECT_FALSE(IsPlayable(Cards("C9 C3"), Cards("C5"), false, false, C("D4")))
        << "a card the seat does not hold";
}

// The leader is whoever holds the two of clubs when it is looked for: once the cards have been
// passed, the seat that received it.
TEST(HeartsLeader, IsTheSeatHoldingTheTwoOfClubs) {
    std::array<Hand, kSeatCount> hands{Cards("C3 SA"), Cards("D2 H4"), Cards("C2 S9"), Cards("SQ")};
    EXPECT_EQ(FindLeader(hands), 2);
    // Seat 2 passes it to seat 1 (to the left).
    hands[2].erase(hands[2].begin());
    hands[1].push_back(C("C2"));
    EXPECT_EQ(FindLeader(hands), 1);
    EXPECT_EQ(FindLeader({}), -1);
}

TEST(HeartsTrickOrder, StartsWithTheLeaderOrTheLastWinnerAndGoesUpTheSeats) {
    EXPECT_EQ(GetCurrentHandSequence(2, -1), (SeatOrder{2, 3, 0, 1}));
    EXPECT_EQ(GetCurrentHandSequence(2, 0), (SeatOrder{0, 1, 2, 3}));
    EXPECT_EQ(GetCurrentHandSequence(0, 3), (SeatOrder{3, 0, 1, 2}));
}

TEST(HeartsTrickWinner, IsTheHighestCardOfTheLedSuit) {
    const struct {
        const char* trick;
        int winner;
    } cases[] = {
        {"C5 SA HK C9", 3},  // higher spades and hearts thrown on clubs do not win
        {"H2 HA SQ H3", 1}, {"D7 C8 S9 HA", 0}, {"SQ SK S2 SA", 3}, {"", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetWinnerIndex(Cards(c.trick)), c.winner) << c.trick;
    }
    EXPECT_EQ(PointsOf(Cards("SQ H2 H9 C4")), 15);
    EXPECT_EQ(PointsOf(Cards("C2 C9 D4 S5")), 0);
}

}  // namespace
}  // namespace hearts_testing
