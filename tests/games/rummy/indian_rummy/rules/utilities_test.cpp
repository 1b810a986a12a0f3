// The meld measures on small fixtures.
#include <gtest/gtest.h>

#include "games/rummy/indian_rummy/rules/utilities.h"
#include "tests/games/rummy/indian_rummy/rules/fixtures.h"

namespace indian_rummy_testing {
namespace {

using namespace IndianRummy::Utilities;

TEST(IndianRummyCard, KitValuesBecomeTheGamesValuesAndPoints) {
    const CardPtr ace = C("AS");
    EXPECT_EQ(ace->Value, 1);
    EXPECT_EQ(ace->Point, 1);
    EXPECT_EQ(C("KH")->Point, 10);
    EXPECT_EQ(C("7C")->Point, 7);
    EXPECT_EQ(C("9D")->CardType, Commons::CardType::Diamond);
    const CardPtr joker = C("JK");
    EXPECT_EQ(joker->CardType, Commons::CardType::Spade);
    EXPECT_EQ(joker->Value, 0);
    EXPECT_TRUE(joker->IsJokerCard);
    const CardPtr wild = C("*H");
    EXPECT_EQ(wild->IrCardType, IrCardType::HEART);
    EXPECT_EQ(wild->Point, 0);
    EXPECT_EQ(C("10H")->ToString(), "Heart HEART 10, Joker? = False");
}

TEST(Utilities, SequenceAndSetNeighbours) {
    struct Case {
        const char *a, *b;
        bool sequence, set;
    } cases[] = {
        {"AS", "QS", true, false}, {"KS", "AS", true, false},  {"AS", "2H", false, false},
        {"7S", "7S", false, true}, {"*S", "AS", true, false},  {"JK", "JK", false, true},
        {"7S", "8S", true, false}, {"7S", "8H", false, false}, {"*S", "JK", false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SequenceCard(*C(c.a), *C(c.b)), c.sequence) << c.a << " " << c.b;
        EXPECT_EQ(SetCard(*C(c.a), *C(c.b)), c.set) << c.a << " " << c.b;
    }
}

TEST(Utilities, MeasuresOfGroups) {
    enum Measure { Seq, SeqJoker, SetJoker };
    struct Case {
        Measure measure;
        const char* group;
        std::size_t accepted;
    } cases[] = {
        {Seq, "QS KS AS", 3},
        {Seq, "KS AS 2S", 1},
        {Seq, "3S 4S 6S 7S", 2},
        {Seq, "AS QS", 2},
        {Seq, "*S AS 2S", 3},
        // Spades come first in the suit order, so 6S breaks the chain before the hearts.
        {Seq, "4H 5H 6S", 0},
        {SeqJoker, "5H 7H JK", 3},
        {SeqJoker, "5H 8H JK", 2},
        {SeqJoker, "QD AD JK", 3},
        {SeqJoker, "5H 6H 7H", 0},
        {SeqJoker, "JK JK *C", 3},
        {SeqJoker, "5H 5H 6H JK", 3},
        {SeqJoker, "4S 5H JK", 1},
        {SetJoker, "9S 9H JK", 3},
        {SetJoker, "9S 9S JK", 1},
        {SetJoker, "7S 7H 7D 7C JK", 0},
        {SetJoker, "9S JK *H", 3},
        {SetJoker, "JK JK", 2},
    };
    for (const Case& c : cases) {
        const CardList g = Cards(c.group);
        const CardList r = c.measure == Seq        ? SequenceCheck(g)
                           : c.measure == SeqJoker ? SequenceJokerCheck(g)
                                                   : SetJokerCheck(g);
        EXPECT_EQ(r.size(), c.accepted) << c.group << " gave " << Names(r);
    }
}

TEST(Utilities, SequenceJokerCheckLeavesEveryAceLow) {
    CardList g = Cards("QD KD JK AD");
    g[3]->Value = 14;
    EXPECT_EQ(SequenceJokerCheck(g).size(), 4u);
    EXPECT_EQ(g[3]->Value, 1);
}

TEST(Utilities, DoublesAndOneSuit) {
    EXPECT_TRUE(IsThereDoubleCards(Cards("7S 7H 7S")));
    EXPECT_FALSE(IsThereDoubleCards(Cards("*S *S 7H")));
    EXPECT_FALSE(IsThereDoubleCards(Cards("7S 7H 7D")));
    EXPECT_TRUE(IsSameTypeCard({}));
    EXPECT_TRUE(IsSameTypeCard(Cards("4H")));
    EXPECT_FALSE(IsSameTypeCard(Cards("4H 5H JK")));
    EXPECT_EQ(SetCheck(Cards("7S 7H 8H 8D")).size(), 2u);
}

// Every card of the hand lands in exactly one group.
void ExpectPartition(const CardList& hand, const CardGroups& groups) {
    std::size_t total = 0;
    for (const CardList& g : groups) total += g.size();
    EXPECT_EQ(total, hand.size());
    for (const CardPtr& c : hand) {
        int seen = 0;
        for (const CardList& g : groups)
            seen += static_cast<int>(std::count(g.begin(), g.end(), c));
        EXPECT_EQ(seen, 1) << Names({c});
    }
}

TEST(AutoGrouping, FixedHands) {
    struct Case {
        const char* hand;
        bool partial;
        std::vector<std::string> groups;  // in order; the leftover last
    } cases[] = {
        // Runs, then sets, leftover last.
        {"3S 4S 5S 9H 9D 9C KC 2D", false, {"3S 4S 5S", "9H 9D 9C", "KC 2D"}},
        // A two-card run is dropped without the flag and kept with it.
        {"3S 4S 9H 2D", false, {"3S 4S 9H 2D"}},
        {"3S 4S 9H 2D", true, {"3S 4S", "9H 2D"}},
        // A spare joker completes a two-card run.
        {"3S 4S JK 9H", false, {"3S 4S JK", "9H"}},
        // The run formed by the last cards of the suit order is not found once another exists.
        {"3S 4S 5S 8S 9D 10D JD", false, {"3S 4S 5S", "8S 9D 10D JD"}},
        // A doubled card leaves the set chain: 7H alone is no set.
        {"7S 7H 7S 9C", false, {"7S 7H 7S 9C"}},
        // A partial run takes a spare joker between its cards.
        {"4C 6C JK KD", true, {"4C JK 6C", "KD"}},
        // The leftover is present even when empty.
        {"3S 4S 5S", false, {"3S 4S 5S", ""}},
    };
    for (const Case& c : cases) {
        const CardList hand = Cards(c.hand);
        const CardGroups groups = AiCardsCheck(hand, c.partial);
        std::vector<std::string> got;
        for (const CardList& g : groups) got.push_back(Names(g));
        EXPECT_EQ(got, c.groups) << c.hand;
        ExpectPartition(hand, groups);
    }
}

TEST(AutoGrouping, ThirteenAndFourteenCardHandsArePartitioned) {
    const char* hands[] = {
        "AS 2S 3S 4S 5H 5D 5C JK *H 9C 10C QC KD",
        "JK JK *S *H *D *C AS AS 2H 2H 3D 3D 7C 8C",
        "KS KS QS QS JS JS 10S 10S 9S 9S 8S 8S 7S 7S",
    };
    for (const char* h : hands) {
        for (bool partial : {false, true}) {
            const CardList hand = Cards(h);
            ExpectPartition(hand, AiCardsCheck(hand, partial));
        }
    }
}

}  // namespace
}  // namespace indian_rummy_testing
