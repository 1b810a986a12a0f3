// The rule core against fixed hands: arrangements and deadwood (where the runs-first scan
// misses the least), group kinds, the thresholds, the discard and the bot's open-card check.
#include "games/rummy/gin_rummy/rules/utilities.h"

#include <gtest/gtest.h>

#include "tests/games/rummy/gin_rummy/rules/cards_fixture.h"

namespace gin_rummy_testing {
namespace {

namespace U = GinRummy::Utilities;

struct SortCase {
    const char* hand;
    const char* arrangement;  // GetBestSort with sorting
    int deadwood;
    int greedyDeadwood;  // the runs-first scan
};

TEST(BestSort, FindsTheLeastDeadwoodInThePartsOrder) {
    const SortCase cases[] = {
        {"AS 2S 3S 7H 7C 7D KS QH 4C 9D", "[AS 2S 3S] [7H 7C 7D] [4C 9D QH KS]", 33, 33},
        // The run keeps its fourth card under the greedy scan and leaves two sixes dead.
        {"3S 4S 5S 6S 6H 6D", "[3S 4S 5S] [6S 6H 6D]", 0, 12},
        {"4S 5S 6S 7S 7H 7C 7D", "[4S 5S 6S 7S] [7H 7C 7D]", 0, 0},
        // A set beats a run when the run would leave more behind.
        {"7S 8S 9S 9H 9D", "[9S 9H 9D] [7S 8S]", 15, 18},
        {"AS 2S 3S 3H 3D", "[3S 3H 3D] [AS 2S]", 3, 6},
        // Ten and more cards where taking the run whole is wrong twice over.
        {"2H 3H 4H 5H 5C 5D 9S 9C 9D 10S JS QS", "[10S JS QS] [2H 3H 4H] [5H 5C 5D] [9S 9C 9D]", 0,
         28},
        {"QS KS AS", "[AS QS KS]", 21, 21},
        {"", "", 0, 0},
        {"KD", "[KD]", 10, 10},
    };
    for (const SortCase& c : cases) {
        const CardGroup hand = Hand(c.hand);
        const Arrangement best = U::GetBestSort(hand, true);
        EXPECT_EQ(Text(best), c.arrangement) << c.hand;
        EXPECT_EQ(U::GetDeadwood(best), c.deadwood) << c.hand;
        EXPECT_EQ(U::GetMinDeadwood(hand), c.deadwood) << c.hand;
        EXPECT_EQ(U::GetDeadwood(U::GetGreedySort(hand, true)), c.greedyDeadwood) << c.hand;
        EXPECT_EQ(U::CountCards(best), hand.size()) << c.hand;
    }
}

TEST(BestSort, ShareTheSameCardObjectsAndLeaveTheHand) {
    const CardGroup hand = Hand("3S 4S 5S 6S 6H 6D 9C");
    const CardGroup copy = hand;
    const Arrangement a = U::GetBestSort(hand, true);
    EXPECT_EQ(hand, copy);
    for (const CardGroup& g : a)
        for (const CardPtr& c : g) EXPECT_NE(std::find(hand.begin(), hand.end(), c), hand.end());
}

TEST(BestSort, UnsortedKeepsThePlayersNeighbours) {
    // 7S 6S 5S as given is a run; 5S 7S 6S is not.
    EXPECT_EQ(Text(U::GetBestSort(Hand("7S 6S 5S"), false)), "[7S 6S 5S]");
    EXPECT_EQ(Text(U::GetBestSort(Hand("5S 7S 6S"), false)), "[5S 7S 6S]");
    EXPECT_EQ(Text(U::GetBestSort(Hand("7S 6S 5S"), true)), "[5S 6S 7S]");
    // Sevens kept apart by the player: the remainder is itself a set and counts nothing.
    const Arrangement a = U::GetBestSort(Hand("7H 2S 7C 7D"), false);
    EXPECT_EQ(Text(a), "[7H 2S 7C 7D]");
    const Arrangement b = U::GetBestSort(Hand("2S 3S 4S 7H 9C 7C 7D"), false);
    EXPECT_EQ(Text(b), "[2S 3S 4S] [7H 9C 7C 7D]");
    EXPECT_EQ(U::GetDeadwood({Hand("7H 7C 7D")}), 0);
}

TEST(GroupKind, Table) {
    const std::pair<const char*, ComboType> cases[] = {
        {"7H 7C 7D", ComboType::SET},         {"7H 7C 7D 7S", ComboType::SET},
        {"AS 2S 3S", ComboType::SEQUENCE},    {"5S 3S 4S", ComboType::SEQUENCE},
        {"QS KS AS", ComboType::NOT_CORRECT}, {"3S 4H 5S", ComboType::NOT_CORRECT},
        {"7H 7C", ComboType::NOT_CORRECT},    {"9S 10S JS QS KS", ComboType::SEQUENCE},
        {"", ComboType::NOT_CORRECT},
    };
    for (const auto& [hand, kind] : cases)
        EXPECT_EQ(U::GetCardGroupCombo(Hand(hand)), kind) << hand;
}

TEST(Thresholds, KnockAtTenGinAtZero) {
    EXPECT_TRUE(U::IsKnockAvailable(10));
    EXPECT_FALSE(U::IsKnockAvailable(11));
    EXPECT_TRUE(U::IsGinAvailable(0));
    EXPECT_FALSE(U::IsGinAvailable(1));
}

TEST(OptimalDiscard, Table) {
    struct Case {
        const char* hand;
        U::DiscardKey key;
        const char* discard;
    };
    const Case cases[] = {
        // All melded in 3, 4 and 4: the last card of the first meld of four.
        {"AS 2S 3S 5H 6H 7H 8H 10C 10D 10S 10H", U::DiscardKey::Point, "8H"},
        // Of two ten-point cards the first; by value the king.
        {"AS 2S 3S 5H 6H 7H 9C 9D 2C QH KS", U::DiscardKey::Point, "QH"},
        {"AS 2S 3S 5H 6H 7H 9C 9D 2C QH KS", U::DiscardKey::Value, "KS"},
        // Equal deadwood cards: the earlier one.
        {"3S 4S 5S 6S 6H 6D 8C 8D 8H 2C 2D", U::DiscardKey::Point, "2C"},
    };
    for (const Case& c : cases) {
        const CardGroup hand = Hand(c.hand);
        const CardPtr d = U::GetOptimalDiscard(hand, c.key);
        ASSERT_TRUE(d) << c.hand;
        EXPECT_EQ(Name(*d), c.discard) << c.hand;
    }
    EXPECT_EQ(U::GetOptimalDiscard({}, U::DiscardKey::Point), nullptr);
}

TEST(OptimalDiscard, NeverBreaksAMeldWhenADeadCardIsThere) {
    // 3-6S with 6H 6D melds to nothing; the five of diamonds is the only dead card.
    const CardGroup hand = Hand("3S 4S 5S 6S 6H 6D 9C 9D 9H 9S 5D");
    const CardPtr d = U::GetOptimalDiscard(hand, U::DiscardKey::Value);
    ASSERT_TRUE(d);
    CardGroup rest;
    for (const CardPtr& c : hand)
        if (c != d) rest.push_back(c);
    EXPECT_EQ(U::GetMinDeadwood(rest), 0) << Name(*d);
}

TEST(OpenDeckCheck, Table) {
    const std::pair<const char*, bool> cases[] = {
        {"QS KS AS", true}, {"3S 7S 9S", true},     {"3S 7S 5H 9H", true},  {"2S 8S 5S", true},
        {"7H 7C 7D", true}, {"7H 7C", false},       {"2C 9D KS 5H", false}, {"7H 7H 7C", false},
        {"4S 5S 6S", true}, {"4S 5S 6S 9D", false}, {"9H 9C 2S", false},    {"5C 5D 5H 5S", true},
    };
    for (const auto& [hand, ok] : cases) EXPECT_EQ(U::OpenDeckCheck(Hand(hand)), ok) << hand;
}

TEST(Card, ValuesPointsAndAce) {
    const GinRummyCard ace(Commons::CardType::Heart, 14);
    EXPECT_EQ(ace.Value, 1);
    EXPECT_EQ(ace.Point, 1);
    EXPECT_EQ(ace.CardHolder, CardHolder::HIDDEN_DECK);
    EXPECT_EQ(ace.ToString(), "Heart HEART 1");
    EXPECT_EQ(GinRummyCard(Commons::CardType::Club, 12).Point, 10);
    EXPECT_EQ(GetCardPoints(7), 7);
}

}  // namespace
}  // namespace gin_rummy_testing
