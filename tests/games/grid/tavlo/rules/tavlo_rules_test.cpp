/*
 * Checks the Tavlo rules by plain calls on hand-built boards, with no scene or clock. The cases
 * climb from classifying three cards, through the windows that run across a slot and the total
 * they earn, to the slots a bot may use, its choice among them and the scripted first deal. Slots
 * are written (x, y), and an ace has the value 14. Several expectations pin the order of results
 * as well as their content, because later choices index into those lists or settle ties by them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "games/grid/tavlo/rules/tavlo_rules.h"

namespace {

using namespace Tavlo;

constexpr CardType S = CardType::Spade, H = CardType::Heart, C = CardType::Club,
                   D = CardType::Diamond;

Face F(CardType t, int v) {
    return {t, v};
}

// An empty type means the three cards make no match, and the name is then not looked at.
struct MatchCase {
    const char* what;
    std::array<Face, 3> cards;
    std::optional<MatchType> type;
    const char* name;
};

// The hands are given out of order on purpose, since order must not matter. The ace runs high in
// queen-king-ace and low in ace-two-three, but king-ace-two does not wrap round. Ace-two-three of
// one suit counts as COLOR, not as a pure sequence.
TEST(TavloMatch, ClassifiesThreeCards) {
    const MatchCase cases[] = {
        {"three queens", {F(S, 12), F(H, 12), F(C, 12)}, MatchType::TRAIL, "TRAIL"},
        {"queen king ace of one suit",
         {F(S, 14), F(S, 12), F(S, 13)},
         MatchType::PURE_SEQ,
         "Pure Sequence"},
        {"ace two three mixed", {F(S, 14), F(H, 2), F(C, 3)}, MatchType::SEQUENCE, "SEQUENCE"},
        {"ace two three of one suit", {F(D, 3), F(D, 14), F(D, 2)}, MatchType::COLOR, "COLOR"},
        {"five six seven mixed", {F(S, 6), F(H, 5), F(D, 7)}, MatchType::SEQUENCE, "SEQUENCE"},
        {"one suit, not a run", {F(H, 2), F(H, 9), F(H, 13)}, MatchType::COLOR, "COLOR"},
        {"a pair and another", {F(S, 9), F(H, 4), F(C, 9)}, MatchType::PAIR, "PAIR"},
        {"king ace two mixed", {F(S, 13), F(H, 14), F(C, 2)}, std::nullopt, ""},
        {"nothing", {F(S, 2), F(H, 7), F(C, 11)}, std::nullopt, ""},
    };
    for (const MatchCase& c : cases) {
        const auto m = GetMatch({c.cards[0], c.cards[1], c.cards[2]});
        ASSERT_EQ(m.has_value(), c.type.has_value()) << c.what;
        if (!m) continue;
        EXPECT_EQ(m->type, *c.type) << c.what;
        EXPECT_EQ(m->name, c.name) << c.what;
        // The enum's own number is the score, so changing a MatchType value changes the points.
        EXPECT_EQ(m->points, static_cast<int>(*c.type)) << c.what;
    }
    // The two nines would be a pair with any other third card, but a window with a gap never
    // counts.
    EXPECT_FALSE(GetMatch({F(S, 9), F(H, 9), std::nullopt})) << "an empty slot";
}

Board BoardOf(std::initializer_list<std::pair<SlotIndex, Face>> cards) {
    Board b;
    for (const auto& [s, f] : cards) b.at(s) = f;
    return b;
}

// The corner case traces as row 5 5 9, a PAIR, column 5 9 5, a PAIR, and diagonal 5 5 5, a TRAIL.
TEST(TavloMatch, WindowsAlongAllFourLines) {
    struct Case {
        const char* what;
        Board board;
        SlotIndex at;
        std::vector<MatchType> expected;  // row, column, diagonal, anti-diagonal order
    };
    const Case cases[] = {
        {"row",
         BoardOf({{{0, 1}, F(S, 5)}, {{1, 1}, F(H, 5)}, {{2, 1}, F(C, 5)}}),
         {2, 1},
         {MatchType::TRAIL}},
        {"column",
         BoardOf({{{4, 2}, F(S, 5)}, {{4, 3}, F(S, 6)}, {{4, 4}, F(S, 7)}}),
         {4, 2},
         {MatchType::PURE_SEQ}},
        {"diagonal",
         BoardOf({{{0, 0}, F(S, 5)}, {{1, 1}, F(H, 6)}, {{2, 2}, F(C, 7)}}),
         {0, 0},
         {MatchType::SEQUENCE}},
        {"anti-diagonal",
         BoardOf({{{0, 4}, F(D, 2)}, {{1, 3}, F(D, 9)}, {{2, 2}, F(D, 11)}}),
         {1, 3},
         {MatchType::COLOR}},
        // A corner's anti-diagonal holds no window.
        {"corner",
         BoardOf({{{0, 0}, F(S, 5)},
                  {{1, 0}, F(H, 5)},
                  {{2, 0}, F(C, 9)},
                  {{0, 1}, F(S, 9)},
                  {{0, 2}, F(C, 5)},
                  {{1, 1}, F(D, 5)},
                  {{2, 2}, F(D, 5)}}),
         {0, 0},
         {MatchType::PAIR, MatchType::PAIR, MatchType::TRAIL}},
        {"empty third slot", BoardOf({{{2, 2}, F(S, 5)}, {{3, 2}, F(H, 5)}}), {2, 2}, {}},
    };
    for (const Case& c : cases) {
        std::vector<MatchType> got;
        for (const MatchData& m : DetectMatch(c.board, c.at)) {
            got.push_back(m.type);
            // A match must run through the slot asked about; one elsewhere on the board is not
            // reported.
            EXPECT_NE(std::find(m.slots.begin(), m.slots.end(), c.at), m.slots.end()) << c.what;
        }
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST(TavloMatch, MiddleOfAFullBoardTestsThreeWindowsPerLine) {
    // Every card a five: each window is a TRAIL, three per line, twelve in all.
    Board b;
    // The suit follows x + y, so it is constant along an anti-diagonal. Those windows hold three
    // fives of one suit and must still be TRAIL, not COLOR.
    for (int y = 0; y < kCols; ++y)
        for (int x = 0; x < kRows; ++x) b.at({x, y}) = F(static_cast<CardType>((x + y) % 4), 5);
    const auto matches = DetectMatch(b, {2, 2});
    EXPECT_EQ(matches.size(), 12u);
    // Twelve matches of 100 sum to 1200, and the sum is multiplied by the count of twelve.
    EXPECT_EQ(GetTotalPoints(matches), 1200 * 12);
    EXPECT_EQ(DetectMatch(b, {0, 0}).size(), 3u);
}

// Two matches give (100 + 40) x 2 = 280, and three give (100 + 40 + 40) x 3 = 540.
TEST(TavloMatch, TotalIsSumTimesCount) {
    MatchData trail, pair;
    trail.points = 100;
    pair.points = 40;
    EXPECT_EQ(GetTotalPoints({}), 0);
    EXPECT_EQ(GetTotalPoints({trail}), 100);
    EXPECT_EQ(GetTotalPoints({trail, pair}), 280);
    EXPECT_EQ(GetTotalPoints({trail, pair, pair}), 540);
}

// The human may use any of the 25 - 2 = 23 empty slots. The bot's list goes card by card, with the
// empty neighbours of each taken row by row, diagonals included.
TEST(TavloBoard, PlayableSlotsForHumanAndBot) {
    const Board b = BoardOf({{{0, 0}, F(S, 2)}, {{2, 0}, F(S, 3)}});
    const auto human = GetPlayableSlotIndexes(b, true);
    EXPECT_EQ(human.size(), 23u);
    EXPECT_EQ(human.front(), (SlotIndex{1, 0}));
    // (1, 0) and (1, 1) touch both cards and are listed twice.
    const std::vector<SlotIndex> bot = GetPlayableSlotIndexes(b, false);
    const std::vector<SlotIndex> expected{{1, 0}, {0, 1}, {1, 1}, {1, 0},
                                          {3, 0}, {1, 1}, {2, 1}, {3, 1}};
    EXPECT_EQ(bot, expected);
}

TEST(TavloBoard, TrialPlacementLeavesTheBoardUnchanged) {
    Board b = BoardOf({{{1, 1}, F(S, 9)}, {{2, 1}, F(H, 9)}, {{1, 2}, F(C, 9)}});
    const Board before = b;
    // The nine completes (1, 1), (2, 1), (3, 1) as a TRAIL. The nine at (1, 2) shares no window
    // with (3, 1) and adds nothing.
    EXPECT_EQ(TrialPoints(b, {3, 1}, F(D, 9)), 100);
    EXPECT_EQ(b, before);
    EXPECT_EQ(TrialPoints(b, {4, 4}, F(D, 2)), 0);
    EXPECT_EQ(b, before);
}

// The scripted opening board and hand: the ace of clubs beside the two centre aces is a TRAIL.
TEST(TavloBot, BestPlacementOnTheScriptedOpening) {
    Board b;
    b.at(CenterSlot(0)) = F(S, 14);
    b.at(CenterSlot(1)) = F(H, 14);
    b.at(CenterSlot(2)) = F(S, 13);
    EXPECT_EQ(CenterSlot(0), (SlotIndex{2, 3}));
    EXPECT_EQ(CenterSlot(1), (SlotIndex{3, 3}));
    EXPECT_EQ(CenterSlot(2), (SlotIndex{2, 2}));
    const std::vector<Face> hand{F(C, 14), F(D, 14), F(S, 12), F(H, 12)};
    // Either black or red ace from the hand makes the same TRAIL at (1, 3) or (4, 3), so the tie
    // must go to the earlier card and slot. The queen of spades, which would complete
    // queen-king-ace in column 2, must not beat it.
    const auto best = BestPlacement(b, hand);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->cardIndex, 0);
    EXPECT_EQ(best->slot, (SlotIndex{1, 3}));
    EXPECT_EQ(best->points, 100);
}

// A roll of 50 takes the best placement and 49 the random one, which fixes the boundary.
TEST(TavloBot, RollChoosesBestOrRandom) {
    const Board b = BoardOf({{{2, 2}, F(S, 2)}, {{3, 2}, F(H, 7)}});
    const std::vector<Face> hand{F(C, 4), F(D, 7)};
    // Nothing pairs with the two but the seven does: the best is the seven beside the seven.
    const auto best = BotPlacement(b, hand, 50, 0, 0);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->cardIndex, 1);
    EXPECT_GT(best->points, 0);
    const auto random = BotPlacement(b, hand, 49, 3, 0);
    ASSERT_TRUE(random);
    EXPECT_EQ(random->cardIndex, 0);
    // Around (2, 2) the candidates begin (1, 1), (2, 1), (3, 1), (1, 2), so index 3 is (1, 2).
    EXPECT_EQ(random->slot, GetPlayableSlotIndexes(b, false)[3]);
    EXPECT_EQ(random->points, kRandomPoints);
    // Nothing scores anywhere: the first card in the first candidate.
    const Board lone = BoardOf({{{4, 4}, F(S, 2)}});
    // A best placement is returned even when it scores nothing, so the bot can still move.
    const auto first = BestPlacement(lone, {F(H, 9), F(C, 11)});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->cardIndex, 0);
    EXPECT_EQ(first->slot, (SlotIndex{3, 3}));
    EXPECT_FALSE(BestPlacement(Board{}, hand)) << "no card on the board, no candidate";
}

TEST(TavloDeck, FirstGamePicksTheScriptedCards) {
    // The deck sorted highest first, suits in order among equals.
    std::vector<Face> sorted;
    for (int v = 14; v >= 2; --v)
        for (int s = 0; s < 4; ++s) sorted.push_back(F(static_cast<CardType>(s), v));
    // The pick holds positions in the sorted deck, not faces, so it relies on this exact order.
    const FirstGamePick pick = PickFirstGameCards(sorted);
    auto faces = [&](const std::vector<int>& at) {
        std::vector<Face> out;
        for (int i : at) out.push_back(sorted[static_cast<std::size_t>(i)]);
        return out;
    };
    EXPECT_EQ(faces(pick.center), (std::vector<Face>{F(S, 14), F(H, 14), F(S, 13)}));
    EXPECT_EQ(faces(pick.client), (std::vector<Face>{F(C, 14), F(D, 14), F(S, 12), F(H, 12)}));
    // Eleven rounds of two placements and the three centre cards fill the 25 slots exactly.
    EXPECT_EQ(kMaxRoundCount, 11);
    // A draw goes to seat 0.
    EXPECT_EQ(Winner(10, 10), 0);
    EXPECT_EQ(Winner(9, 10), 1);
}

}  // namespace
