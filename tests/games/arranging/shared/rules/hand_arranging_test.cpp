/*
 * Checks how a bot's hand is split into groups and ordered, and how little a human's hand is
 * changed before play. ApplyBestSort forms the groups, and ArrangeBotHand goes on to put them
 * strongest first. Most tests compare the whole hand as text, so a change of order inside a group
 * fails too. Seeded random deals then check that arranging keeps the same cards.
 */
#include "games/arranging/shared/rules/hand_arranging.h"

#include <gtest/gtest.h>

#include "games/arranging/shared/rules/deal_rules.h"
#include "tests/games/arranging/shared/rules/hand_text.h"

namespace Arranging {
namespace {

TEST(HandArranging, FixedHands) {
    struct Case {
        Game game;
        const char* dealt;
        // Null where only the final hand is checked.
        const char* applyBestSort;
        const char* final;
    };
    // The second hand shows the two stages: the J-10-9 run is formed before the suited A-K-Q, then
    // the groups swap because 10,000,039 beats 1,000,030. In the third, the last four cards are 2D
    // 2C KS 3D: the pair of twos takes the king (10,021.3) rather than the three (10,020.3), and
    // the card left out goes last.
    const Case cases[] = {
        {Game::Hazari, "2S 9H KD 5C 5S QH 7D 3C AS 8H JD 4C 10S",
         "5C 4C 3C AS KD QH JD 10S 9H 8H 7D 5S 2S", "5C 4C 3C AS KD QH JD 10S 9H 8H 7D 5S 2S"},
        {Game::Hazari, "AS KS QS JH 10H 9H 7C 7D 7S 2C 3D 4H 5D",
         "7C 7D 7S JH 10H 9H AS KS QS 5D 4H 3D 2C", "7C 7D 7S AS KS QS JH 10H 9H 5D 4H 3D 2C"},
        {Game::Hazari, "KS KH 9D 2C 5S JH 2D 7C 4S 8H 3D 6C QS", nullptr,
         "KH QS JH 9D 8H 7C 6C 5S 4S 2D 2C KS 3D"},
        {Game::NineCard, "9S 9H 4D KC 2S 6H QD 3C 3S", "4D 3C 2S 9H 9S QD KC 6H 3S",
         "4D 3C 2S QD 9H 9S KC 6H 3S"},
    };
    for (const Case& c : cases) {
        Hand h = ParseHand(c.dealt);
        if (c.applyBestSort) {
            // Sorted on a copy, so that ArrangeBotHand below still starts from the dealt order.
            Hand a = h;
            ApplyBestSort(a);
            EXPECT_EQ(Text(a), c.applyBestSort) << c.dealt;
        }
        ArrangeBotHand(c.game, h);
        EXPECT_EQ(Text(h), c.final) << c.dealt;
        EXPECT_TRUE(IsSameCards(h, ParseHand(c.dealt)));
    }
}

TEST(HandArranging, KindsAndGroupOrder) {
    // Four of a kind: three make the troy, the fourth stays behind.
    Hand four = ParseHand("7S 7H 7D 7C 2S 9H KD 4C JS");
    ApplyBestSort(four);
    EXPECT_EQ(ReturnComboName(GetCombinationValue(four[0], four[1], four[2])), "Troy");
    // Two troys: both sealed, the higher first.
    Hand two = ParseHand("5S 5H 5D 9S 9H 9D 2C KC 4H");
    ApplyBestSort(two);
    // Six two-character cards and five blanks make 17 characters; a ten would need one more.
    EXPECT_EQ(Text(two).substr(0, 17), "9S 9H 9D 5S 5H 5D");
    // A suited ace-three-two is found by the run step and valued as a suited run.
    Hand aceLow = ParseHand("AS 3S 2S 9H 7D 5C KH JD 8C");
    ArrangeBotHand(Game::NineCard, aceLow);
    // The suited run is worth 10,000,038 and so comes ahead of the mixed 9-8-7 at 1,000,024.
    EXPECT_EQ(ReturnComboName(GroupValue(Game::NineCard, aceLow, 0)), "Color Run");
    // Already in order: returned as it is.
    const Hand ordered = ParseHand("AS AH AD KS QS JS 2H 5C 9D");
    // Whole groups are moved, not single cards, so 2H 5C 9D keeps its rising order inside the last
    // group.
    EXPECT_EQ(Text(BestSortComboSet(Game::NineCard, ordered)), Text(ordered));
    // Equal group values keep their order.
    const Hand equal = ParseHand("2S 5H 9D QS JH 10D QH JS 10C");
    EXPECT_EQ(Text(BestSortComboSet(Game::NineCard, equal)), "QS JH 10D QH JS 10C 2S 5H 9D");
}

TEST(HandArranging, BotHandsAreAlwaysStrongestFirst) {
    // Random deals: the bots' groups come out by value, strongest first, with the same cards.
    std::uint64_t s = 12345;
    auto draw = [&s](int k) {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((s >> 33) % static_cast<std::uint64_t>(k));
    };
    for (int deal = 0; deal < 300; ++deal) {
        Hand deck = FullDeck();
        ShuffleDeck(deck, draw);
        for (Game g : {Game::Hazari, Game::NineCard}) {
            const int n = HandSize(g);
            const Hand dealt(deck.begin(), deck.begin() + n);
            Hand h = dealt;
            ArrangeBotHand(g, h);
            ASSERT_TRUE(IsSameCards(h, dealt));
            // The group order is checked for Nine-Card hands; a Hazari hand is held to its same
            // thirteen cards.
            if (g == Game::NineCard) {
                EXPECT_TRUE(BestComboSetReach(OrderComboIndexs(g, h))) << Text(h);
            }
        }
    }
}

TEST(HandArranging, HumanHandKeepsItsGroups) {
    // The human's groups stay as arranged; only the four-card group puts its best three first.
    Hand h = ParseHand("2S 5H 9D AS AH AD KS QS JS 2H KH 3C QH");
    const Hand before = h;
    FinishHumanHand(Game::Hazari, h);
    EXPECT_EQ(Text(Hand(h.begin(), h.begin() + 9)), Text(Hand(before.begin(), before.begin() + 9)));
    // 2H KH QH is a color worth 100,131.22, the best three of the four, so 3C goes last and the
    // others keep their order. The weak 2S 5H 9D stays in front of the troy, as the human placed
    // it.
    EXPECT_EQ(Text(Hand(h.begin() + 9, h.end())), "2H KH QH 3C");
    Hand nine = ParseHand("2S 5H 9D AS AH AD KS QS JS");
    FinishHumanHand(Game::NineCard, nine);
    EXPECT_EQ(Text(nine), "2S 5H 9D AS AH AD KS QS JS");
}

TEST(HandArranging, SameCardsCheck) {
    const Hand dealt = ParseHand("2S 5H 9D AS AH AD KS QS JS");
    EXPECT_TRUE(IsSameCards(ParseHand("JS 5H 9D AS AH AD KS QS 2S"), dealt));
    EXPECT_FALSE(IsSameCards(ParseHand("2S 5H 9D AS AH AD KS QS"), dealt));
    // The length is right but 2S stands in for 5H, so counting cards is not enough.
    EXPECT_FALSE(IsSameCards(ParseHand("2S 2S 9D AS AH AD KS QS JS"), dealt));
    EXPECT_FALSE(IsSameCards(ParseHand("2S 5H 9D AS AH AD KS QS JC"), dealt));
}

TEST(HandArranging, SortButtonOrders) {
    Hand h = ParseHand("2S 9H KD 5C 5S QH 7D 3C AS");
    SortByValue(h);
    EXPECT_EQ(Text(h), "AS KD QH 9H 7D 5C 5S 3C 2S");
    SortBySuit(h);
    // Suits come out as diamonds, clubs, hearts, spades, each from high to low. The hand was
    // already sorted by value when this sort began.
    EXPECT_EQ(Text(h), "KD 7D 5C 3C QH 9H AS 5S 2S");
}

}  // namespace
}  // namespace Arranging
