// The bot's card: the single legal card, playing low under a partner who needs the trick,
// safe leads and the cheapest card that beats the trick.
#include <gtest/gtest.h>

#include "games/trick/spades/rules/bot_play.h"
#include "tests/games/trick/spades/rules/cards_fixture.h"

namespace spades_testing {
namespace {

using namespace Spades;

// A turn of seat with the given hand; every card legal unless legal names positions.
BotTurn Turn(int seat, const char* hand, const char* trick, std::vector<int> sequence,
             Hand roundCards = {}) {
    BotTurn t;
    t.seat = seat;
    t.hand = H(hand);
    t.trick = H(trick);
    t.handSequence = std::move(sequence);
    t.roundCards = std::move(roundCards);
    t.roundCards.insert(t.roundCards.end(), t.trick.begin(), t.trick.end());
    t.legal = GetPlayableCardIndexes(t.hand, t.trick, true);
    return t;
}

std::string Played(const BotTurn& t, std::uint64_t seed = 1) {
    const BotChoice c = ChooseBotCard(t, seed);
    if (c.handIndex < 0) return "none";
    return t.hand[static_cast<std::size_t>(c.handIndex)].ToString();
}

TEST(BotPlay, PlaysLowUnderAPartnerWhoStillNeedsTheTrick) {
    // Seat 1 (bid 4, won 1) leads the king of hearts; seat 2 plays the 5; seat 3 holds 3, 9, A.
    BotTurn t = Turn(3, "H3 H9 HA", "HK H5", {1, 2, 3, 0});
    t.bids = {3, 4, 3, 2};
    t.wins = {0, 1, 0, 2};
    EXPECT_EQ(Played(t), "Heart 3") << "made its bid: lets the partner win";
    t.wins = {0, 1, 0, 1};
    EXPECT_EQ(Played(t), "Heart 14") << "its own bid not made: beats the king";
    t.wins = {0, 4, 0, 2};
    EXPECT_EQ(Played(t), "Heart 14") << "the partner's bid made: plays to win";
    t.bids = {3, 0, 3, 2};
    t.wins = {0, 0, 0, 2};
    EXPECT_EQ(Played(t), "Heart 14") << "a nil partner is not helped";
    // Void and holding several suits: the lowest side card, not a spade.
    BotTurn v = Turn(3, "S2 S5 C9 D4 D7", "HK H5", {1, 2, 3, 0});
    v.bids = {3, 4, 3, 2};
    v.wins = {0, 1, 0, 2};
    EXPECT_EQ(Played(v), "Diamond 4");
}

TEST(BotPlay, LeadsASafeSideCardElseTheLowest) {
    BotTurn t = Turn(1, "SA S4 HA H6 C9", "", {1, 2, 3, 0});
    EXPECT_EQ(Played(t), "Heart 14") << "the only safe side card";
    BotTurn low = Turn(1, "S9 HQ H6 C9 D3", "", {1, 2, 3, 0});
    EXPECT_EQ(Played(low), "Diamond 3") << "nothing safe: the lowest, a side card first";
    BotTurn spades = Turn(1, "SA SK S3", "", {1, 2, 3, 0});
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        const std::string card = Played(spades, seed);
        EXPECT_TRUE(card == "Spade 14" || card == "Spade 13") << card;
    }
    // Two safe side cards: the draw picks each for some seed.
    BotTurn two = Turn(1, "HA CA D2", "", {1, 2, 3, 0});
    bool hearts = false, clubs = false;
    for (std::uint64_t seed = 0; seed < 16; ++seed) {
        const std::string card = Played(two, seed);
        hearts |= card == "Heart 14";
        clubs |= card == "Club 14";
        EXPECT_NE(card, "Diamond 2");
    }
    EXPECT_TRUE(hearts && clubs);
}

TEST(BotPlay, SafeCardsCountTheHigherCardsPlayedOrHeld) {
    EXPECT_TRUE(IsCardSafe(C("CA"), {}, {}));
    EXPECT_FALSE(IsCardSafe(C("CK"), H("CK"), {}));
    EXPECT_TRUE(IsCardSafe(C("CK"), H("CK"), H("CA")));
    EXPECT_TRUE(IsCardSafe(C("CK"), H("CA CK"), {}));
    EXPECT_FALSE(IsCardSafe(C("CQ"), H("CQ"), H("CA")));
    EXPECT_TRUE(IsCardSafe(C("CQ"), H("CQ CK"), H("CA")));
}

TEST(BotPlay, FollowsWithTheCheapestCardOverTheTrick) {
    const struct {
        const char* what;
        const char* hand;
        const char* trick;
        const char* card;
    } cases[] = {
        {"lowest heart over the ten", "H4 HJ HA", "H10", "Heart 11"},
        {"no heart over: the lowest heart", "H2 H4", "H10 HK", "Heart 2"},
        {"spade on the trick: lowest heart", "H9 HA", "H10 S2", "Heart 9"},
        {"void: a higher side card before a spade", "S2 CK", "H10", "Club 13"},
        {"void, a spade winning: only a higher spade", "S3 S9 CK", "H10 S5", "Spade 9"},
        {"void, nothing over: the lowest side card", "S2 C3 D5", "H10 SA", "Club 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BotTurn t = Turn(2, c.hand, c.trick, {0, 1, 2, 3});
        t.bids = {3, 3, 3, 3};
        EXPECT_EQ(Played(t), c.card);
    }
    BotTurn one = Turn(2, "S2 H4", "H9", {0, 1, 2, 3});
    EXPECT_EQ(Played(one), "Heart 4") << "one legal card";
    EXPECT_EQ(ChooseBotCard(BotTurn{}, 1).handIndex, -1);
}

}  // namespace
}  // namespace spades_testing
