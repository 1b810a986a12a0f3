// The bot's trump choice, its card for a trick and its blind picks in a trade.
#include <gtest/gtest.h>

#include <set>

#include "games/trick/two_three_five/rules/bot_play.h"
#include "tests/games/trick/two_three_five/rules/cards_fixture.h"

namespace two_three_five_testing {
namespace {

// Pins the bot's decisions on hands written as text, with no table or clock: the trump suit, the
// card for a trick and the positions drawn in a trade. Cards are answered as positions in the
// hand, counted from 0 in the order written, so the order of a test hand matters. The suit scan
// that works on such positions is tested on its own.
TEST(BotTrump, MostCardsOfASuitTiesToTheFirstMet) {
    // Spades and clubs both have two cards and the spades stand first, so a later suit needs
    // strictly more to win, as the three clubs do in the next hand.
    EXPECT_EQ(ChooseTrump(H("S8 S12 H9 C10 C11")).suit, CardType::Spade);
    EXPECT_EQ(ChooseTrump(H("S8 H9 H12 C10 C11 C13")).suit, CardType::Club);
    EXPECT_EQ(ChooseTrump(H("S8 S12 H9 C10 C11")).count, 2);
}

TEST(BotCard, ChoosesByTheTrickAndItsHand) {
    struct Case {
        const char* name;
        const char* hand;
        const char* trick;
        CardType trump;
        int index;
    };
    // The trick's length sets the bot's place: empty means it leads, one card that it plays
    // second, two that it plays last. In the first case the 13 is the value to beat though it is a
    // diamond, so C14 at index 1 is expected and not C10.
    const Case cases[] = {
        {"last: beats the trick's highest value with its lowest club above it", "C10 C14 D8",
         "C9 D13", CardType::Spade, 1},
        {"last: cannot beat 13, so its lowest club", "C10 C11 D8", "C9 D13", CardType::Spade, 0},
        {"second: the heart seven at once", "H9 H16 C8", "H12", CardType::Spade, 1},
        {"second: the heart seven even over a trump", "H9 H16 C8", "H12 S8", CardType::Spade, 1},
        {"last without a trump in the trick: the lowest heart above the highest", "H11 H13 H16 C8",
         "H12 C9", CardType::Spade, 1},
        {"a trump in the trick: the lowest of the led suit, not the ace", "C9 C14 D8", "C10 S8",
         CardType::Spade, 0},
        {"second, no trump: the ace of the led suit", "C9 C14 D8", "C10", CardType::Spade, 1},
        {"second, no ace: the lowest", "C9 C12 D8", "C10", CardType::Spade, 0},
        {"leading with trump first in hand: the lowest trump", "S8 S14 H14 C9", "", CardType::Spade,
         0},
        {"leading: the trump ace", "S8 H9 C9 C14", "", CardType::Club, 3},
        {"leading: an ace of another suit", "S8 S14 H9 C9", "", CardType::Club, 1},
        {"leading: hearts skipped for their seven, the club ace", "S9 H14 H16 C14 D8", "",
         CardType::Diamond, 3},
        {"leading: a trump seven above the ace, so no trump lead", "S9 H14 H16 D9", "",
         CardType::Heart, 0},
        {"leading, no ace: the lowest non-trump", "S9 H12 C10 D8", "", CardType::Diamond, 0},
        {"void in the led suit and trumps: the lowest card", "S12 C9 C8", "H10", CardType::Diamond,
         2},
        {"void in the led suit: trumps only", "S9 S13 C11", "H10", CardType::Spade, 0},
        {"one card", "D12", "H9 C9", CardType::Spade, 0},
    };
    for (const Case& c : cases) {
        const Hand hand = H(c.hand);
        const Hand trick = H(c.trick);
        const BotCardChoice got = ChooseCard(hand, trick, c.trump);
        EXPECT_EQ(got.index, c.index) << c.name;
        // Checked apart from the expected index, so a row that asks for an illegal card fails as
        // well.
        const std::vector<int> legal = LegalPlays(hand, trick, c.trump);
        EXPECT_NE(std::find(legal.begin(), legal.end(), got.index), legal.end()) << c.name;
    }
}

TEST(BotCard, OnlyTheFirstRunOfASuitIsScanned) {
    // A club given by the human stands at the end of the hand, apart from the others.
    EXPECT_EQ(GetCardTypeIndexes(H("C9 C10 D8 C14"), CardType::Club, 0), (std::vector<int>{0, 1}));
    // The last argument is a bound the value must exceed: with 9, C9 drops out and only C10 at
    // index 1 is left.
    EXPECT_EQ(GetCardTypeIndexes(H("C9 C10 D8"), CardType::Club, 9), (std::vector<int>{1}));
    // None stands for no suit filter, so both cards come back.
    EXPECT_EQ(GetCardTypeIndexes(H("C9 D8"), CardType::None, 0).size(), 2u);
}

TEST(BotTrade, DistinctPositionsRepeatableBySeed) {
    for (std::uint64_t seed = 1; seed < 40; ++seed) {
        const std::vector<int> p = DrawTradePositions(4, 10, seed);
        ASSERT_EQ(p.size(), 4u);
        // A set drops repeats, so four left means four different positions.
        EXPECT_EQ(std::set<int>(p.begin(), p.end()).size(), 4u);
        for (int i : p) {
            EXPECT_GE(i, 0);
            EXPECT_LT(i, 10);
        }
        EXPECT_EQ(p, DrawTradePositions(4, 10, seed));
    }
    EXPECT_TRUE(DrawTradePositions(0, 10, 3).empty());
    // Asking for more positions than there are cards gives each card once: five from two yields
    // two.
    EXPECT_EQ(DrawTradePositions(5, 2, 3).size(), 2u);
}

}  // namespace
}  // namespace two_three_five_testing
