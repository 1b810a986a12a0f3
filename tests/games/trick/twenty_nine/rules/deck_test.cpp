/*
 * Checks building, shuffling, dealing, gathering and arranging the 32-card deck. A deck is dealt
 * as eight packets of four, so the tests compare the hands from GroupPlayerCards with slices of
 * the deck and with the seat that SeatForPacket names. Seeded sources make the shuffles
 * repeatable, while scripted ones feed exact draws to the chance rules and sit on their limits.
 * The planned hands are checked for shape first, then one is put through ArrangeDeck and dealt out
 * again to show that it reaches seat 0.
 */
#include "games/trick/twenty_nine/rules/deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "tests/games/trick/twenty_nine/rules/fixtures.h"

namespace TwentyNine {
namespace {

using Fixture::C;
using Fixture::Cards;

int CountSuit(const CardList& cards, TNCardType suit) {
    return static_cast<int>(std::count_if(cards.begin(), cards.end(),
                                          [&](const auto& c) { return c.TnCardType == suit; }));
}

TEST(DeckTest, FreshDeckAndShuffle) {
    const CardList deck = BuildDeck();
    EXPECT_TRUE(IsCompleteDeck(deck));
    EXPECT_TRUE(
        std::all_of(deck.begin(), deck.end(), [](const auto& c) { return c.CardValue >= 7; }));
    // Shuffling works in place, so a copy is shuffled and the ordered deck stays available for the
    // comparison. The fixed seed gives the same order on each run, which keeps the inequality
    // check stable.
    CardList shuffled = deck;
    SeededRandom random(5);
    ShuffleDeck(shuffled, random);
    EXPECT_TRUE(IsCompleteDeck(shuffled));
    EXPECT_NE(shuffled, deck);

    // Still 32 cards, but the first one appears twice and the last is gone, so counting cards is
    // not enough to accept a deck. The 31-card deck below covers the wrong size.
    CardList duplicated = deck;
    duplicated.back() = deck.front();
    EXPECT_FALSE(IsCompleteDeck(duplicated));
    EXPECT_FALSE(IsCompleteDeck(CardList(deck.begin(), deck.end() - 1)));
}

TEST(DeckTest, PacketsFollowTheDealer) {
    const CardList deck = BuildDeck();
    for (int dealer = 0; dealer < 4; ++dealer) {
        const auto hands = GroupPlayerCards(deck, dealer);
        for (int packet = 0; packet < 8; ++packet) {
            const int seat = SeatForPacket(packet, dealer);
            const CardList cards = PacketCards(deck, packet);
            // Packets 0 to 3 are the first deal and 4 to 7 the second. Packet 6 gives half 1, so
            // it must match cards 4 to 7 of its seat's hand.
            const int half = packet / 4;
            EXPECT_EQ(CardList(hands[seat].begin() + 4 * half, hands[seat].begin() + 4 * half + 4),
                      cards);
        }
    }
    // The first packet goes to the seat after the dealer and wraps past 3, and the fourth packet
    // reaches the dealer. Dealer 3 therefore starts at seat 0 and ends at seat 3.
    EXPECT_EQ(SeatForPacket(0, 3), 0);
    EXPECT_EQ(SeatForPacket(3, 3), 3);
}

// Between the two deals the deck left is the split's second halves in dealing order, whichever
// order the hands hold their first four cards in; hands that are not four cards of the split
// give none.
TEST(DeckTest, TheSecondDealGivesTheRestOfTheSplit) {
    SeededRandom random(3);
    CardList deck = BuildDeck();
    ShuffleDeck(deck, random);
    for (int dealer = 0; dealer < 4; ++dealer) {
        const auto split = GroupPlayerCards(deck, dealer);
        std::map<int, CardList> hands;
        for (int seat = 0; seat < 4; ++seat) {
            // Skipping four from the back of an eight-card hand leaves its first four cards, in
            // reverse order.
            hands[seat] = CardList(split[seat].rbegin() + 4, split[seat].rend());  // reversed
        }
        const std::optional<CardList> rest = SecondDealDeck(split, hands, dealer);
        ASSERT_TRUE(rest);
        // Sixteen cards, four to a seat, are out after the first deal. The rest must come back in
        // exact deck order, because dealing it on has to give each seat the second half the split
        // promised.
        EXPECT_EQ(*rest, CardList(deck.begin() + 16, deck.end())) << dealer;
    }
    const auto split = GroupPlayerCards(deck, 0);
    std::map<int, CardList> hands;
    for (int seat = 0; seat < 4; ++seat) {
        hands[seat] = CardList(split[seat].begin(), split[seat].begin() + 4);
    }
    std::map<int, CardList> foreign = hands;
    // Seat 1 still holds four cards, but one belongs to seat 2's part of the split, so a check on
    // hand size alone would let it through.
    foreign[1][0] = split[2][0];
    std::map<int, CardList> short_ = hands;
    short_[3].pop_back();
    std::map<int, CardList> missing = hands;
    missing.erase(2);
    for (const auto& bad : {foreign, short_, missing}) {
        EXPECT_FALSE(SecondDealDeck(split, bad, 0));
    }
    // Four empty hands stand for a round without a split; valid first deals cannot make up for
    // that.
    EXPECT_FALSE(SecondDealDeck(std::vector<CardList>(4), hands, 0));
}

TEST(DeckTest, GatheringKeepsOneCopyAndRebuildsAShortDeck) {
    CardList played = BuildDeck();
    played[0].playedAsTrump = true;
    // Played cards and hands together now make 33 cards, so gathering has to drop one duplicate
    // without treating the deck as broken.
    std::vector<CardList> hands{Cards({"7S"})};  // a second copy of the seven of spades
    GatheredDeck gathered = GatherDeck(played, hands);
    EXPECT_FALSE(gathered.wasRebuilt);
    EXPECT_TRUE(IsCompleteDeck(gathered.deck));
    EXPECT_EQ(gathered.deck.back(), C("7S"));  // the last copy survives
    EXPECT_TRUE(std::none_of(gathered.deck.begin(), gathered.deck.end(),
                             [](const auto& c) { return c.playedAsTrump; }));

    // With no hands to add, the 31 cards cannot make a full deck. Gathering must then return a
    // fresh complete one and report it through wasRebuilt.
    played.pop_back();
    gathered = GatherDeck(played, {});
    EXPECT_TRUE(gathered.wasRebuilt);
    EXPECT_TRUE(IsCompleteDeck(gathered.deck));
}

// The first and last answers of the scripted draws mark inclusive limits: with a first argument of
// 1, a draw of 20 passes and 21 fails when the flag is true, and 10 passes and 11 fails when it is
// false. A first argument of 0 with the flag set plans a hand even on a draw of 100.
TEST(DeckTest, GoodHandChances) {
    Fixture::ScriptedRandom never({100, 100});
    EXPECT_TRUE(ShouldPlanGoodHand(0, true, never));
    EXPECT_FALSE(ShouldPlanGoodHand(0, false, never));
    EXPECT_FALSE(ShouldPlanGoodHand(3, true, never));
    // The four calls share this source and take one draw apiece, so their order must match the
    // list.
    Fixture::ScriptedRandom edge({20, 21, 10, 11});
    EXPECT_TRUE(ShouldPlanGoodHand(1, true, edge));
    EXPECT_FALSE(ShouldPlanGoodHand(1, true, edge));
    EXPECT_TRUE(ShouldPlanGoodHand(1, false, edge));
    EXPECT_FALSE(ShouldPlanGoodHand(1, false, edge));
}

TEST(DeckTest, PlannedHandsHaveTheirShape) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        SeededRandom random(seed);
        const CardList marriage = GetClientPlayerMarriageCards(random);
        ASSERT_EQ(marriage.size(), 8u);
        const TNCardType s1 = marriage[0].TnCardType;
        // The plan opens with jack, queen and king of one suit, in that order.
        EXPECT_EQ(CardList(marriage.begin(), marriage.begin() + 3),
                  (CardList{{11, s1}, {12, s1}, {13, s1}}));
        std::vector<int> suitCounts;
        for (auto suit :
             {TNCardType::SPADE, TNCardType::HEART, TNCardType::CLUB, TNCardType::DIAMOND}) {
            if (suit != s1) suitCounts.push_back(CountSuit(marriage, suit));
        }
        std::sort(suitCounts.begin(), suitCounts.end());
        // The other suits add 1 + 2 + 2 = 5 cards, so the eight-card plan has no fourth card in
        // the marriage suit. Sorting the counts makes the check independent of which suit got the
        // single card.
        EXPECT_EQ(suitCounts, (std::vector<int>{1, 2, 2}));

