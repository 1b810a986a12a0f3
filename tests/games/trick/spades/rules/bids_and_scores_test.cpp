// The bid estimate, the bots' caps, the bid buttons' names, the round scores and the match end.
#include <gtest/gtest.h>

#include "games/trick/spades/rules/bot_names.h"
#include "games/trick/spades/rules/spades_rules.h"
#include "tests/games/trick/spades/rules/cards_fixture.h"

namespace spades_testing {
namespace {

using namespace Spades;

// Every hand here has the full thirteen cards. The first shows that a hand with nothing to count
// is still estimated at 1, not 0; the fifth, with four aces and four kings, comes to 8.
TEST(BidEstimate, FixedHands) {
    const struct {
        const char* what;
        const char* hand;
        int estimate;
    } cases[] = {
        {"nothing high, no spade", "H2 H3 H4 H5 C2 C3 C4 C5 D2 D3 D4 D5 D6", 1},
        {"H 5, X 2, S 1", "SA SK SQ S5 S4 HA HK H7 D9 D8 D6 C2 C3", 6},
        {"H 3, HS 0, X 4, S 2", "S7 S6 S5 S4 HA DA DK DQ DJ D10 C3 C4 C5", 4},
        {"H 2, X 1, S 6", "S2 D3 D4 D5 D6 D7 D8 D9 D10 DJ DQ DK DA", 2},
        {"no low spade: the high cards", "SA SK HA HK CA CK DA DK H2 H3 C2 C3 D2", 8},
        {"low spades short of the voids", "S2 S3 HA HK HQ HJ H10 H9 H8 CA CK CQ CJ", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GetBidAmount(H(c.hand)), c.estimate);
    }
}

TEST(BidEstimate, HintAndBotCaps) {
    const Hand strong = H("SA SK SQ SJ S10 S9 S8 HA HK CA CK DA DK");
    // The raw estimate has to lie above both caps, or the 7 and 6 below could be plain estimates
    // and would prove nothing about capping.
    ASSERT_GE(GetBidAmount(strong), 9);
    EXPECT_EQ(GetHintBid(strong), 7);
    // The cap depends on the seat: seat 1 may bid up to 7, seats 2 and 3 up to 6.
    // FlowTest::CheckRound holds the bots to the same limits.
    EXPECT_EQ(GetBotBid(strong, 1), 7);
    EXPECT_EQ(GetBotBid(strong, 2), 6);
    EXPECT_EQ(GetBotBid(strong, 3), 6);
    // An estimate under the caps passes through unchanged.
    const Hand weak = H("H2 H3 H4 H5 C2 C3 C4 C5 D2 D3 D4 D5 D6");
    EXPECT_EQ(GetHintBid(weak), 1);
    EXPECT_EQ(GetBotBid(weak, 1), 1);
    EXPECT_EQ(GetBotBid(weak, 3), 1);
}

// A "Bid" prefix is optional and its case does not matter, but what follows must be a number and
// nothing else: "4x" and "bid 3" give 0. A negative number or one too large for an int also gives
// 0, while 12 is returned as it is.
TEST(BidButtons, TheNameIsTheBidAndAnyOtherNameIsNil) {
    const struct {
        const char* name;
        int bid;
    } cases[] = {{"3", 3},   {"Bid7", 7},   {"bid1", 1},  {"BIDNIL", 0},
                 {"Nil", 0}, {"", 0},       {"Bid", 0},   {"4x", 0},
                 {"-2", 0},  {"Bid12", 12}, {"bid 3", 0}, {"99999999999999", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BidFromButtonName(c.name), c.bid);
    }
}

// Seats 0 and 2 are team 0, seats 1 and 3 team 1. A made contract scores ten per trick bid plus
// one per trick over: bids 3 + 4 and wins 5 + 3 give 70 + 1 = 71. A missed one loses ten per trick
// bid. Nil adds or takes 100 apart from the partner's contract, and the nil seat's tricks do not
// help the partner: in "nil broken" the partner makes 4 of 4, so 40 - 100 = -60, with no point for
// the extra trick.
TEST(RoundScore, MadeAndMissedContractsAndNil) {
    const struct {
        const char* what;
        SeatCounts bids, wins;
        TeamScores scores;
    } cases[] = {
        {"both made, tricks over", {3, 2, 4, 2}, {5, 2, 3, 3}, {71, 41}},
        {"team 0 short", {3, 2, 4, 2}, {4, 3, 2, 4}, {-70, 43}},
        {"team 1 short", {2, 4, 2, 5}, {4, 3, 5, 1}, {45, -90}},
        {"exactly made", {1, 1, 1, 1}, {1, 5, 1, 6}, {20, 29}},
        {"nil made", {0, 3, 4, 3}, {0, 5, 4, 4}, {140, 63}},
        {"nil broken", {0, 3, 4, 3}, {1, 4, 4, 4}, {-60, 62}},
        {"nil made, partner short", {0, 3, 4, 3}, {0, 7, 3, 3}, {60, 64}},
        {"nil broken, partner short", {0, 2, 5, 2}, {2, 5, 2, 4}, {-150, 45}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GetTeamScores(c.bids, c.wins), c.scores);
    }
    EXPECT_EQ(GetTeamScore(7, 8), 71);
    EXPECT_EQ(GetTeamScore(7, 6), -70);
    // With a bid of 0 every trick is one over, so three tricks score 3.
    EXPECT_EQ(GetTeamScore(0, 3), 3);
}

// The winner is worked out whether or not the match is over, so a caller must ask IsMatchOver
// first. When both teams are past 500 the higher total wins, and a very low total such as -600
// does not end the match.
TEST(MatchEnd, FiveHundredEndsItAndATieGoesToTheHumansTeam) {
    const struct {
        TeamScores totals;
        bool over;
        int winner;
    } cases[] = {
        {{499, 480}, false, 0}, {{500, 120}, true, 0}, {{-40, 510}, true, 1},
        {{500, 500}, true, 0},  {{530, 560}, true, 1}, {{620, 505}, true, 0},
        {{-600, 40}, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.totals[0] << " " << c.totals[1]);
        EXPECT_EQ(IsMatchOver(c.totals), c.over);
        EXPECT_EQ(GetWinnerTeam(c.totals), c.winner);
    }
}

// The last step is cut to the target: after 120 the next would be 125, so 123 is given instead.
// Equal totals give no steps at all.
TEST(CountUp, StepsOfFiveLandingOnTheNewTotal) {
    EXPECT_EQ(CountUpValues(100, 123), (std::vector<int>{105, 110, 115, 120, 123}));
    EXPECT_EQ(CountUpValues(0, 10), (std::vector<int>{5, 10}));
    EXPECT_EQ(CountUpValues(71, 1), (std::vector<int>{1})) << "a fall in one step";
    EXPECT_EQ(CountUpValues(-20, -90), (std::vector<int>{-90}));
    EXPECT_TRUE(CountUpValues(40, 40).empty());
    EXPECT_EQ(BidText(3, 4), "3 / 4");
}

// The index is the seat plus the starting index, modulo the list's size: 3 + 2 = 5 in a list of 4
// gives 1. An empty list gives -1, which must be checked for before indexing.
TEST(BotNames, SeatEntriesGoRoundTheListAndAnEmptyListHasNone) {
    EXPECT_EQ(SeatEntryIndex(2, 52, kMaleNameCount), 1);
    EXPECT_EQ(SeatEntryIndex(0, 0, kMaleNameCount), 0);
    EXPECT_EQ(SeatEntryIndex(3, 2, 4), 1) << "a short picture list wraps at its own size";
    EXPECT_EQ(SeatEntryIndex(3, 0, 1), 0);
    EXPECT_EQ(SeatEntryIndex(1, 0, 0), -1);
    for (std::string_view name : RandomMaleNames) EXPECT_FALSE(name.empty());
    for (std::string_view name : RandomFemaleNames) EXPECT_FALSE(name.empty());
}

}  // namespace
}  // namespace spades_testing
