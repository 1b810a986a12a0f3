// Round scores in tenths, the totals' text, the trick label, and when and by whom a match is won.
#include <gtest/gtest.h>

#include "games/trick/call_break/rules/call_break_rules.h"

namespace call_break_testing {
namespace {

using namespace CallBreak;

// Scores are whole tenths, so a bid of 4 with 7 tricks is 40 + 3 = 43. A missed bid costs its full
// value however close it came: 4 bid and 3 taken is -40.
TEST(RoundScore, BidsMadeMissedAndOvertricks) {
    const struct {
        const char* what;
        Mode mode;
        // In these rows the round changes the score only in Call Bridge, where round 1 has no bid
        // and pays 10 tenths a trick.
        int round, bid, tricks, tenths;
    } cases[] = {
        {"made exactly", Mode::CallBreak, 1, 4, 4, 40},
        {"three over", Mode::CallBreak, 2, 4, 7, 43},
        {"missed by one", Mode::CallBreak, 3, 4, 3, -40},
        {"none taken", Mode::CallBreak, 1, 1, 0, -10},
        // Every overtrick adds a tenth, however many there are.
        {"ten over", Mode::CallBreak, 1, 2, 12, 30},
        {"eleven over", Mode::CallBreak, 1, 2, 13, 31},
        {"twelve over", Mode::CallBreak, 1, 1, 13, 22},
        {"Call Bridge round 1 scores tricks", Mode::CallBridge, 1, kNoBid, 0, 0},
        {"Call Bridge round 1, five tricks", Mode::CallBridge, 1, kNoBid, 5, 50},
        {"Call Bridge made, no overtricks", Mode::CallBridge, 2, 5, 9, 50},
        {"Call Bridge missed", Mode::CallBridge, 4, 5, 4, -50},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetRoundScore(c.mode, c.round, c.bid, c.tricks), c.tenths) << c.what;
    }
    // Bids come before tricks, matched by seat: 30 + 2, then -20 for the miss, 40 made exactly,
    // and 10 + 2.
    EXPECT_EQ(GetPlayerScores(Mode::CallBreak, 1, {3, 2, 4, 1}, {5, 1, 4, 3}),
              (SeatTenths{32, -20, 40, 12}));
}

TEST(RoundScore, WrittenWithADotAndNoTrailingZero) {
    const struct {
        int tenths;
        const char* text;
    } cases[] = {{43, "4.3"}, {-30, "-3"}, {0, "0"},   {-5, "-0.5"},
                 {130, "13"}, {31, "3.1"}, {7, "0.7"}, {-125, "-12.5"}};
    // The -5 row guards the sign: its whole part is 0, which has no minus of its own, yet the text
    // must read -0.5.
    for (const auto& c : cases) EXPECT_EQ(ScoreText(c.tenths), c.text) << c.tenths;
    // Totals add up exactly: 3.1 + 1.2 is 4.3.
    EXPECT_EQ(ScoreText(GetRoundScore(Mode::CallBreak, 1, 3, 4) +
                        GetRoundScore(Mode::CallBreak, 2, 1, 3)),
              "4.3");
    // Tricks taken come first, then the bid. Without a bid the slash goes too.
    EXPECT_EQ(TrickCountText(2, 4), "2 / 4");
    EXPECT_EQ(TrickCountText(0, 3), "0 / 3");
    EXPECT_EQ(TrickCountText(2, kNoBid), "2");
}

TEST(MatchEnd, CallBreakAfterFiveRoundsWhateverTheTotals) {
    // 14.3 points would already end a Call Bridge match, but Call Break plays on.
    const SeatTenths high{143, 0, 0, 0};
    EXPECT_FALSE(IsMatchOver(Mode::CallBreak, 3, high));
    EXPECT_FALSE(IsMatchOver(Mode::CallBreak, 4, {}));
    EXPECT_TRUE(IsMatchOver(Mode::CallBreak, 5, {}));
    // Matches the scoring above, where Call Bridge's first round is played with kNoBid.
    EXPECT_FALSE(HasBids(Mode::CallBridge, 1));
    EXPECT_TRUE(HasBids(Mode::CallBridge, 2));
    EXPECT_TRUE(HasBids(Mode::CallBreak, 1));
}

TEST(MatchEnd, CallBridgeAtThirteenPointsOrAfterThirteenRounds) {
    // 129 is 12.9 points, a tenth short of the limit. Exactly 130 is enough, and a single seat
    // reaching it ends the match.
    EXPECT_FALSE(IsMatchOver(Mode::CallBridge, 2, {129, 100, 40, -30}));
    EXPECT_TRUE(IsMatchOver(Mode::CallBridge, 2, {20, 130, 40, -30}));
    EXPECT_TRUE(IsMatchOver(Mode::CallBridge, 7, {20, 10, 151, -30}));
    // No seat reaches 13: the thirteenth round still ends the match.
    EXPECT_FALSE(IsMatchOver(Mode::CallBridge, 12, {90, 80, 70, 60}));
    EXPECT_TRUE(IsMatchOver(Mode::CallBridge, 13, {90, 80, 70, 60}));
}

TEST(MatchEnd, HighestTotalWinsAndTheLowerSeatTakesATie) {
    EXPECT_EQ(GetMatchWinnerIndex({10, 30, 20, 5}), 1);
    EXPECT_EQ(GetMatchWinnerIndex({30, 30, 20, 5}), 0);
    // Seats 2 and 3 tie at 12, so a later seat must have strictly more to take the win.
    EXPECT_EQ(GetMatchWinnerIndex({-10, -5, 12, 12}), 2);
    // With every total below zero the best is still -5, so a search that began from 0 would find
    // nobody.
    EXPECT_EQ(GetMatchWinnerIndex({-10, -20, -30, -5}), 3);
}

}  // namespace
}  // namespace call_break_testing