        const CardList a = GetGoodCards0(random);
        ASSERT_EQ(a.size(), 5u);
        EXPECT_EQ(CountSuit(a, a[0].TnCardType), 4);
        // Four cards of one suit come first and a jack of another suit closes the plan.
        EXPECT_EQ(a[4].CardValue, 11);
        EXPECT_NE(a[4].TnCardType, a[0].TnCardType);

        const CardList b = GetGoodCards1(random);
        ASSERT_EQ(b.size(), 8u);
        EXPECT_EQ(b[0].CardValue, 11);
        const int e = CountSuit(b, b[0].TnCardType);
        EXPECT_TRUE(e == 4 || e == 5) << e;

        for (const CardList* plan : {&marriage, &a, &b}) {
            EXPECT_TRUE(std::none_of(plan->begin(), plan->end(),
                                     [](const auto& c) { return c.CardValue == 7; }));
            CardList sorted = *plan;
            EXPECT_EQ(std::unique(sorted.begin(), sorted.end()) - sorted.begin(),
                      static_cast<long>(plan->size()));
        }
    }
}

TEST(DeckTest, ArrangedDeckDealsThePlanToTheHuman) {
    for (int dealer = 0; dealer < 4; ++dealer) {
        SCOPED_TRACE(dealer);
        SeededRandom random(static_cast<std::uint64_t>(dealer) + 11);
        CardList deck = BuildDeck();
        ShuffleDeck(deck, random);
        const CardList plan = GetGoodCards0(random);
        const CardList arranged = ArrangeDeck(deck, {{0, plan}}, dealer, random);
        ASSERT_TRUE(IsCompleteDeck(arranged));
        const CardList human = GroupPlayerCards(arranged, dealer)[0];
        // The plan has five cards but a first packet only four, so its last card must be placed in
        // seat 0's second packet, sixteen places further on in the deck.
        EXPECT_EQ(CardList(human.begin(), human.begin() + 5), plan);
    }
    // A short deck is never dealt from: the arrangement starts from a fresh one.
    SeededRandom random(3);
    EXPECT_TRUE(IsCompleteDeck(ArrangeDeck(Cards({"JS"}), {{0, Cards({"JH", "9H"})}}, 3, random)));
}

TEST(DeckTest, FirstGameMarkerIsClearedOneTimeInFifteen) {
    // Only the draw of 0 clears the marker. The draws 1 and 14 stand for the nearest and the
    // farthest of the fourteen that keep it.
    Fixture::ScriptedRandom random({0, 1, 14});
    EXPECT_TRUE(ShouldClearFirstGameMarker(random));
    EXPECT_FALSE(ShouldClearFirstGameMarker(random));
    EXPECT_FALSE(ShouldClearFirstGameMarker(random));
}

}  // namespace
}  // namespace TwentyNine
