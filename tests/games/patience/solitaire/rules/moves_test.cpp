// Placing rules, the deal, the stock's turning, scoring and undo on small boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <tuple>

#include "tests/games/patience/solitaire/rules/board_fixture.h"

namespace solitaire_testing {
namespace {

TEST(SolitaireCard, TheKitsAceIsOneAndTheSuitGivesTheColour) {
    EXPECT_EQ(SolitaireCard(CardType::Heart, 14).value(), 1);
    EXPECT_EQ(SolitaireCard(CardType::Heart, 14).ToString(), "Heart 1");
    EXPECT_EQ(SolitaireCard(CardType::Club, 13).value(), 13);
    EXPECT_TRUE(SolitaireCard(CardType::Diamond, 3).IsRedSuit());
    EXPECT_FALSE(SolitaireCard(CardType::Spade, 3).IsRedSuit());
    for (int id = 0; id < kCardCount; ++id) EXPECT_EQ(SolitaireCard(id).id(), id);
}

struct PlaceCase {
    const char* name;
    std::vector<std::string> pile;  // empty: an empty pile
    const char* card;
    bool accepted;
};

TEST(PileAccepts, DownInAlternatingColoursAndOnlyAKingOnAnEmptyPile) {
    const PlaceCase cases[] = {
        {"king on empty", {}, "SK", true},          {"queen on empty", {}, "HQ", false},
        {"red 9 on black 10", {"C10"}, "H9", true}, {"red 9 on red 10", {"D10"}, "H9", false},
        {"red 9 on black 9", {"S9"}, "H9", false},  {"black 9 on red 10", {"H10"}, "S9", true},
        {"two lower", {"H10"}, "S8", false},        {"on a face-down card", {"#H10"}, "S9", false},
    };
    for (const PlaceCase& c : cases) {
        Board b;
        b.piles[2] = P(c.pile);
        EXPECT_EQ(PileAccepts(b, 2, C(c.card)), c.accepted) << c.name;
    }
}

TEST(FoundationAccepts, UpBySuitFromTheAce) {
    Board b;
    EXPECT_TRUE(FoundationAccepts(b, 0, C("DA")));
    EXPECT_FALSE(FoundationAccepts(b, 0, C("D2")));
    b.foundations[1] = Up(CardType::Heart, 5);
    EXPECT_TRUE(FoundationAccepts(b, 1, C("H6")));
    EXPECT_FALSE(FoundationAccepts(b, 1, C("D6")));
    EXPECT_FALSE(FoundationAccepts(b, 1, C("H7")));
    EXPECT_FALSE(FoundationAccepts(b, 1, C("HA")));
    // The first foundation that takes the card; the ace the first empty one.
    EXPECT_EQ(FirstFoundationFor(b, C("H6")), 1);
    EXPECT_EQ(FirstFoundationFor(b, C("SA")), 0);
}

TEST(Deal, SevenPilesLastFaceUpAndTwentyFourInTheStock) {
    const std::vector<int> order = ShuffledDeck(7);
    const Board b = Deal(order);
    EXPECT_TRUE(EveryCardOnce(b));
    std::size_t next = 0;
    for (int p = 0; p < kPileCount; ++p) {
        ASSERT_EQ(b.piles[p].size(), static_cast<std::size_t>(p + 1));
        for (int j = 0; j <= p; ++j) {
            EXPECT_EQ(b.piles[p][j].card, order[next++]);
            EXPECT_EQ(b.piles[p][j].faceUp, j == p);
        }
    }
    EXPECT_EQ(b.stock, std::vector<int>(order.begin() + 28, order.end()));
    EXPECT_EQ(b.wasteCount, 0);
    EXPECT_EQ(ShuffledDeck(7), order);
    EXPECT_NE(ShuffledDeck(8), order);
}

TEST(StockTap, TurnsOneAtATimeThenTurnsTheWasteBackInOrder) {
    Board b;
    b.stock = Cards({"S2", "H3", "C4"});
    const Move tap{Move::Kind::StockTap};
    std::vector<MoveData> history;
    for (int n = 1; n <= 3; ++n) {
        history.push_back(*Apply(b, tap));
        EXPECT_EQ(b.wasteCount, n);
    }
    EXPECT_EQ(b.WasteTop(), C("C4"));
    history.push_back(*Apply(b, tap));  // turn-back
    EXPECT_EQ(b.wasteCount, 0);
    EXPECT_EQ(b.stock, Cards({"S2", "H3", "C4"}));
    Apply(b, tap);
    EXPECT_EQ(b.WasteTop(), C("S2"));
    EXPECT_EQ(b.score, 0);
    // Undo of the turn-back brings the whole waste back; of a turn, the last card alone.
    Undo(b, history[3]);
    Undo(b, history[3]);
    EXPECT_EQ(b.wasteCount, 3);
    Undo(b, history[2]);
    EXPECT_EQ(b.WasteTop(), C("H3"));
    // A tap with no stock and no waste is still a move.
    Board empty;
    const auto d = Apply(empty, tap);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->cards.empty());
    EXPECT_EQ(empty.wasteCount, 0);
}

std::size_t Count(const Board& b) {
    std::size_t n = b.stock.size();
    for (const auto& p : b.piles) n += p.size();
    for (const auto& f : b.foundations) n += f.size();
    return n;
}

struct ScoreCase {
    const char* name;
    Move move;
    int points;
    CardHolder prev;
};

TEST(Apply, ScoresAndRecordsEachKindOfMove) {
    // Pile 0: a face-down card under the red ace; pile 1 a black 8; the waste's top a red 7,
    // the 2 of hearts under it.
    Board start;
    start.piles[0] = P({"#S5", "HA"});
    start.piles[1] = P({"C8"});
    start.piles[2] = P({"#D9", "S6", "H5"});
    start.piles[3] = P({"H7"});
    start.stock = Cards({"H2", "D7", "SQ"});
    start.wasteCount = 2;
    const ScoreCase cases[] = {
        {"waste to pile", {Move::Kind::ToPile, -1, 0, 1}, 5, CardHolder::DRAW_PILE},
        {"pile to foundation", {Move::Kind::ToFoundation, 0, 1, 0}, 10, CardHolder::STACK},
        {"pile run to pile", {Move::Kind::ToPile, 2, 1, 3}, 0, CardHolder::STACK},
    };
    for (const ScoreCase& c : cases) {
        Board b = start;
        b.score = 40;
        const auto d = Apply(b, c.move);
        ASSERT_TRUE(d) << c.name;
        EXPECT_EQ(b.score, 40 + c.points) << c.name;
        EXPECT_EQ(d->prevCardHolder, c.prev) << c.name;
        EXPECT_EQ(d->prevScoreCount, 40) << c.name;
        EXPECT_EQ(Count(b), Count(start)) << c.name;
        Undo(b, *d);
        Board expected = start;
        expected.score = 40;
        EXPECT_EQ(b, expected) << c.name << ": undo restores the board exactly";
    }
    // A waste card straight to a foundation: 15.
    Board b = start;
    Apply(b, {Move::Kind::ToFoundation, 0, 1, 0});
    b.wasteCount = 1;  // the 2 of hearts on top
    const auto d = Apply(b, {Move::Kind::ToFoundation, -1, 0, 0});
    ASSERT_TRUE(d);
    EXPECT_EQ(b.score, 25);
    EXPECT_EQ(d->prevCardHolderIndex, 0);
    Undo(b, *d);
    EXPECT_EQ(b.WasteTop(), C("H2"));
    EXPECT_EQ(b.stock, start.stock);
}

TEST(Apply, TurnsUpTheCardLeftAndUndoTurnsItDownAgain) {
    Board b;
    b.piles[0] = P({"#H4", "#S3", "SK", "HQ"});
    const Board before = b;
    const auto d = Apply(b, {Move::Kind::ToPile, 0, 2, 1});
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->wasStackLastCardHidden);
    EXPECT_EQ(b.piles[1], P({"SK", "HQ"}));
    EXPECT_EQ(b.piles[0], P({"#H4", "S3"}));
    Undo(b, *d);
    EXPECT_EQ(b, before);
}

