// Which cards a seat may play, who takes a trick, and who plays when.
#include <gtest/gtest.h>

#include "games/trick/spades/rules/spades_rules.h"
#include "tests/games/trick/spades/rules/cards_fixture.h"

namespace spades_testing {
namespace {

using namespace Spades;

// The cards' texts at the legal positions, in hand order.
std::string Legal(const Hand& hand, const Hand& trick, bool isTrumpPlayed) {
    std::string out;
    for (int at : GetPlayableCardIndexes(hand, trick, isTrumpPlayed)) {
        if (!out.empty()) out += ' ';
        // ToString writes the value as a number, so the king of hearts appears as "Heart 13" and
        // the ace of spades as "Spade 14" in the expected texts.
        out += hand[static_cast<std::size_t>(at)].ToString();
    }
    return out;
}

// The isTrumpPlayed flag matters only to the lead: a void seat may throw a spade on a heart even
// while it is false. The lead rule gives way when the hand is all spades, so a seat with cards
// always has a legal one.
TEST(LegalPlays, FollowSuitWhenHeldAndNoSpadeLeadBeforeSpadesArePlayed) {
    const struct {
        const char* what;
        const char* hand;
        const char* trick;
        bool isTrumpPlayed;
        const char* legal;
    } cases[] = {
        {"follows the led suit", "S2 S9 H4 HK C3", "H7", false, "Heart 4 Heart 13"},
        {"void: anything, spades too", "S2 S9 C3 D5", "H7", false,
         "Spade 2 Spade 9 Club 3 Diamond 5"},
        {"never obliged to trump", "S2 C3", "HA S5", true, "Spade 2 Club 3"},
        {"spades led: follow spades", "S2 S9 H4", "SQ", false, "Spade 2 Spade 9"},
        {"lead before a spade: no spade", "S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ SQ SK H4", "", false,
         "Heart 4"},
        {"lead, only spades: any spade", "S2 S5 SA", "", false, "Spade 2 Spade 5 Spade 14"},
        {"lead after a spade: anything", "S2 H4 D9", "", true, "Spade 2 Heart 4 Diamond 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Legal(H(c.hand), H(c.trick), c.isTrumpPlayed), c.legal);
    }
    // An empty hand yields an empty list, whatever the trick.
    EXPECT_TRUE(GetPlayableCardIndexes({}, H("H7"), false).empty());
    EXPECT_TRUE(IsPlayable(H("S2 H4"), {}, false, C("H4")));
    EXPECT_FALSE(IsPlayable(H("S2 H4"), {}, false, C("S2")));
    // The flag is true here, so a nine of diamonds would be a legal lead; only its absence from
    // the hand rules it out.
    EXPECT_FALSE(IsPlayable(H("S2 H4"), {}, true, C("D9"))) << "a card not held";
}

// The last argument is a value the card must exceed, not a start position. Hearts above 4 leave
// out the two at position 2 and give 3 and 4, and the four of clubs does not pass a limit of 4.
// The results are positions in the whole hand, and CardType::None matches every suit.
TEST(LegalPlays, CardTypeIndexesCollectASuitOfAGroupedHand) {
    const Hand hand = H("S3 S9 H2 H5 HK C4 D6");
    EXPECT_EQ(GetCardTypeIndexes(hand, CardType::Heart, 0), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(GetCardTypeIndexes(hand, CardType::Heart, 4), (std::vector<int>{3, 4}));
    EXPECT_EQ(GetCardTypeIndexes(hand, CardType::None, 0).size(), hand.size());
    EXPECT_TRUE(GetCardTypeIndexes(hand, CardType::Club, 4).empty());
}

// Spades are trump without being passed in. The result is a position in the trick, to be mapped to
// a seat through the playing order, and is -1 for an empty trick.
TEST(TrickWinner, HighestSpadeElseHighestOfTheLedSuit) {
    const struct {
        const char* trick;
        int winner;
    } cases[] = {
        {"H5 CK HQ S2", 3},  // a spade takes it
        {"H5 CK HQ DA", 2},  // off-suit aces never win
        {"S4 SK S2 HA", 1},  // spades led
        {"D9 S3 S8 DA", 2},  // the higher of two trumps
        {"C2 H3 D4 S2", 3}, {"CJ", 0}, {"", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trick);
        EXPECT_EQ(GetWinnerIndex(H(c.trick)), c.winner);
    }
}

// Partners sit two seats apart, counted round the table: 3 + 2 = 5 wraps to 1.
TEST(SeatOrder, PartnersAndPlayingOrder) {
    EXPECT_EQ(GetPartnerIndex(0), 2);
    EXPECT_EQ(GetPartnerIndex(2), 0);
    EXPECT_EQ(GetPartnerIndex(1), 3);
    EXPECT_EQ(GetPartnerIndex(3), 1);
    EXPECT_EQ(GetNextPlayerIndex(3), 0);
    EXPECT_EQ(GetNextPlayerIndex(1), 2);
    // The first trick: the seat after the dealer leads; later, the last winner.
    EXPECT_EQ(GetHandSequence(0, -1), (std::vector<int>{1, 2, 3, 0}));
    // Once there is a last winner the dealer no longer matters: seat 3 leads although seat 0
    // dealt. The -1 in the other calls stands for no winner yet.
    EXPECT_EQ(GetHandSequence(0, 3), (std::vector<int>{3, 0, 1, 2}));
    EXPECT_EQ(GetHandSequence(3, -1), (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace spades_testing
