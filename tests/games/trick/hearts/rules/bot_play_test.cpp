// The bot's card at each place in a trick.
#include <gtest/gtest.h>

#include "games/trick/hearts/rules/bot_play.h"
#include "games/trick/hearts/rules/hearts_rules.h"
#include "tests/games/trick/hearts/rules/cards_fixture.h"

namespace hearts_testing {
namespace {

// Each row runs through the rules' own playable filter before the bot chooses, so a row checks the
// two together.
TEST(HeartsBot, LeadsLowFollowsLowAndThrowsItsWorstWhenVoid) {
    // The trick is written in play order, led card first, and its length sets the bot's place: ""
    // leads, "C5 C9" makes it third, three cards make it last.
    const struct {
        const char* what;
        const char* hand;
        const char* trick;
        bool pointPlayed;
        bool firstTrick;
        const char* plays;
    } cases[] = {
        {"leads its lowest clean card", "C3 C9 SQ", "", false, false, "C3"},
        {"holding only point cards, leads its lowest heart", "H9 H4 SQ", "", false, false, "H4"},
        {"leads the two of clubs to the first trick", "C2 D3 H4", "", false, true, "C2"},
        {"second, void: throws the queen of spades", "SQ HA D4", "C5", false, false, "SQ"},
        {"third, void without the queen: its highest heart", "HK H2 DA", "C5 C9", false, false,
         "HK"},
        {"second, follows with its lowest of the suit", "C2 C9 CK", "C5", false, false, "C2"},
        {"follows spades with its lowest spade, keeping the queen", "SQ S3 SA", "S9", false, false,
         "S3"},
        {"last on a trick with a heart: ducks low", "C3 CJ CA", "C5 H2 C9", true, false, "C3"},
        {"last on a clean club trick: takes it high", "C3 CJ CA", "C5 D2 C9", false, false, "CA"},
        {"last on a clean spade trick with the queen: the queen", "S3 SQ SK", "S5 D2 S9", false,
         false, "SQ"},
        {"last and void: throws its worst", "SQ H3 D9", "C5 C8 C9", false, false, "SQ"},
    };
    for (const auto& c : cases) {
        const Hand hand = Cards(c.hand);
        const Hand trick = Cards(c.trick);
        // The two flags reach the bot only through this list: "C2 D3 H4" on the first lead leaves
        // just C2 to choose from.
        const std::vector<int> playable =
            GetPlayableCardIndexes(hand, trick, c.pointPlayed, c.firstTrick);
        // The playable entries are positions in this hand, so its order must not change between
        // the two calls.
        const HeartsCard card = DecideCard(hand, playable, trick);
        EXPECT_EQ(Text(card), c.plays) << c.what;
        // Checked apart from the expected text, so a row that expects an illegal card fails too.
        EXPECT_TRUE(IsPlayable(hand, trick, c.pointPlayed, c.firstTrick, card)) << c.what;
    }
    // With mixed suits and no trick, the king beats the nine and the four.
    EXPECT_EQ(Text(GetHighestCardPossible(Cards("C9 S4 DK"))), "DK");
    EXPECT_EQ(Text(GetLowestCardPossible(Cards("SQ H9 H4"))), "H4");
}

}  // namespace
}  // namespace hearts_testing
