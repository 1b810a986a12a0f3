// The bots' choices: which leads are safe, what they lead and how they follow.
#include <gtest/gtest.h>

#include <set>

#include "games/trick/call_break/rules/bot_play.h"
#include "tests/games/trick/call_break/rules/cards_fixture.h"

namespace call_break_testing {
namespace {

TEST(BotSafeCard, SafeOnceEveryHigherCardIsPlayedOrOwn) {
    const struct {
        const char* what;
        const char* card;
        const char* played;
        const char* own;
        bool safe;
    } cases[] = {
        {"king, ace played earlier", "HK", "HA C2 C3 C4", "HK H2", true},
        {"king, ace still out", "HK", "C2 C3 C4 C5", "HK H2", false},
        {"king under its own ace", "SK", "", "SA SK S2", true},
        {"queen under own ace, king out", "SQ", "", "SA SQ", false},
        {"an ace", "DA", "", "DA", true},
        {"a jack, the higher three all gone", "CJ", "CA CK", "CQ CJ", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsCardSafe(C(c.card), Cards(c.played), Cards(c.own)), c.safe) << c.what;
    }
}

TEST(BotLead, SafeNonSpadeThenSafeSpadeThenTheLowest) {
    // The first trick: spades may not lead, the ace of clubs is safe.
    const Hand first = Cards("S2 SA H5 H9 CA D3 D7 D8 D9 D10 DJ DQ DK");
    EXPECT_EQ(DecideCard(first, {}, Mode::CallBreak, {}, 1), C("CA"));
    // No safe card: the lowest, a value compared across suits.
    EXPECT_EQ(DecideCard(Cards("H5 H9 CQ D3 D7"), {}, Mode::CallBreak, {}, 1), C("D3"));
    // Only spades left with the ace and king: either, both over the rounds.
    std::set<std::string> led;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        led.insert(DecideCard(Cards("SA SK S4"), {}, Mode::CallBreak, Cards("H2 H3 H4 H5"), seed)
                       .ToString());
    }
    EXPECT_EQ(led, (std::set<std::string>{"Spade 13", "Spade 14"}));
    // The ace and low spades while the king is out: only the ace is safe.
    EXPECT_EQ(DecideCard(Cards("SA S4 S3"), {}, Mode::CallBreak, Cards("H2 H3 H4 H5"), 1), C("SA"));
}

TEST(BotFollow, CheapestWinnerElseLowest) {
    const struct {
        const char* what;
        const char* hand;
        const char* trick;
        Mode mode;
        const char* card;
    } cases[] = {
        {"queen winning, holding king and ace", "HK HA C2", "H5 HQ", Mode::CallBreak, "HK"},
        {"a spade winning: the lowest heart", "H4 HK HA", "H5 S2", Mode::CallBreak, "H4"},
        {"out of suit and spades: the king of diamonds beats the queen of hearts", "C3 DK", "H5 HQ",
         Mode::CallBridge, "DK"},
        {"out of hearts: the cheapest spade", "S3 SK D2", "H5 HQ", Mode::CallBreak, "S3"},
        {"must overtrump: the king", "S3 SK D2", "H5 S9", Mode::CallBreak, "SK"},
        {"cannot win: the lowest heart", "H2 H9", "H5 HA", Mode::CallBridge, "H2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecideCard(Cards(c.hand), Cards(c.trick), c.mode, {}, 1), C(c.card)) << c.what;
    }
    EXPECT_TRUE(IsCard1BiggerThanCard2(C("DK"), C("HQ")));
    EXPECT_TRUE(IsCard1BiggerThanCard2(C("S2"), C("HA")));
    EXPECT_FALSE(IsCard1BiggerThanCard2(C("HA"), C("S2")));
}

}  // namespace
}  // namespace call_break_testing
