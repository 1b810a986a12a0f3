// The hint's search and the verdict that no move is left, on fixed boards.
#include <gtest/gtest.h>

#include "games/patience/solitaire/rules/bot.h"
#include "tests/games/patience/solitaire/rules/board_fixture.h"

namespace solitaire_testing {
namespace {

FoundMove Hint(const Board& b, std::uint64_t seed = 1) {
    HintRng rng(seed);
    return GetOptimalCardMove(b, rng);
}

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

TEST(Hint, ARunOnAFaceDownCardCountsAndIsShownWhole) {
    Board b;
    b.piles[0] = P({"#C3", "H8", "S7"});
    b.piles[1] = P({"C9"});
    const FoundMove f = Hint(b);
    EXPECT_EQ(f.card, C("H8"));
    EXPECT_EQ(f.move, (Move{Move::Kind::ToPile, 0, 1, 1}));
    EXPECT_TRUE(IsThereAnyCardMove(b));
}

TEST(Hint, AKingAtAPilesBottomIsNeverSentToAnEmptyPile) {
    Board b;
    b.piles[1] = P({"SK"});
    EXPECT_TRUE(Hint(b).IsNone());
    EXPECT_FALSE(IsThereAnyCardMove(b));
}

// A run on a face-up card of the target's value only trades places; the hint prefers anything
// else, but the verdict counts it: the move uncovers the other 8, which the foundation takes.
TEST(Verdict, AMoveBetweenTwoEqualCardsStillCountsAsAMove) {
    Board b;
    b.foundations[0] = Up(CardType::Spade, 7);
    b.piles[0] = P({"S8", "H7"});
    b.piles[1] = P({"C8"});
    EXPECT_TRUE(IsThereAnyCardMove(b));
    const FoundMove f = Hint(b);
    EXPECT_EQ(f.move, (Move{Move::Kind::ToPile, 0, 1, 1}));
    Apply(b, f.move);
    EXPECT_EQ(Hint(b).card, C("S8"));
}

struct VerdictCase {
    const char* name;
    Board board;
    bool anyMove;
};

Board With(std::vector<std::vector<std::string>> piles, std::vector<std::string> stock = {},
           int waste = 0) {
    Board b;
    for (std::size_t p = 0; p < piles.size(); ++p) b.piles[p] = P(piles[p]);
    b.stock = Cards(stock);
    b.wasteCount = waste;
    return b;
}

TEST(Verdict, CountsEveryMoveThatChangesThePosition) {
    const VerdictCase cases[] = {
        {"nothing anywhere", With({{"#S2", "H9"}, {"D9"}}, {"C5"}, 1), false},
        {"a pile's end to a foundation", With({{"#S2", "HA"}}), true},
        {"an ace deep in the stock", With({{"H9"}}, {"C5", "D4", "SA"}, 1), true},
        {"a stock card onto a pile", With({{"H9"}}, {"C8"}), true},
        {"the waste's top onto a pile", With({{"H9"}}, {"C8"}, 1), true},
        {"a king from a pile's middle to an empty pile", With({{"#D2", "SK"}, {}}), true},
        {"a face-down card that would fit does not move", With({{"#S8"}, {"H9"}}), false},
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
            const BotChoice c = ChooseBotMove(b, taps, CanAutoComplete(b));
            if (c.kind != BotChoice::Kind::Play) {
                if (c.kind == BotChoice::Kind::AutoComplete) {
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
            Board undone = b;
            Undo(undone, *d);
            ASSERT_EQ(undone, before) << "seed " << seed << " " << ToString(c.move);
            taps = c.move.kind == Move::Kind::StockTap ? taps + 1 : 0;
        }
    }
    EXPECT_GT(won, 0);
}

}  // namespace
}  // namespace solitaire_testing
