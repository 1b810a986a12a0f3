// The order seats rank cards in, the pass choice and the pass partners.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "games/trick/hearts/rules/hearts_rules.h"
#include "tests/games/trick/hearts/rules/cards_fixture.h"

namespace hearts_testing {
namespace {

TEST(HeartsCards, PointsAreOneAHeartAndThirteenForTheQueenOfSpades) {
    const Hand deck = FullDeck();
    ASSERT_EQ(deck.size(), 52u);
    EXPECT_EQ(PointsOf(deck), kRoundPoints);
    for (const HeartsCard& c : deck) {
        const int want = c.cardType() == CardType::Heart ? 1 : c.IsQueenOfSpades() ? 13 : 0;
        EXPECT_EQ(c.point(), want) << c.ToString();
    }
    HeartsCard c(CardType::Spade, 11);
    c.SetValue(12);
    EXPECT_EQ(c.point(), 13) << "the points follow the card";
    EXPECT_EQ(C("C2").ToString(), "Club 2");
}

// A sort needs a strict weak order: never a before a, never both a before b and b before a,
// and a before b before c means a before c. Checked on every pair and triple of the deck.
TEST(HeartsCardOrder, IsAStrictOrderOnEveryPairOfTheDeck) {
    const Hand deck = FullDeck();
    for (const HeartsCard& a : deck) {
        EXPECT_FALSE(RanksBefore(a, a)) << a.ToString();
        EXPECT_EQ(CompareCard(a, a), 0);
        for (const HeartsCard& b : deck) {
            if (a == b) continue;
            EXPECT_NE(RanksBefore(a, b), RanksBefore(b, a)) << a.ToString() << " " << b.ToString();
            EXPECT_EQ(CompareCard(a, b), -CompareCard(b, a));
            for (const HeartsCard& c : deck) {
                if (RanksBefore(a, b) && RanksBefore(b, c)) {
                    ASSERT_TRUE(RanksBefore(a, c))
                        << a.ToString() << " " << b.ToString() << " " << c.ToString();
                }
            }
        }
    }
}

TEST(HeartsCardOrder, RunsFromTheQueenOfSpadesThroughTheHeartsToTheLowestCleanCard) {
    const struct {
        const char* first;
        const char* second;
    } pairs[] = {
        {"SQ", "HA"},  {"HA", "HK"}, {"H2", "CA"}, {"H2", "SA"},
        {"D10", "S9"}, {"SA", "SK"}, {"SK", "CK"}, {"CK", "DK"},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(CompareCard(C(p.first), C(p.second)), -1) << p.first << " before " << p.second;
    }
}

// However a hand comes in, it comes out of the sort the same.
TEST(HeartsCardOrder, SortsTheSameCardsTheSameWayFromAnyStart) {
    const Hand hand = Cards("S4 H9 SQ C4 D4 HA CK DK S2 C9 H3 DA SA");
    Hand shuffled = hand;
    std::mt19937 random(3);
    for (int round = 0; round < 20; ++round) {
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        EXPECT_EQ(Text(SortedByRank(shuffled)), "SQ HA H9 H3 SA DA CK DK C9 S4 C4 D4 S2")
            << Text(shuffled);
    }
}

TEST(HeartsPass, OffersTheQueenOfSpadesThenTheHighestHeartsThenTheHighestCards) {
    const struct {
        const char* hand;
        const char* offered;
    } cases[] = {
        {"S2 S3 SQ C4 C5 H2 HJ HA D2 D3 D4 D5 D6", "SQ HA HJ"},
        {"S2 S3 S4 C4 C5 H2 D2 D3 D4 D5 D6 C10 CA", "H2 CA C10"},
        {"S2 S3 S4 C4 C5 C6 D2 D3 D4 D5 DK C10 SA", "SA DK C10"},
        {"SQ SK SA H5", "SQ H5 SA"},
    };
    for (const auto& c : cases) {
        const Hand hand = Cards(c.hand);
        EXPECT_EQ(At(hand, PassChoice(hand)), c.offered) << c.hand;
    }
}

// The cycle goes left, right, across, none, and round again; each pass lands on a seat that
// receives from exactly one other.
TEST(HeartsPass, GoesLeftRightAcrossThenNotAtAll) {
    const struct {
        int round;
        int partners[kSeatCount];
        const char* label;
    } cases[] = {
        {1, {3, 0, 1, 2}, "Pass to left"},
        {2, {1, 2, 3, 0}, "Pass to right"},
        {3, {2, 3, 0, 1}, "Pass across"},
        {4, {-1, -1, -1, -1}, ""},
    };
    for (const auto& c : cases) {
        for (int s = 0; s < kSeatCount; ++s) {
            const int to = GetPlayerITradePartner(c.round, s);
            EXPECT_EQ(to, c.partners[s]) << "round " << c.round << " seat " << s;
            if (to >= 0) {
                EXPECT_EQ(GetPlayerITradeSource(c.round, to), s);
            }
        }
        EXPECT_EQ(PassLabel(c.round), c.label);
    }
    int round = 0;
    std::vector<int> cycle;
    for (int r = 0; r < 6; ++r) cycle.push_back(round = NextTradeRound(round));
    EXPECT_EQ(cycle, (std::vector<int>{1, 2, 3, 4, 1, 2}));
}

}  // namespace
}  // namespace hearts_testing
