// The bot's draw and discard, and the deck: plain choices on hands written as text.
#include "games/rummy/gin_rummy/rules/bot_rules.h"

#include <gtest/gtest.h>

#include "games/rummy/gin_rummy/rules/deck_rules.h"
#include "games/rummy/gin_rummy/rules/utilities.h"
#include "tests/games/rummy/gin_rummy/rules/cards_fixture.h"

namespace gin_rummy_testing {
namespace {

int NoRandom(int) {
    return 0;
}

TEST(BotRules, GoesGinOnlyWhenTheDiscardLeavesNoDeadwood) {
    struct Case {
        const char* hand;  // ten cards, then the card just taken from the open pile
        bool gin;
        const char* discard;
    };
    // The card just taken may not be thrown, so the bot's own pick falls on another card: a
    // ten-point king out of a set would pass a test on points alone and leave 3 behind.
    const Case cases[] = {{"KS KH KC 4S 5S 6S 7H 8H 9H 3C 5D", false, "KS"},
                          {"KS KH KC 4S 5S 6S 7H 8H 9H 10H 5D", true, "5D"}};
    for (const Case& c : cases) {
        const CardGroup hand = Hand(c.hand);
        const BotDiscard d = ChooseBotDiscardOrGin(hand, hand.back(), NoRandom);
        ASSERT_TRUE(d.card) << c.hand;
        EXPECT_EQ(d.isGin, c.gin) << c.hand;
        EXPECT_EQ(Name(*d.card), c.discard) << c.hand;
        // Only the gin may throw the card just taken.
        if (!c.gin) {
            EXPECT_NE(d.card, hand.back()) << c.hand;
        }
    }
}

TEST(BotRules, DrawsTheOpenCardWhenItHelpsElseTheStockOrPasses) {
    struct Case {
        const char* hand;
        const char* open;
        bool firstTurn, stockEmpty;
        DrawChoice bot, human;
    };
    const Case cases[] = {
        // 9S makes a set of the nines: both take it.
        {"3S 4S 5S 9H 9C KD QD JC 2H 8C", "9S", false, false, DrawChoice::OpenCard,
         DrawChoice::OpenCard},
        // The king of spades helps nobody: the stock, or a pass on the first turn.
        {"3S 4S 5S 9H 9C KD QD JC 2H 8C", "KS", false, false, DrawChoice::Stock, DrawChoice::Stock},
        {"3S 4S 5S 9H 9C KD QD JC 2H 8C", "KS", true, false, DrawChoice::Pass, DrawChoice::Pass},
        {"3S 4S 5S 9H 9C KD QD JC 2H 8C", "KS", false, true, DrawChoice::Pass, DrawChoice::Stock},
    };
    for (const Case& c : cases) {
        const CardGroup hand = Hand(c.hand);
        const CardPtr open = C(c.open);
        const int deadwood = Utilities::GetMinDeadwood(hand);
        EXPECT_EQ(ChooseBotDraw(hand, open, deadwood, c.firstTurn, c.stockEmpty), c.bot)
            << c.hand << " + " << c.open;
        EXPECT_EQ(ChooseHumanDraw(hand, open, deadwood, c.firstTurn), c.human)
            << c.hand << " + " << c.open;
    }
    // Never the twin of a card it holds (a second deck).
    EXPECT_FALSE(BotOpenDeckCheck(Hand("3S 4S 9H 9C"), C("9H")));
}

TEST(DeckRules, OneDeckInKitOrderAndTheUpCardNeverTheTop) {
    const CardGroup deck = MakeDeck(0);
    ASSERT_EQ(deck.size(), 52u);
    EXPECT_EQ(Name(*deck.front()), "2S");
    EXPECT_EQ(Name(*deck.back()), "AD");
    // Never the top: a draw of 0 gives index 1; a stock of one card has no up-card to turn.
    EXPECT_EQ(UpCardIndex(32, NoRandom), 1);
    EXPECT_EQ(UpCardIndex(32, [](int n) { return n - 1; }), 31);
    EXPECT_EQ(UpCardIndex(1, NoRandom), -1);
}

}  // namespace
}  // namespace gin_rummy_testing
