// The rules of Crazy Eights as tables: card scores, the deal, which cards may be played, what a
// played card does, seat order, draws at an almost empty stock, the refill order, the match end
// and the ranking.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "games/shedding/crazy_eights/rules/crazy_eights_rules.h"
#include "tests/games/shedding/crazy_eights/rules/suit_letters.h"

namespace CrazyEights {
namespace {

TEST(CrazyEightsRules, CardScoresAndHandScores) {
    // Scores are costs, so each one here is negative: an eight is the dearest at -50, ten to king
    // are -10 each, and the ace, held as 14, is the cheapest at -1.
    const std::vector<std::pair<int, int>> cases = {
        {8, -50}, {2, -2}, {7, -7}, {9, -9}, {10, -10}, {11, -10}, {12, -10}, {13, -10}, {14, -1}};
    for (const auto& [value, score] : cases) {
        EXPECT_EQ(CrazyEightCard(H, value).Score(), score) << value;
    }
    EXPECT_EQ(HandScore({{S, 8}, {H, 13}, {C, 14}}), -61);
    EXPECT_EQ(HandScore({}), 0);
}

TEST(CrazyEightsRules, DealGivesSevenToTwoSeatsAndFiveToMore) {
    const std::vector<std::pair<int, int>> cases = {{2, 37}, {3, 36}, {4, 31}};
    for (const auto& [seats, pile] : cases) {
        // The extra one taken off is the first up-card: 52 - 2*7 - 1 = 37, 52 - 3*5 - 1 = 36 and
        // 52 - 4*5 - 1 = 31.
        EXPECT_EQ(kDeckSize - seats * CardsPerSeat(seats) - 1, pile) << seats << " seats";
    }
    EXPECT_EQ(CardsPerSeat(2), 7);
    EXPECT_EQ(CardsPerSeat(3), 5);
    EXPECT_EQ(CardsPerSeat(4), 5);
}

TEST(CrazyEightsRules, PlayableCards) {
    struct Case {
        const char* what;
        PlayState state;
        CrazyEightCard card;
        bool playable;
    };
    const CrazyEightCard top(H, 9);
    // Each state is the top card, the named suit and the pending draw. A pending draw lets a two
    // through but not a card that matches the top; a named suit replaces both the suit and the
    // value of the top; with neither, suit or value must match.
    const std::vector<Case> cases = {
        {"same suit", {top, kNoSuit, 0}, {H, 3}, true},
        {"same value", {top, kNoSuit, 0}, {S, 9}, true},
        {"neither", {top, kNoSuit, 0}, {S, 4}, false},
        {"an eight is not wild", {top, kNoSuit, 0}, {S, 8}, false},
        {"an eight that matches", {top, kNoSuit, 0}, {H, 8}, true},
        {"the named suit", {top, 2, 0}, {C, 4}, true},
        {"an eight of another suit under a named suit", {top, 2, 0}, {S, 8}, false},
        {"the top's value under a named suit", {top, 2, 0}, {S, 9}, false},
        {"the top's suit under a named suit", {top, 2, 0}, {H, 5}, false},
        {"a two against a pending draw", {top, kNoSuit, 2}, {S, 2}, true},
        {"a matching card against a pending draw", {top, kNoSuit, 2}, {H, 5}, false},
        {"an eight as the first up-card is matched by suit", {{C, 8}, kNoSuit, 0}, {C, 3}, true},
        {"an eight as the first up-card names nothing", {{C, 8}, kNoSuit, 0}, {H, 3}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsPlayable(c.card, c.state), c.playable) << c.what;
    const Hand hand = {{S, 2}, {H, 3}, {C, 9}, {D, 2}, {S, 8}};
    // On the nine of hearts index 1 matches by suit and index 2 by value. TwoIndexes takes no
    // state, so it finds twos that do not match the top as well.
    EXPECT_EQ(PlayableIndexes(hand, {top, kNoSuit, 0}), (std::vector<int>{1, 2}));
    EXPECT_EQ(TwoIndexes(hand), (std::vector<int>{0, 3}));
}

TEST(CrazyEightsRules, SpecialCardEffects) {
    struct Case {
        int value;
        bool reverses;
        int steps;
        int addsDraw;
        bool namesSuit;
    };
    const std::vector<Case> cases = {{14, true, 1, 0, false}, {12, false, 2, 0, false},
                                     {2, false, 1, 2, false}, {8, false, 1, 0, true},
                                     {5, false, 1, 0, false}, {13, false, 1, 0, false}};
    for (const Case& c : cases) {
        const CardEffect e = EffectOf(c.value);
        EXPECT_EQ(e.reverses, c.reverses) << c.value;
        EXPECT_EQ(e.steps, c.steps) << c.value;
        EXPECT_EQ(e.addsDraw, c.addsDraw) << c.value;
        EXPECT_EQ(e.namesSuit, c.namesSuit) << c.value;
    }
}

TEST(CrazyEightsRules, SeatOrder) {
    // Clockwise with four seats: 3, 2, 1, 0, 3.
    EXPECT_EQ(NextSeat(3, 1, true, 4), 2);
    EXPECT_EQ(NextSeat(0, 1, true, 4), 3);
    EXPECT_EQ(NextSeat(0, 1, false, 4), 1);
    EXPECT_EQ(NextSeat(3, 1, false, 4), 0);
    // Clockwise lowers the seat number: 1 - 2 gives -1, which must wrap to 3, where the % operator
    // alone would leave it negative.
    EXPECT_EQ(NextSeat(1, 2, true, 4), 3) << "a queen skips a seat";
    EXPECT_EQ(NextSeat(2, 0, true, 4), 2);
    EXPECT_EQ(PrevSeat(0, 1, true, 4), 1);
    // Two seats: a queen gives the same seat the next turn; the direction changes nothing.
    EXPECT_EQ(NextSeat(1, 2, true, 2), 1);
    EXPECT_EQ(NextSeat(0, 1, true, 2), NextSeat(0, 1, false, 2));
}

TEST(CrazyEightsRules, DrawsNeverAskForMoreThanThePilesHold) {
    struct Case {
        int asked, pile, discards;
        bool refill;
        int count;
    };
    const std::vector<Case> cases = {
        {2, 2, 5, false, 2},  // exactly enough: no refill, the pile is left empty
        {1, 0, 5, true, 1},   // the next draw refills first
        {3, 2, 5, true, 3},
        {6, 1, 3, true, 3},  // one on the pile and two discards under the top one
        {4, 0, 1, true, 0},  // only the top discard is left: nothing to draw
        {8, 0, 0, true, 0},
    };
    for (const Case& c : cases) {
        // A refill is planned when the pile holds fewer than asked. The count is the smaller of
        // the number asked and the pile plus the discards under the top one: asked 6 with 1 and 3
        // gives 1 + 2 = 3. With no discards at all the count must stay at 0 and not fall to -1.
        const DrawPlan plan = PlanDraw(c.asked, c.pile, c.discards);
        EXPECT_EQ(plan.refill, c.refill) << c.asked << " of " << c.pile << "+" << c.discards;
        EXPECT_EQ(plan.count, c.count) << c.asked << " of " << c.pile << "+" << c.discards;
    }
}

TEST(CrazyEightsRules, RefillPutsTheDiscardUnderTheTopOnTopOfThePile) {
    std::vector<std::string> pile = {"p0"};
    std::vector<std::string> discards = {"oldest", "middle", "under top", "top"};
    RefillFromDiscards(pile, discards);
    // The last element is the top of each vector. The old pile card stays at the bottom and the
    // moved discards keep their order, so nothing is shuffled by the refill.
    EXPECT_EQ(pile, (std::vector<std::string>{"p0", "oldest", "middle", "under top"}));
    EXPECT_EQ(discards, (std::vector<std::string>{"top"}));
    // With the top card alone nothing moves.
    RefillFromDiscards(pile, discards);
    EXPECT_EQ(pile.size(), 4u);
    EXPECT_EQ(discards.size(), 1u);
}

TEST(CrazyEightsRules, MatchEndsAtFiftyPointsASeat) {
    // The limit is -50 for each seat in play, so -200 for four, and reaching it exactly is enough.
    // One seat's total decides, not the sum: {0, -199, -20, -30} adds up to -249 and the match
    // goes on.
    EXPECT_TRUE(IsMatchOver({0, -200, -20, -30}, 4));
    EXPECT_FALSE(IsMatchOver({0, -199, -20, -30}, 4));
    EXPECT_TRUE(IsMatchOver({-100, 0}, 2));
    EXPECT_FALSE(IsMatchOver({-149, 0, -3}, 3));
    EXPECT_EQ(GameEndScore(3), -150);
}

TEST(CrazyEightsRules, RankingIsBestTotalFirstLowerSeatOnATie) {
    // Totals are zero or less, so the highest is best. The result lists seat numbers by place: -3,
    // -10 and -40 belong to seats 1, 0 and 2.
    EXPECT_EQ(Ranking({-10, -3, -40}), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(Ranking({-5, -5, -1, -5}), (std::vector<int>{2, 0, 1, 3}));
    EXPECT_EQ(Ranking({-7, -7}).front(), 0) << "a human tying for the best total ranks first";
}

TEST(CrazyEightsRules, ShuffleIsAPermutationFixedBySeed) {
    const std::vector<int> a = ShuffleOrder(52, 7);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(52);
    std::iota(all.begin(), all.end(), 0);
    // Sorted, the order must be 0 to 51 with no gap, which shows that no card is lost or doubled.
    EXPECT_EQ(sorted, all);
    EXPECT_EQ(ShuffleOrder(52, 7), a);
    EXPECT_NE(ShuffleOrder(52, 8), a);
}

TEST(CrazyEightsRules, TableTexts) {
    EXPECT_EQ(WantedText(1), "Heart Is Wanted");
    EXPECT_EQ(WantedText(3), "Diamond Is Wanted");
    // A value that names no suit leaves the name blank and keeps the leading space of the text.
    EXPECT_EQ(WantedText(-1), " Is Wanted");
    EXPECT_EQ(PickupText(4), "Pickup 4");
    EXPECT_EQ(PendingDrawText(6), "+6");
    EXPECT_EQ(ScoreText(-61), "Score: -61");
}

}  // namespace
}  // namespace CrazyEights
