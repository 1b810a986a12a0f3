/*
 * Tests the card records and the helper that shuffles and sorts a list of records together with a
 * parallel list of visuals. Strings or numbers stand in for the visuals, so a lost pairing shows
 * as an inequality. Most hands are written as short names, put through an operation and read back
 * with Names; where twins or exact positions matter, the tests compare the record objects
 * themselves. The refusal tests check that bad input is logged and that both lists stay as they
 * were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "card_kit/card.h"
#include "card_kit/cards_helper.h"
#include "engine/log.h"
#include "engine/random.h"
#include "tests/support/engine_fixture.h"

using Commons::Card;
using Commons::CardList;
using Commons::CardsHelper;
using Commons::CardType;

namespace {

class CardsHelperTest : public testing_support::EngineTest {};

// A hand from short names: "S9" is the nine of spades, "N5" a five without a suit.
CardList Hand(const std::vector<std::string>& names) {
    CardList hand;
    for (const std::string& n : names) {
        // A letter outside the four suits, such as N, leaves the suit at None. The value is the
        // rest of the name, and stoi throws if no number follows.
        CardType t = CardType::None;
        switch (n[0]) {
            case 'S':
                t = CardType::Spade;
                break;
            case 'H':
                t = CardType::Heart;
                break;
            case 'C':
                t = CardType::Club;
                break;
            case 'D':
                t = CardType::Diamond;
                break;
        }
        hand.push_back(std::make_shared<Card>(t, std::stoi(n.substr(1))));
    }
    return hand;
}

std::vector<std::string> Names(const CardList& hand) {
    std::vector<std::string> out;
    for (const auto& c : hand) {
        // None is -1, so adding 1 turns the suit into an index: -1 gives N, 0 gives S and 3 gives
        // D. The letters must keep the order of the enum.
        out.push_back(std::string(1, "NSHCD"[static_cast<int>(c->cardType()) + 1]) +
                      std::to_string(c->value()));
    }
    return out;
}

// The visual list stands in as the records' own names, so pairing shows as equality.
std::vector<std::string> VisualsOf(const CardList& hand) {
    std::vector<std::string> v;
    for (const auto& c : hand) v.push_back(c->ToString());
    return v;
}

void ExpectPaired(const std::vector<std::string>& visuals, const CardList& cards) {
    // On unequal sizes ASSERT_EQ leaves this helper before the loop can read past the shorter
    // list, but the calling test goes on.
    ASSERT_EQ(visuals.size(), cards.size());
    for (std::size_t k = 0; k < cards.size(); ++k) EXPECT_EQ(visuals[k], cards[k]->ToString());
}

TEST(CardTest, TextFormAndDeckOrder) {
    EXPECT_EQ(Card(CardType::Heart, 14).ToString(), "Heart 14");
    EXPECT_EQ(engine::Cat(Card(CardType::Club, 12)), "Club 12");

    const CardList deck = CardsHelper::GetCards();
    ASSERT_EQ(deck.size(), 52u);
    for (int s = 0; s < 4; ++s) {
        for (int v = 2; v <= 14; ++v) {
            // Each suit takes 13 places starting at value 2, so the club 12 lies at 2 * 13 + 12 -
            // 2 = 36.
            const auto& c = deck[static_cast<std::size_t>(s * 13 + v - 2)];
            EXPECT_EQ(c->cardType(), static_cast<CardType>(s));
            EXPECT_EQ(c->value(), v);
        }
    }
    EXPECT_EQ(deck[0]->ToString(), "Spade 2");
    EXPECT_EQ(deck[12]->ToString(), "Spade 14");
    EXPECT_EQ(deck[13]->ToString(), "Heart 2");
    EXPECT_EQ(deck[51]->ToString(), "Diamond 14");
}

TEST(CardTest, TwoDecksAreEqualInSuitAndValueButMadeOfOtherObjects) {
    const CardList a = CardsHelper::GetCards(), b = CardsHelper::GetCards();
    EXPECT_EQ(Names(a), Names(b));
    // The lists hold shared pointers, so this compares addresses, not suit and value.
    for (std::size_t k = 0; k < a.size(); ++k) EXPECT_NE(a[k], b[k]);
    // Identity: a search finds the object it was given, not its twin from the other deck.
    EXPECT_EQ(std::find(a.begin(), a.end(), b[5]), a.end());
    EXPECT_EQ(std::find(a.begin(), a.end(), a[5]), a.begin() + 5);
}

TEST_F(CardsHelperTest, ShuffleIsTheForwardFisherYatesOnBothLists) {
    CardList cards = CardsHelper::GetCards();
    std::vector<std::string> visuals = VisualsOf(cards);

    // The same draws, made by hand from the same root.
    engine::Random::Seed(99);
    engine::Rng rng = engine::Rng::FromRoot();
    std::vector<int> expected(52);
    for (int k = 0; k < 52; ++k) expected[static_cast<std::size_t>(k)] = k;
    // Step i swaps with a place from 0 to i, itself included, as the upper bound of Next is
    // exclusive. Walking the other way or making an extra draw would give another order for the
    // same seed.
    for (int i = 0; i < 52; ++i) {
        std::swap(expected[static_cast<std::size_t>(i)],
                  expected[static_cast<std::size_t>(rng.Next(0, i + 1))]);
    }

    const CardList before = cards;
    engine::Random::Seed(99);
    CardsHelper::ShuffleLists(visuals, cards);
    // expected[k] is the old index of the card that ends at place k.
    for (std::size_t k = 0; k < 52; ++k) {
        EXPECT_EQ(cards[k], before[static_cast<std::size_t>(expected[k])]) << k;
    }
    ExpectPaired(visuals, cards);
}

TEST_F(CardsHelperTest, EachShuffleDrawsAFreshGeneratorFromTheSeededRoot) {
    // Returns the old positions in their new order, so two shuffles can be compared as whole
    // permutations.
    auto shuffled = [] {
        CardList cards = CardsHelper::GetCards();
        std::vector<int> ids(52);
        for (int k = 0; k < 52; ++k) ids[static_cast<std::size_t>(k)] = k;
        CardsHelper::ShuffleLists(ids, cards);
        return ids;
    };
    engine::Random::Seed(7);
    // The declarators run from left to right, so first uses the first generator after the seed and
    // second the next one. The replay below depends on that order.
    const auto first = shuffled(), second = shuffled();
    EXPECT_NE(first, second) << "two calls draw two generators";
    engine::Random::Seed(7);
    EXPECT_EQ(shuffled(), first) << "the same seed replays the same shuffles";
    EXPECT_EQ(shuffled(), second);
}

TEST_F(CardsHelperTest, ShuffleReachesEveryOrderOfThree) {
    std::set<std::vector<int>> seen;
    // Three entries have 3! = 6 orders. With even odds, 300 shuffles miss one of them with a
    // chance of about 6 * (5/6)^300, or 1e-23, so a missing order points at the shuffle and not at
    // luck.
    for (int n = 0; n < 300; ++n) {
        std::vector<int> a{0, 1, 2};
        std::vector<int> b{0, 1, 2};
        CardsHelper::ShuffleLists(a, b);
        // Two equal lists stay equal in each round because both get the same swaps.
        EXPECT_EQ(a, b);
        seen.insert(a);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(CardsHelperTest, ShuffleOfOneOrNoEntriesChangesNothing) {
    // The differing values would also show an entry crossing from one list to the other.
    std::vector<int> one{5}, oneToo{6}, none, noneToo;
    CardsHelper::ShuffleLists(one, oneToo);
    CardsHelper::ShuffleLists(none, noneToo);
    EXPECT_EQ(one, std::vector<int>{5});
    EXPECT_EQ(oneToo, std::vector<int>{6});
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// Every reorder refuses lists of unequal length, in either direction, and changes neither.
TEST_F(CardsHelperTest, ListsOfUnequalLengthAreRefusedAndLeftAlone) {
    using Op = void (*)(std::vector<std::string>&, CardList&);
    // The keys are compared with the method names in the log, so they must match them exactly. The
    // lambdas bring calls with different parameters to one signature.
    const std::map<std::string, Op> ops{
        {"ShuffleLists", [](auto& v, auto& c) { CardsHelper::ShuffleLists(v, c); }},
        {"SortCardsByColor", [](auto& v, auto& c) { CardsHelper::SortCardsByColor(v, c); }},
        {"SortCardsByValue",
         [](auto& v, auto& c) { CardsHelper::SortCardsByValue(v, c, false, true); }},
        {"SortCardsByColorAndValue",
         [](auto& v, auto& c) { CardsHelper::SortCardsByColorAndValue(v, c); }},
    };
    for (const auto& [name, op] : ops) {
        for (bool longerRecords : {true, false}) {
            // This also resets the error count, which is why each round expects exactly one error.
            engine::Log::ClearLines();
            // The hand is out of order for each of the three sorts, so a sort that ran in spite of
            // the lengths would be noticed.
            CardList cards = Hand({"D9", "S3", "H5", "C2"});
            std::vector<std::string> visuals = VisualsOf(cards);
            if (longerRecords) {
                visuals.pop_back();
            } else {
                cards.pop_back();
            }
            const auto cardsBefore = cards;
            const auto visualsBefore = visuals;
            op(visuals, cards);
            EXPECT_EQ(cards, cardsBefore) << name;
            EXPECT_EQ(visuals, visualsBefore) << name;
            EXPECT_EQ(engine::Log::ErrorCount(), 1) << name;
            EXPECT_TRUE(engine::Log::Contains("CardsHelper." + name + ": lists of ")) << name;
        }
    }
}

TEST_F(CardsHelperTest, SortCardsByColorGroupsStablyAndReplacesBothLists) {
    struct Case {
        std::vector<std::string> in, out;
    };
    // Suits follow the enum order of spade, heart, club, diamond, and values play no part: in the
    // mixed case S5 stays before S4 and D3 before D1.
    const std::vector<Case> cases{
        {{}, {}},
        {{"H9", "H2", "H14"}, {"H9", "H2", "H14"}},
        {{"D3", "C9", "S5", "H2", "S4", "D1"}, {"S5", "S4", "H2", "C9", "D3", "D1"}},
        // Records without a suit are kept after the four suits, in input order.
        {{"N7", "D3", "N2", "S9"}, {"S9", "D3", "N7", "N2"}},
    };
    for (const Case& c : cases) {
        CardList cards = Hand(c.in);
        std::vector<std::string> visuals = VisualsOf(cards);
        CardsHelper::SortCardsByColor(visuals, cards);
        EXPECT_EQ(Names(cards), c.out);
        ExpectPaired(visuals, cards);
    }
}

TEST_F(CardsHelperTest, SortCardsByColorKeepsEveryCardOfTwoDecks) {
    CardList cards = CardsHelper::GetCards();
    const CardList second = CardsHelper::GetCards();
    // Now each suit and value occurs twice, which would expose a sort that confuses, loses or
    // repeats a twin.
    cards.insert(cards.end(), second.begin(), second.end());
    std::vector<std::string> visuals = VisualsOf(cards);
    CardsHelper::ShuffleLists(visuals, cards);
    const CardList shuffled = cards;

    CardsHelper::SortCardsByColor(visuals, cards);
    ASSERT_EQ(cards.size(), 104u);
    ExpectPaired(visuals, cards);
    for (int s = 0; s < 4; ++s) {
        // 26 of each suit, in the order they had before.
        CardList expected;
        for (const auto& c : shuffled) {
            if (c->cardType() == static_cast<CardType>(s)) expected.push_back(c);
        }
        // Names cannot tell twins apart, but the pointers can, so this also checks that twins keep
        // their order.
        const CardList got(cards.begin() + s * 26, cards.begin() + (s + 1) * 26);
        EXPECT_EQ(got, expected) << s;
    }
}

TEST_F(CardsHelperTest, SortCardsByValueIsAStableExchangeSort) {
    struct Case {
        std::vector<std::string> in;
        bool bySuit, ascending;
        std::vector<std::string> out;
    };
    // With bySuit set, cards trade places only with neighbours of their own suit, so a suit is
    // fully sorted only where its cards lie together: in S9 S4 H2 S3 the first two swap and S3
    // stays behind the heart. Without it suits are ignored and equal values keep their order, as
    // S5 stays before C5 in both directions.
    const std::vector<Case> cases{
        {{"S5", "H3", "C5"}, false, true, {"H3", "S5", "C5"}},
        {{"S5", "H3", "C5"}, false, false, {"S5", "C5", "H3"}},
        // The lone spade after the heart is not moved across it.
        {{"S9", "S4", "H2", "S3"}, true, true, {"S4", "S9", "H2", "S3"}},
        {{"S2", "S9", "S4", "H2", "H14", "C3", "C11"},
         true,
         false,
         {"S9", "S4", "S2", "H14", "H2", "C11", "C3"}},
        {{}, false, true, {}},
        {{"D8"}, true, false, {"D8"}},
    };
    for (const Case& c : cases) {
        CardList cards = Hand(c.in);
        std::vector<std::string> visuals = VisualsOf(cards);
        CardsHelper::SortCardsByValue(visuals, cards, c.bySuit, c.ascending);
        EXPECT_EQ(Names(cards), c.out);
        ExpectPaired(visuals, cards);
    }
}

TEST_F(CardsHelperTest, SortCardsByColorAndValueRunsHighestFirstWithSuitsBreakingTies) {
    CardList cards = Hand({"H10", "S10", "C14"});
    std::vector<std::string> visuals = VisualsOf(cards);
    // The outcome is that of grouping by suit and then sorting stably by falling value: S10 H10
    // C14 becomes C14 S10 H10. A stable sort by value alone would have left H10 before S10.
    CardsHelper::SortCardsByColorAndValue(visuals, cards);
    EXPECT_EQ(Names(cards), (std::vector<std::string>{"C14", "S10", "H10"}));
    ExpectPaired(visuals, cards);
}

// A game's own record type sorts without converting to Card.
class TableCard : public Commons::ICard {
public:
    TableCard(CardType t, int v) : _t(t), _v(v) {}
    CardType cardType() const override { return _t; }
    void SetCardType(CardType t) override { _t = t; }
    int value() const override { return _v; }
    void SetValue(int v) override { _v = v; }

private:
    CardType _t;
    int _v;
};

TEST_F(CardsHelperTest, SortsTakeAGamesOwnRecords) {
    std::vector<std::shared_ptr<TableCard>> cards{
        std::make_shared<TableCard>(CardType::Diamond, 4),
        std::make_shared<TableCard>(CardType::Spade, 13),
        std::make_shared<TableCard>(CardType::Diamond, 2)};
    const auto before = cards;
    std::vector<int> visuals{0, 1, 2};
    // Grouping has to come first, because the value sort within suits does not carry a card across
    // another suit. The visuals go from 0 1 2 to 1 0 2 with the spade in front, then to 1 2 0 when
    // the diamond 2 passes the diamond 4.
    CardsHelper::SortCardsByColor(visuals, cards);
    CardsHelper::SortCardsByValue(visuals, cards, true, true);
    EXPECT_EQ(visuals, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(cards, (std::vector<std::shared_ptr<TableCard>>{before[1], before[2], before[0]}));
}

TEST_F(CardsHelperTest, AMissingRecordIsRefused) {
    CardList cards = Hand({"H3", "S2"});
    // Both lists now have three entries, so the length check passes and the null record must be
    // found separately, before anything moves.
    cards.push_back(nullptr);
    std::vector<int> visuals{0, 1, 2};
    const CardList before = cards;
    CardsHelper::SortCardsByColor(visuals, cards);
    CardsHelper::SortCardsByValue(visuals, cards, false, true);
    EXPECT_EQ(cards, before);
    EXPECT_EQ(visuals, (std::vector<int>{0, 1, 2}));
    // One line comes from each sort, as the log is not cleared between them.
    EXPECT_EQ(engine::Log::Count("a card record is missing"), 2);
}

}  // namespace
