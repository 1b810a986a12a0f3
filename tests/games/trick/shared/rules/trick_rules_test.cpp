// Who takes a trick, with a trump suit and without one, and what a bot reads off the cards seen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "games/trick/shared/rules/trick_rules.h"

namespace trick_testing {
namespace {

using Commons::CardType;

// The kit's plain record, compared by suit and value as the games' records are.
struct Card : Commons::Card {
    using Commons::Card::Card;
    friend bool operator==(const Card& a, const Card& b) {
        return a.cardType() == b.cardType() && a.value() == b.value();
    }
};

// "S2 HK DA C10": suit letter, then 2 to 10 or J Q K A.
std::vector<Card> Cards(const std::string& text) {
    // Blank text gives no words and so an empty vector, which the "no cards" case and the empty
    // played and own lists below rely on.
    std::vector<Card> cards;
    std::istringstream in(text);
    for (std::string w; in >> w;) {
        // Any first letter other than S, H or C reads as a diamond, so the tables must spell their
        // suits exactly.
        const CardType suit = w[0] == 'S'   ? CardType::Spade
                              : w[0] == 'H' ? CardType::Heart
                              : w[0] == 'C' ? CardType::Club
                                            : CardType::Diamond;
        // Everything after the suit letter is the rank, so "C10" yields "10" and the value 10. The
        // letters map to 11 to 14 with the ace on top; any other rank goes to std::stoi, which
        // throws when the text does not start with a number.
        const std::string rank = w.substr(1);
        const int value = rank == "J"   ? 11
                          : rank == "Q" ? 12
                          : rank == "K" ? 13
                          : rank == "A" ? 14
                                        : std::stoi(rank);
        cards.emplace_back(suit, value);
    }
    return cards;
}

// The winner is a position in the trick, not a seat, and -1 for an empty trick. With spades as
// trump, "H4 S3 SQ S9" holds trumps of 3, 12 and 9, so position 2 wins. With CardType::None no
// suit is special: in "H4 SA H6 S2" only the hearts compete and the 6 at position 2 wins.
TEST(TrickWinner, HighestOfTheLedSuitUnlessATrumpWasPlayed) {
    const struct {
        const char* what;
        const char* trick;
        CardType trump;
        int winner;
    } cases[] = {
        {"no cards", "", CardType::Spade, -1},
        {"one card", "H4", CardType::Spade, 0},
        {"highest of the led suit", "H4 HK H9 HQ", CardType::Spade, 1},
        {"another suit never takes it", "H4 DA CA H5", CardType::Spade, 3},
        {"the low trump beats the led ace", "HA S2 HK H3", CardType::Spade, 1},
        {"the highest trump", "H4 S3 SQ S9", CardType::Spade, 2},
        {"trump led: the highest trump", "S5 H9 SK S7", CardType::Spade, 2},
        {"the leader keeps a tie-free trick", "DK D2 C3 H4", CardType::Spade, 0},
        {"no trump: a spade is a discard", "H4 SA H6 S2", CardType::None, 2},
        {"no trump, spades led", "S4 SA H6 SK", CardType::None, 1},
        {"another trump suit", "S9 H2 SA D3", CardType::Heart, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Trick::TrickWinnerIndex(Cards(c.trick), c.trump), c.winner) << c.what;
    }
}

// A higher card counts as seen whether it was played or is held by the bot itself. For the ten of
// hearts the ace and queen were played and the king and jack are held, so nothing above it is out.
// One missing card is enough to make it unsafe, as the king is for the queen.
TEST(TrickBots, ACardIsSafeOnceEveryHigherCardOfItsSuitIsSeen) {
    const struct {
        const char* what;
        const char* card;
        const char* played;
        const char* own;
        bool safe;
    } cases[] = {
        {"the ace", "HA", "", "", true},
        {"the king with the ace out", "HK", "", "", false},
        {"the king, the ace played", "HK", "HA", "", true},
        {"the king, the ace held", "HK", "", "HA", true},
        {"the queen, the king still out", "HQ", "HA", "", false},
        {"other suits do not count", "HK", "SA DA", "CA", false},
        {"the ten, the rest seen on both sides", "H10", "HA HQ", "HK HJ", true},
    };
    for (const auto& c : cases) {
        // A fresh list for each case, so that the last line read below belongs to this call.
        std::vector<std::string> lines;
        // Each view is copied into a string, because the text behind it need not live past the
        // callback.
        const Trick::RuleLog log = [&lines](std::string_view l) { lines.emplace_back(l); };
        EXPECT_EQ(Trick::IsCardSafe(Cards(c.card)[0], Cards(c.played), Cards(c.own), log), c.safe)
            << c.what;
        // Calling back() on an empty vector is undefined, so the test stops here if the rule
        // logged nothing.
        ASSERT_FALSE(lines.empty());
        // The last logged line must agree with the answer: it says "no counter out" exactly when
        // the card is safe.
        EXPECT_EQ(lines.back().find("no counter out") != std::string::npos, c.safe) << c.what;
    }
    // The lowest spade is safe only with all twelve above it seen. Passing nullptr also covers a
    // call without a log.
    EXPECT_TRUE(Trick::IsCardSafe(Cards("S2")[0], Cards("SA SK SQ SJ S10 S9 S8 S7 S6 S5 S4 S3"), {},
                                  nullptr));
}

// The third argument is the trump suit, and it can reverse the answer for the same two cards: the
// two of spades beats the king of hearts while spades are trump and loses to it once hearts are.
TEST(TrickBots, ATrumpBeatsAPlainCardAndOneSuitComparesByValue) {
    const Card h9(CardType::Heart, 9), hk(CardType::Heart, 13), s2(CardType::Spade, 2);
    EXPECT_TRUE(Trick::IsCard1BiggerThanCard2(hk, h9, CardType::Spade));
    EXPECT_FALSE(Trick::IsCard1BiggerThanCard2(h9, hk, CardType::Spade));
    EXPECT_TRUE(Trick::IsCard1BiggerThanCard2(s2, hk, CardType::Spade));
    EXPECT_FALSE(Trick::IsCard1BiggerThanCard2(hk, s2, CardType::Spade));
    EXPECT_TRUE(Trick::IsCard1BiggerThanCard2(hk, s2, CardType::Heart));
}

}  // namespace
}  // namespace trick_testing
