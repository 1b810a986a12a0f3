// The hint's search and the verdict that no move is left, on fixed boards.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "games/patience/solitaire/rules/bot.h"
#include "tests/games/patience/solitaire/rules/board_fixture.h"

namespace solitaire_testing {
namespace {

// Each call builds its own generator from the seed, so a test gets the same hint however many
// hints were asked before it.
FoundMove Hint(const Board& b, std::uint64_t seed = 1) {
    HintRng rng(seed);
    return GetOptimalCardMove(b, rng);
}

// The queen could go on the king and the 9 on the 10, yet the ace must win under each of the five
// seeds, so chance has no say between a foundation and a pile. Index 0 is the first of four empty
// foundations.
TEST(Hint, AFoundationMoveFromAPilesEndWinsOverPileMoves) {
    Board b;
    b.piles[0] = P({"SK"});
    b.piles[1] = P({"HQ"});
    b.piles[2] = P({"C10"});
    b.piles[3] = P({"H9"});
    b.piles[4] = P({"#S2", "DA"});
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        const FoundMove f = Hint(b, seed);
        EXPECT_EQ(f.card, C("DA"));
        EXPECT_EQ(f.kind, CardHolder::SLOT);
        EXPECT_EQ(f.index, 0);
    }
}

// The waste is the front of the stock, its last turned card on top: with wasteCount 2 that is the
// ace, so fromStock stays false. Foundation 0 is taken by spades, which leaves 1.
TEST(Hint, TheWastesAceGoesToTheFirstEmptyFoundation) {
    Board b;
    b.foundations[0] = Up(CardType::Spade, 2);
    b.piles[0] = P({"D5"});
    b.stock = Cards({"C9", "HA", "S7"});
    b.wasteCount = 2;
    const FoundMove f = Hint(b);
    EXPECT_EQ(f.card, C("HA"));
    EXPECT_EQ(f.kind, CardHolder::SLOT);
    EXPECT_EQ(f.index, 1);
    EXPECT_FALSE(f.fromStock);
}

// The waste's top, the 9 of clubs, fits nowhere, and the black 4 that fits on the red 5 is still
// unturned. fromStock tells the caller that the stock has to be tapped before the card can be
// played.
TEST(Hint, WithOnlyAStockCardAbleToMoveThePointIsTheStock) {
    Board b;
    b.piles[0] = P({"D5"});
    b.stock = Cards({"C9", "S4", "H8"});
    b.wasteCount = 1;
    const FoundMove f = Hint(b);
    EXPECT_EQ(f.card, C("S4"));
    EXPECT_TRUE(f.fromStock);
    EXPECT_TRUE(IsThereAnyCardMove(b));
}

// Depth counts from 0 at the pile's bottom, so the run starts at 1, and the card named is the
// run's first, not the 7 at its end. Moving it turns up the 3.
TEST(Hint, ARunOnAFaceDownCardCountsAndIsShownWhole) {
    Board b;
    b.piles[0] = P({"#C3", "H8", "S7"});
    b.piles[1] = P({"C9"});
    const FoundMove f = Hint(b);
    EXPECT_EQ(f.card, C("H8"));
    EXPECT_EQ(f.move, (Move{Move::Kind::ToPile, 0, 1, 1}));
    EXPECT_TRUE(IsThereAnyCardMove(b));
}

// The rules would accept this king on any empty pile, but the board would only be the same one
// with its piles renumbered, so both the hint and the verdict leave it out.
TEST(Hint, AKingAtAPilesBottomIsNeverSentToAnEmptyPile) {
    Board b;
    b.piles[1] = P({"SK"});
    EXPECT_TRUE(Hint(b).IsNone());
    EXPECT_FALSE(IsThereAnyCardMove(b));
}

// Piles not listed stay empty and so can take a king; a test that needs no free place passes the
// board through Full.
Board With(std::vector<std::vector<std::string>> piles, std::vector<std::string> stock = {},
           int waste = 0) {
    Board b;
    for (std::size_t p = 0; p < piles.size(); ++p) b.piles[p] = P(piles[p]);
    b.stock = Cards(stock);
    b.wasteCount = waste;
    return b;
}

Board WithFoundation(Board b, CardType suit, int top) {
    b.foundations[0] = Up(suit, top);
    return b;
}

// Every empty pile given a card on a face-down one that can move nowhere, so no place is free.
Board Full(Board b) {
    // The threes would need a 4 of the other colour and the 8 of hearts a black 9, so a case using
    // Full must not offer those cards. Five entries are enough for a board with at least two piles
    // laid.
    const std::vector<std::vector<std::string>> inert = {
        {"#HJ", "D3"}, {"#SJ", "H3"}, {"#CJ", "C3"}, {"#DJ", "S3"}, {"#H10", "H8"}};
    std::size_t next = 0;
    for (auto& pile : b.piles) {
        if (pile.empty() && next < inert.size()) pile = P(inert[next++]);
    }
    return b;
}

// A face-down card turned up, a card put on a foundation, or a stock card played.
bool MadeProgress(const Board& before, const Board& after) {
    auto faceDown = [](const Board& b) {
        int n = 0;
        for (const auto& p : b.piles) {
            for (const PileCard& c : p) n += c.faceUp ? 0 : 1;
        }
        return n;
    };
    auto home = [](const Board& b) {
        std::size_t n = 0;
        for (const auto& f : b.foundations) n += f.size();
        return n;
    };
    // Stock taps don't count, since they change wasteCount and leave the turned cards in the
    // stock; it shrinks only when a card is played from it.
    return faceDown(after) < faceDown(before) || home(after) > home(before) ||
           after.stock.size() < before.stock.size();
}

struct ChainCase {
    const char* name;
    Board board;
    std::optional<Move> hint;  // the move hinted; none: the deal is dead
};

// A run moved onto the equal card of another pile, or a pile moved whole onto another, changes
// nothing lasting: it counts, and is hinted, only where progress follows it. After it the hint
// shows that progress, never the way back.
TEST(Verdict, AMoveBetweenTwoEqualCardsCountsOnlyWhereItLeadsToProgress) {
    // In the first case the 7 of hearts goes from the 8 of spades to the 8 of clubs, and the bared
    // 8 of spades then fits on spades built to 7. The third case is the second with hearts built
    // only to 3, so the bared 5 stays stuck and the same move is worthless.
    const ChainCase cases[] = {
        {"the other 8 it uncovers goes to the foundation",
         WithFoundation(With({{"S8", "H7"}, {"C8"}}), CardType::Spade, 7),
         Move{Move::Kind::ToPile, 0, 1, 1}},
        {"the 5 of hearts it uncovers goes to the foundation",
         WithFoundation(With({{"#C2", "H5", "S4"}, {"D5"}}), CardType::Heart, 4),
         Move{Move::Kind::ToPile, 0, 2, 1}},
        {"the 5 of hearts it uncovers cannot go anywhere",
         WithFoundation(With({{"#C2", "H5", "S4"}, {"D5"}}), CardType::Heart, 3), std::nullopt},
        {"a pile moved whole frees a place for a king on a face-down card",
         Full(With({{"H5"}, {"#C2", "S6"}, {"#D2", "SK"}})), Move{Move::Kind::ToPile, 0, 0, 1}},
        {"a pile moved whole frees a place for the stock's king",
         Full(With({{"H5"}, {"#C2", "S6"}}, {"D9", "SK"})), Move{Move::Kind::ToPile, 0, 0, 1}},
        {"a pile moved whole frees a place no king can take",
         Full(With({{"H5"}, {"#C2", "S6"}, {"SK"}}, {"D9"})), std::nullopt},
    };
    for (const ChainCase& c : cases) {
        EXPECT_EQ(IsThereAnyCardMove(c.board), c.hint.has_value()) << c.name;
        const FoundMove f = Hint(c.board);
        if (!c.hint) {
            EXPECT_TRUE(f.IsNone()) << c.name;
            continue;
        }
        EXPECT_EQ(f.move, *c.hint) << c.name;
        // The hint must be the very step this search gives; once it is made the search has to come
        // back empty, because a direct move now makes the progress.
        EXPECT_EQ(StepTowardsProgress(c.board), c.hint) << c.name;
        Board after = c.board;
        ASSERT_TRUE(Apply(after, f.move)) << c.name;
        EXPECT_FALSE(StepTowardsProgress(after)) << c.name << ": progress is one move away";
        const FoundMove next = Hint(after);
        ASSERT_FALSE(next.IsNone()) << c.name;
        // The stock's king is still unturned here, so its move can't be applied yet; playing it
        // would shrink the stock, which is progress in itself.
        if (next.fromStock) continue;
        Board done = after;
        ASSERT_TRUE(Apply(done, next.move)) << c.name;
        EXPECT_TRUE(MadeProgress(after, done)) << c.name << ": " << ToString(next.move);
    }
}

struct VerdictCase {
    const char* name;
    Board board;
    bool anyMove;
};

TEST(Verdict, CountsEveryMoveThatMakesProgress) {
    // The rows come in near pairs: a king on a face-down card may take an empty pile, while the 5
    // of hearts may legally go on the 6 of spades but gains nothing.
    const VerdictCase cases[] = {
        {"nothing anywhere", With({{"#S2", "H9"}, {"D9"}}, {"C5"}, 1), false},
        {"a pile's end to a foundation", With({{"#S2", "HA"}}), true},
        {"an ace deep in the stock", With({{"H9"}}, {"C5", "D4", "SA"}, 1), true},
        {"a stock card onto a pile", With({{"H9"}}, {"C8"}), true},
        {"the waste's top onto a pile", With({{"H9"}}, {"C8"}, 1), true},
        {"a king from a pile's middle to an empty pile", With({{"#D2", "SK"}, {}}), true},
        {"a face-down card that would fit does not move", With({{"#S8"}, {"H9"}}), false},
        {"a pile moved whole with no king to take its place", With({{"H5"}, {"#C2", "S6"}}), false},
    };
    for (const VerdictCase& c : cases) {
        EXPECT_EQ(IsThereAnyCardMove(c.board), c.anyMove) << c.name;
        // The hint finds a move exactly when the verdict does.
        EXPECT_EQ(!Hint(c.board).IsNone(), c.anyMove) << c.name;
    }
}

TEST(Bot, PlaysEveryDealToAnEndWithLegalMovesAndEveryCardThere) {
    int won = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Board b = Deal(ShuffledDeck(seed));
        int taps = 0;
        for (int step = 0; step < 2000; ++step) {
            // taps counts the stock taps in a row since the last card move, and the policy gets it
            // along with whether the deal can already be completed.
            const BotChoice c = ChooseBotMove(b, taps, CanAutoComplete(b));
            if (c.kind != BotChoice::Kind::Play) {
                if (c.kind == BotChoice::Kind::AutoComplete) {
                    // The order runs by value, so a suit's 2 finds its ace already home. Cards are
                    // only added to the foundations and not taken from the piles or stock, so
                    // afterwards the board serves just for the check that all are full.
                    for (int card : AutoCompleteOrder(b)) {
                        b.foundations[FirstFoundationFor(b, card)].push_back(card);
                    }
                    won += AllFoundationsFull(b) ? 1 : 0;
                }
                break;
            }
            ASSERT_TRUE(IsLegal(b, c.move)) << ToString(c.move);
            Board before = b;
            const auto d = Apply(b, c.move);
            ASSERT_TRUE(d);
            ASSERT_TRUE(EveryCardOnce(b));
            // Undo runs on a copy, so each move is checked both ways while the game itself goes on
            // from the board after it.
            Board undone = b;
            Undo(undone, *d);
            ASSERT_EQ(undone, before) << "seed " << seed << " " << ToString(c.move);
            taps = c.move.kind == Move::Kind::StockTap ? taps + 1 : 0;
        }
    }
    // A win is counted only through auto-complete, so this also shows that the branch was reached
    // in at least one of the 40 deals.
    EXPECT_GT(won, 0);
}

}  // namespace
}  // namespace solitaire_testing
