// Who is out and when, the end of the round, the loser and the human's win.
#include <gtest/gtest.h>

#include "games/shedding/bhabhi/rules/bhabhi_rules.h"

namespace bhabhi_testing {
namespace {

using namespace Bhabhi;

TEST(Ranking, SeatsOutOfCardsAreRankedInSeatOrderFromTheThirdHand) {
    EXPECT_FALSE(ShouldRankBeforeHand(0));
    EXPECT_FALSE(ShouldRankBeforeHand(1));
    // The argument counts hands from 0, so 2 stands for the third.
    EXPECT_TRUE(ShouldRankBeforeHand(2));

    const struct {
        const char* what;
        std::vector<int> before;
        SeatCounts held;
        std::vector<int> after;
    } cases[] = {
        {"nobody out", {}, {3, 4, 5, 6}, {}},
        {"two out in one hand: seat order", {}, {3, 0, 5, 0}, {1, 3}},
        {"already ranked seats stay where they are", {3}, {0, 2, 0, 0}, {3, 0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // SetWinnerRanking changes the list in place, so each row works on a copy. From {3} with
        // counts {0, 2, 0, 0} it appends 0 and 2; seat 3 is empty too but is not added twice.
        std::vector<int> ranking = c.before;
        SetWinnerRanking(ranking, c.held);
        EXPECT_EQ(ranking, c.after);
    }
}

TEST(Ranking, TheRoundEndsWhenTheHumanOrThreeSeatsAreOut) {
    const struct {
        // Index 0 is the human. {0, 5, 5, 5} ends the round with three seats still holding cards,
        // while {5, 0, 0, 5}, with two bots out, does not.
        SeatCounts held;
        bool over;
    } cases[] = {
        {{5, 5, 5, 5}, false}, {{0, 5, 5, 5}, true}, {{5, 0, 0, 5}, false},
        {{5, 0, 0, 0}, true},  {{0, 0, 0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.held));
        EXPECT_EQ(IsRoundOver(c.held), c.over);
    }
}

TEST(Ranking, TheRestAreRankedByFewestCardsAndTheLastLoses) {
    const struct {
        const char* what;
        std::vector<int> before;
        SeatCounts held;
        // Seats already ranked keep their places and the others follow by card count, ties in seat
        // order: with {0, 9, 2, 9} seat 2 comes next, then 1 before 3.
        std::vector<int> ranking;
        // Needs seat 0 in first place; having no cards left is not enough, as the all-out row
        // shows.
        bool humanWins;
        // First, second and last place; the third is left out, so {0, 2, 1, 3} shows {0, 2, 3}.
        std::array<int, 3> shown;
    } cases[] = {
        {"the human out first: bots by their cards",
         {0},
         {0, 9, 2, 9},
         {0, 2, 1, 3},
         true,
         {0, 2, 3}},
        {"three out: the fourth loses, even the human",
         {2, 1, 3},
         {4, 0, 0, 0},
         {2, 1, 3, 0},
         false,
         {2, 1, 0}},
        {"all four out together", {1, 2, 3, 0}, {0, 0, 0, 0}, {1, 2, 3, 0}, false, {1, 2, 0}},
        {"the human second is no win", {3, 0}, {0, 6, 1, 0}, {3, 0, 2, 1}, false, {3, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> ranking = c.before;
        CompleteRanking(ranking, c.held);
        EXPECT_EQ(ranking, c.ranking);
        EXPECT_EQ(IsClientWinner(ranking), c.humanWins);
        EXPECT_EQ(ScoreboardSeats(ranking), c.shown);
    }
    // Places turns the list round, from seats by place to a place, counted from 1, for each seat:
    // seat 0 stands second, so its entry is 2.
    EXPECT_EQ(Places({2, 0, 3, 1}), (SeatCounts{2, 4, 1, 3}));
    EXPECT_FALSE(IsClientWinner({}));
}

}  // namespace
}  // namespace bhabhi_testing