TEST(Apply, RefusesWhatTheRulesDoNot) {
    Board b;
    b.piles[0] = P({"#H4", "S3", "HQ"});
    b.piles[1] = P({"D4"});
    const Board before = b;
    const Move refused[] = {
        {Move::Kind::ToPile, 0, 0, 1},        // a face-down card
        {Move::Kind::ToFoundation, 0, 1, 0},  // not the pile's last card
        {Move::Kind::ToPile, 0, 2, 0},        // its own pile
        {Move::Kind::ToPile, -1, 0, 1},       // an empty waste
        {Move::Kind::ToPile, 0, 5, 1},        // no such card
    };
    for (const Move& m : refused) {
        EXPECT_FALSE(Apply(b, m)) << ToString(m);
        EXPECT_EQ(b, before);
    }
}

// The ace of hearts ends pile 0 on a face-down card; the black 6 with the red 5 on it and the
// red 7 each fit on another pile; the waste's top is the red 7 of diamonds.
Board PlayableBoard() {
    Board b;
    b.piles[0] = P({"#S5", "HA"});
    b.piles[1] = P({"C8"});
    b.piles[2] = P({"#D9", "S6", "H5"});
    b.piles[3] = P({"H7"});
    b.stock = Cards({"H2", "D7", "SQ"});
    b.wasteCount = 2;
    return b;
}

