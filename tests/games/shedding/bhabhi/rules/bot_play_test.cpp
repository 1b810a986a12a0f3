// The bot's card: its lead, its duck under the winning card and its cut.
#include <gtest/gtest.h>

#include "games/shedding/bhabhi/rules/bot_play.h"
#include "tests/games/shedding/bhabhi/rules/cards_fixture.h"

namespace bhabhi_testing {
namespace {

using namespace Bhabhi;

// Each row is one decision: the bot leads, follows the suit of the first played card, or is void
// in it and cuts. Aces count 14, above kings.
TEST(BotPlay, LeadsLowDucksUnderTheWinnerAndCutsWithItsHighestCard) {
    const struct {
        const char* what;
        const char* hand;
        // Cards stand in play order, so the first sets the suit to follow while the highest of
        // that suit is the one to duck under. With H7 HK down, a hand of H2 H8 HQ gives the queen,
        // as 12 is the closest below 13; ducking under the 7 would give H2.
        const char* played;
        TriedSuits tried;
        const char* card;
    } cases[] = {
        {"lead: the lowest card of any suit", "S9 H3 C2 D2", "", {}, "Club 2"},
        {"lead: equal values go to the earlier suit", "S5 H2 D2", "", {}, "Heart 2"},
        {"lead: tried suits are avoided",
         "S9 H3 C2",
         "",
         {CardType::Club, CardType::Heart},
         "Spade 9"},
        {"lead: every held suit tried, the lowest of any",
         "S9 H3",
         "",
         {CardType::Spade, CardType::Heart},
         "Heart 3"},
        {"follow: the highest card below the winner", "H2 H5 H9 HK", "HJ H10", {}, "Heart 9"},
        {"follow: ducks under the winner, not the leader", "H2 H8 HQ", "H7 HK", {}, "Heart 12"},
        {"follow: only higher cards, the lowest", "H9 HQ HA", "H2 H8", {}, "Heart 9"},
        {"void: the highest card, an ace before a king", "S5 HK DA", "C4", {}, "Diamond 14"},
        {"void: between two aces the spade first", "SA HA C9", "D4", {}, "Spade 14"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Hand hand = H(c.hand);
        const BotChoice choice = ChooseBotCard(hand, H(c.played), c.tried);
        // The cast below would turn -1 into a huge index, so a missing choice has to end the test
        // here.
        ASSERT_GE(choice.handIndex, 0);
        EXPECT_EQ(hand[static_cast<std::size_t>(choice.handIndex)].ToString(), c.card);
    }
    // An empty hand has no card to choose, which the index reports as -1.
    EXPECT_EQ(ChooseBotCard({}, {}, {}).handIndex, -1);
}

TEST(BotPlay, TriedSuitsAreNotedOnce) {
    TriedSuits tried;
    NoteTriedSuit(tried, CardType::Heart);
    NoteTriedSuit(tried, CardType::Heart);
    NoteTriedSuit(tried, CardType::Club);
    EXPECT_EQ(tried, (TriedSuits{CardType::Heart, CardType::Club}));
}

}  // namespace
}  // namespace bhabhi_testing
