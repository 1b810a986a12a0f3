/*
 * Checks the card helpers that the other rules build on: points and rank, the winner of a trick,
 * searches for high and low cards, sorting and chance draws. Rank goes by points first and by face
 * value when points are equal, which is why a nine beats an ace and a king beats a queen. Searches
 * return a position in the list they are given, while the trick winner is returned as a seat.
 * Helpers that need chance take a random source, and a scripted one fixes its draws here.
 */
#include "games/trick/twenty_nine/rules/twenty_nine_utility.h"

#include <gtest/gtest.h>

#include "games/trick/twenty_nine/rules/deck.h"
#include "tests/games/trick/twenty_nine/rules/fixtures.h"

namespace TwentyNine {
namespace {

using namespace TwentyNineUtility;
using Fixture::C;
using Fixture::Cards;
using Fixture::Trump;

TEST(TwentyNineCardTest, PointsRankAndNames) {
    // Face values run from 7 to 14, with 11 for the jack and 14 for the ace. A jack gives 3
    // points, a nine 2, an ace and a ten 1 each.
    const std::vector<std::pair<int, int>> points{{7, 0},  {8, 0},  {9, 2},  {10, 1},
                                                  {11, 3}, {12, 0}, {13, 0}, {14, 1}};
    for (auto [value, point] : points) EXPECT_EQ(GetCardPoint(value), point) << value;
    // One suit is worth 3 + 2 + 1 + 1 = 7 points, and four suits make 28. Other rules count on
    // this total.
    EXPECT_EQ(GetPoints(BuildDeck()), 28);

    // Every card of a suit, in the rank order from the highest.
    for (size_t i = 0; i + 1 < kCardSequenceInVal.size(); ++i) {
        // Neighbours are compared, so one pair out of order is enough to fail and the message
        // names its higher card.
        EXPECT_TRUE(IsHigherInRank(TwentyNineCard(kCardSequenceInVal[i], TNCardType::HEART),
                                   TwentyNineCard(kCardSequenceInVal[i + 1], TNCardType::HEART)))
            << kCardSequenceInVal[i];
    }
    EXPECT_EQ(C("JS").ToString(), "SPADE Spade 11");
    EXPECT_EQ(static_cast<int>(C("9D").CardType), static_cast<int>(Commons::CardType::Diamond));
}

// Cards are listed in the order played, each with its seat. The first one sets the led suit, and
// the winner is a seat and not a position in the list.
struct TrickCase {
    const char* name;
    std::vector<std::pair<int, TwentyNineCard>> cards;
    TNCardType trump;
    int winner;
};

TEST(TrickWinnerTest, LedSuitTrumpsSeventhAndNoTrump) {
    // Plain cards and those made with Trump differ on purpose: a card of the trump suit wins over
    // the led suit only if it was played as trump. Hence JS loses to QH before the reveal, while a
    // revealed 7S beats JH. In the case where spades are led, seat 0 wins from the third position.
    const std::vector<TrickCase> cases{
        {"highest of the led suit",
         {{0, C("TH")}, {1, C("9H")}, {2, C("AS")}, {3, C("KH")}},
         TNCardType::SPADE,
         1},
        {"revealed trump beats the led jack",
         {{0, C("JH")}, {1, Trump("7S")}, {2, C("9H")}, {3, C("8H")}},
         TNCardType::SPADE,
         1},
        {"a higher revealed trump wins instead",
         {{0, C("JH")}, {1, Trump("7S")}, {2, Trump("9S")}, {3, C("8H")}},
         TNCardType::SPADE,
         2},
        {"trump suit before the reveal never wins",
         {{0, C("7H")}, {1, C("JS")}, {2, C("8H")}, {3, C("QH")}},
         TNCardType::SPADE,
         3},
        {"trump led competes by rank",
         {{2, C("AS")}, {3, Trump("9S")}, {0, Trump("JS")}},
         TNCardType::SPADE,
         0},
        {"no trump: another suit never wins",
         {{1, C("8D")}, {2, C("JC")}, {3, C("7D")}, {0, C("QC")}},
         TNCardType::JOKER,
         1},
        {"seventh-card trump in play is its card's suit",
         {{0, C("AD")}, {1, Trump("7C")}, {2, C("TD")}, {3, C("JD")}},
         TNCardType::CLUB,
         1},
        {"seventh-card choice not yet dealt: nothing is trump",
         {{0, C("AD")}, {1, Trump("7C")}, {2, C("TD")}, {3, C("KD")}},
         TNCardType::SEVENTH,
         0},
        {"ace beats ten on value", {{0, C("TC")}, {1, C("AC")}}, TNCardType::NONE, 1},
        {"king beats queen, eight beats seven",
         {{3, C("QD")}, {0, C("KD")}, {1, C("7D")}, {2, C("8D")}},
         TNCardType::HEART,
         0},
    };
    for (const TrickCase& c : cases) {
        HandData trick(c.cards, -1);
        EXPECT_EQ(GetMaxCardHolderIndexWRtoTrump(trick, c.trump), c.winner) << c.name;
    }
}

TEST(TrickWinnerTest, ReadsTheTrickWithoutChangingIt) {
    TwentyNineCard none;
    none.TnCardType = TNCardType::NONE;
    HandData trick({{0, none}, {1, C("9H")}, {2, C("JH")}}, -1);
    // A copy from before the call shows whether the search dropped the blank card that stands
    // first.
    const HandData before = trick;
    // The card of suit NONE neither wins nor keeps the hearts after it from competing, where JH
    // beats 9H.
    EXPECT_EQ(GetMaxCardHolderIndexWRtoTrump(trick, TNCardType::SPADE), 2);
    ASSERT_EQ(trick.playedCards.size(), before.playedCards.size());
    EXPECT_EQ(trick.playedCards.front().first, 0);
    // 3 for the jack, 2 for the nine and 1 for the ace.
    EXPECT_EQ(GetTotalPoints(HandData({{0, C("JH")}, {1, C("9H")}, {2, C("AH")}}, -1)), 6);
    // A trick without cards has no winner, and -1 is not a seat.
    EXPECT_EQ(GetMaxCardHolderIndexWRtoTrump(HandData{}, TNCardType::SPADE), -1);
}

TEST(TwentyNineUtilityTest, HighestLowestAndLookups) {
    // An empty hand gives 0, the same as a first card would, so a caller has to check for an empty
    // list itself. The lookups further down use kNotFound instead.
    EXPECT_EQ(GetMaxCardIndex({}, TNCardType::NONE), 0);
    const CardList hand = Cards({"7H", "JD", "AH", "9S", "TD"});
    EXPECT_EQ(GetMaxCardIndex(hand, TNCardType::NONE), 1);
    // A trump-suit card does not take the lead on points alone.
    EXPECT_EQ(GetMaxCardIndex(Cards({"AH", "JS"}), TNCardType::SPADE), 0);
    EXPECT_EQ(GetMinCardIndex(hand, TNCardType::NONE), 0);
    // The seven is the lowest card but belongs to the trump suit, so the eight of diamonds is
    // given up first.
    EXPECT_EQ(GetMinCardIndex(Cards({"JH", "7S", "8D"}), TNCardType::SPADE), 2);
    // Two eights are equally low, and the earlier one in the list is returned.
    EXPECT_TRUE(SameCard(GetMinCard(Cards({"AH", "8S", "QD", "8C"})), C("8S")));

    EXPECT_EQ(GetCardIndexInList(hand, C("9S")), 3);
    EXPECT_EQ(GetCardIndexInList(hand, C("7H")), 0);
    EXPECT_EQ(GetCardIndexInList(hand, C("9H")), kNotFound);

    // A single draw is scripted, and the hand of three jacks is the one that uses it. The mixed
    // hand needs no chance: 9C has 2 points against 1 for the ace.
    Fixture::ScriptedRandom random({2});
    EXPECT_EQ(GetMaxCardWithoutJack(Cards({"JH", "9C", "AH"}), random), 1);
    EXPECT_EQ(GetMaxCardWithoutJack(Cards({"JH", "JC", "JS"}), random), 2);  // the scripted draw
    EXPECT_EQ(GetMaxCardWithoutJack({}, random), kNotFound);
}

TEST(TwentyNineUtilityTest, GreaterCardIsTheFirstHigherInHandOrder) {
    // Not the lowest card that would win: the first in the order the hand holds them.
    const CardList trumps = Cards({"JS", "9S", "AS", "TS", "7S"});
    // The last two numbers are the points and face value of the card to beat, here a ten.
    EXPECT_EQ(GetGreaterTrumpCardIndex(trumps, true, 1, 10), 0);
    EXPECT_EQ(GetGreaterTrumpCardIndex(Cards({"7S", "AS", "9S"}), true, 1, 10), 1);
    EXPECT_EQ(GetGreaterTrumpCardIndex(trumps, false, 1, 10), 0);
    EXPECT_EQ(GetGreaterTrumpCardIndex(Cards({"7S", "8S"}), true, 1, 10), kNotFound);
    // No card outranks a jack, which has 3 points and value 11. The answer is then the position of
    // 7S, the lowest card, and not kNotFound.
    EXPECT_EQ(GetGreaterNormalCardIndex(trumps, true, 3, 11), 4);
    // The card to beat is an ace. The ten has the same single point but a lower face value, so the
    // search goes on to the nine with its 2 points.
    EXPECT_EQ(GetGreaterNormalCardIndex(Cards({"7H", "TH", "9H"}), false, 1, 14), 2);

    std::vector<HandData> prev{HandData({{0, C("JH")}, {1, C("7H")}}, 0),
                               HandData({{0, C("AH")}, {1, C("9C")}}, 0)};
    EXPECT_EQ(CheckPrevData(Cards({"9H"}), prev, TNCardType::HEART), 1);
}

TEST(TwentyNineUtilityTest, SortsKeepEveryCardAndCounts) {
    const CardList hand = Cards({"7H", "JH", "9C", "AS", "KD", "QD"});
    const CardList copy = hand;
    const CardList byValue = SortCardsByPointsOrValue(hand, SortKey::VALUE);
    // The sort works on its own list; a caller's hand must keep its order, because positions in it
    // may be in use.
    EXPECT_EQ(hand, copy);
    ASSERT_EQ(byValue.size(), hand.size());
    EXPECT_EQ(byValue, Cards({"AS", "KD", "QD", "JH", "9C", "7H"}));
    // Stable: equal keys keep their order.
    EXPECT_EQ(SortCardsByPointsOrValue(Cards({"7H", "KD", "QD"}), SortKey::POINT),
              Cards({"7H", "KD", "QD"}));
    // Suits are grouped first, spades before clubs before hearts, and rank decides only within a
    // suit. So the seven of hearts comes after its jack, and the ace of spades leads.
    EXPECT_EQ(SortHand(Cards({"JH", "7H", "9C", "AS"})), Cards({"AS", "9C", "JH", "7H"}));
    EXPECT_EQ(SortHand(Cards({"7S", "JS", "9S", "AS"})), Cards({"JS", "9S", "AS", "7S"}));
    EXPECT_EQ(SortHand({}), CardList{});

    const CardData data = CalculateData(Cards({"JH", "JS", "9C", "7D"}));
    // Two jacks at 3 points, a nine at 2 and a seven at 0.
    EXPECT_EQ(data.totalPoints, 8);
    EXPECT_EQ(data.jackCount, 2);
}

TEST(TwentyNineUtilityTest, IsOddInFavorAgainstADrawFrom0To100) {
    // The draw counts as in favor when it is not above the given chance: 100 against 100 passes,
    // 100 against 99 does not.
    Fixture::ScriptedRandom always({100, 100});
    EXPECT_TRUE(IsOddInFavor(100, always));
    EXPECT_FALSE(IsOddInFavor(99, always));
    Fixture::ScriptedRandom zero({0, 1});
    // As the comparison includes equality, a chance of 0 still succeeds when the draw is 0.
    EXPECT_TRUE(IsOddInFavor(0, zero));
    EXPECT_FALSE(IsOddInFavor(0, zero));
}

}  // namespace
}  // namespace TwentyNine