TEST(LegalCardMoves, EveryMoveTheRulesAllowOnce) {
    const Board b = PlayableBoard();
    const std::vector<Move> expected = {
        {Move::Kind::ToFoundation, 0, 1, 0}, {Move::Kind::ToFoundation, 0, 1, 1},
        {Move::Kind::ToFoundation, 0, 1, 2}, {Move::Kind::ToFoundation, 0, 1, 3},
        {Move::Kind::ToPile, 2, 1, 3},       {Move::Kind::ToPile, 3, 0, 1},
        {Move::Kind::ToPile, -1, 0, 1},
    };
    EXPECT_EQ(LegalCardMoves(b), expected);
    // On dealt boards as on this one, the list holds exactly the moves IsLegal allows.
    for (const Board& board : {b, Deal(ShuffledDeck(1)), Deal(ShuffledDeck(2))}) {
        std::vector<Move> legal;
        for (int from = 0; from <= kPileCount; ++from) {
            const int pile = from == kPileCount ? -1 : from;
            const int depths = pile < 0 ? 1 : static_cast<int>(board.piles[pile].size());
            for (int depth = 0; depth < depths; ++depth) {
                for (int f = 0; f < kFoundationCount; ++f) {
                    const Move m{Move::Kind::ToFoundation, pile, depth, f};
                    if (IsLegal(board, m)) legal.push_back(m);
                }
                for (int q = 0; q < kPileCount; ++q) {
                    const Move m{Move::Kind::ToPile, pile, depth, q};
                    if (IsLegal(board, m)) legal.push_back(m);
                }
            }
        }
        std::vector<Move> listed = LegalCardMoves(board);
        auto order = [](const Move& x, const Move& y) {
            return std::tie(x.fromPile, x.depth, x.kind, x.to) <
                   std::tie(y.fromPile, y.depth, y.kind, y.to);
        };
        std::sort(listed.begin(), listed.end(), order);
        std::sort(legal.begin(), legal.end(), order);
        EXPECT_EQ(listed, legal);
    }
}

TEST(TapMove, AFoundationForASingleCardElseTheFirstOtherPile) {
    const Board b = PlayableBoard();
    struct Case {
        const char* card;
        std::optional<Move> move;
    };
    const Case cases[] = {
        {"HA", Move{Move::Kind::ToFoundation, 0, 1, 0}},  // a pile's last card, home first
        {"S6", Move{Move::Kind::ToPile, 2, 1, 3}},        // with the card above it
        {"H5", std::nullopt},                             // no black 6 elsewhere
        {"H7", Move{Move::Kind::ToPile, 3, 0, 1}},
        {"D7", Move{Move::Kind::ToPile, -1, 0, 1}},  // the waste's top
        {"H2", std::nullopt},                        // in the waste under the top
        {"SQ", std::nullopt},                        // in the stock
        {"S5", std::nullopt},                        // face down
    };
    for (const Case& c : cases) EXPECT_EQ(TapMove(b, C(c.card)), c.move) << c.card;
}

TEST(ClockText, HoursCountOnPastADay) {
    EXPECT_EQ(ClockText(1), "00:00:01");
    EXPECT_EQ(ClockText(3600), "01:00:00");
    EXPECT_EQ(ClockText(86400), "24:00:00");
    EXPECT_EQ(ClockText(90061), "25:01:01");
}

TEST(AutoComplete, OnlyWithNoFaceDownPileCardAndInValueOrder) {
    Board b;
    b.piles[0] = P({"SK", "HQ"});
    b.piles[1] = P({"#C2", "DA"});
    EXPECT_FALSE(CanAutoComplete(b));
    b.piles[1] = P({"C2", "DA"});
    b.stock = Cards({"SA", "H2"});  // stock cards do not count
    EXPECT_TRUE(CanAutoComplete(b));
    EXPECT_EQ(AutoCompleteOrder(b), Cards({"DA", "SA", "C2", "H2", "HQ", "SK"}));
}

}  // namespace
}  // namespace solitaire_testing
