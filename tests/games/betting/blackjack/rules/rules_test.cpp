// The fixed rules and the chip arithmetic, against small hands.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "games/betting/blackjack/rules/blackjack_rules.h"

namespace Blackjack {
namespace {

// Values 2 to 14 (14 the ace), all spades: suits do not count.
BlackJackCards Hand(std::initializer_list<int> values) {
    // Cards are made directly, without a deck, so a hand may repeat a card, as in 7, 7, 7.
    BlackJackCards out;
    for (int v : values)
        out.push_back(std::make_shared<BlackJackCard>(Commons::CardType::Spade, v));
    return out;
}

// Face cards count 10. An ace stores 0 because its worth, 1 or 11, depends on the rest of the hand
// and is settled when the hand is totalled.
TEST(BlackjackRules, PointsAreFixedWhenACardIsMade) {
    const struct {
        int value, point;
    } cases[] = {{2, 2}, {9, 9}, {10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(BlackJackCard(Commons::CardType::Heart, c.value).Point(), c.point) << c.value;
    }
}

// One ace counts 11 when that keeps the hand at 21 or less, and the others count 1: A, A, A, 8 is
// 11 + 1 + 1 + 8 = 21, while A, 9, 5 falls back to 15. The label gives both totals for a hand such
// as A + 6, "7 / 17", but a single number for 21 and for the hands with two aces. An empty hand
// totals 0.
TEST(BlackjackRules, HandTotalsAndLabelsCountSoftAces) {
    const struct {
        std::initializer_list<int> cards;
        int points;
        const char* label;
    } cases[] = {
        {{13, 12}, 20, "20"},      {{14, 9}, 20, "10 / 20"},
        {{14, 9, 5}, 15, "15"},    {{14, 14, 14, 8}, 21, "21"},
        {{14, 6}, 17, "7 / 17"},   {{14, 14}, 12, "12"},
        {{14, 14, 9}, 21, "21"},   {{14, 13}, 21, "21"},
        {{14, 5}, 16, "6 / 16"},   {{14, 14, 5}, 17, "17"},
        {{7, 7, 7}, 21, "21"},     {{10, 12, 5}, 25, "25"},
        {{14}, 11, "1 / 11"},      {{}, 0, "0"},
        {{5, 6, 14, 9}, 21, "21"},
    };
    for (const auto& c : cases) {
        const BlackJackCards hand = Hand(c.cards);
        EXPECT_EQ(GameData::GetCardsPoints(hand), c.points) << c.label;
        EXPECT_EQ(GameData::PointsLabel(hand), c.label);
    }
}

// Each case as a round brings it to the rule. An unsplit hand that busts meets the dealer's
// first two cards, as the dealer then neither shows nor draws, and two cards never bust; after
// a split the dealer plays on for the other hand and may bust as well.
TEST(BlackjackRules, WinnerOfAHandAgainstTheDealer) {
    // Totals decide, not the number of cards: a two-card 21 only draws with 7 + 7 + 7, and the
    // higher payout for a natural is left to the settlement. Where both sides bust, 26 against 26
    // and 22 against 22 are draws, which gives a split hand its bet back.
    const struct {
        const char* name;
        std::initializer_list<int> player, dealer;
        MatchWinner winner;
    } cases[] = {
        {"unsplit bust against the dealer's two cards", {10, 12, 13}, {10, 6}, MatchWinner::DEALER},
        {"unsplit bust against two aces", {10, 6, 9}, {14, 14}, MatchWinner::DEALER},
        {"unsplit 18 against a dealer's bust", {10, 8}, {10, 6, 12}, MatchWinner::PLAYER},
        {"split hand bust against a dealer's bust", {8, 8, 10}, {10, 6, 12}, MatchWinner::DRAW},
        {"split hand 22 against a dealer's 22", {8, 4, 10}, {10, 2, 10}, MatchWinner::DRAW},
        {"split hand bust against a dealer's 18", {8, 8, 10}, {10, 8}, MatchWinner::DEALER},
        {"split hand 18 against a dealer's 22", {8, 10}, {10, 2, 10}, MatchWinner::PLAYER},
        {"the higher total wins", {10, 9}, {10, 8}, MatchWinner::PLAYER},
        {"the lower total loses", {10, 7}, {10, 8}, MatchWinner::DEALER},
        {"equal totals draw", {10, 8}, {9, 9}, MatchWinner::DRAW},
        {"two-card 21 against three-card 21", {14, 13}, {7, 7, 7}, MatchWinner::DRAW},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameData::GetMatchWinner(Hand(c.player), Hand(c.dealer)), c.winner) << c.name;
    }
}

// The player's own cards come before the winner. Ace and king give BLACKJACK even on a draw, and
// 10 + 9 + 5 = 24 gives BUST; other hands take the banner of the result. A 21 in three cards is no
// natural, so it reads as an ordinary win.
TEST(BlackjackRules, BannerNamesTheHand) {
    EXPECT_EQ(GameData::BannerFor(Hand({14, 13}), MatchWinner::DRAW), MatchEndText::BLACKJACK);
    EXPECT_EQ(GameData::BannerFor(Hand({14, 13}), MatchWinner::PLAYER), MatchEndText::BLACKJACK);
    EXPECT_EQ(GameData::BannerFor(Hand({10, 9, 5}), MatchWinner::DEALER), MatchEndText::BUST);
    EXPECT_EQ(GameData::BannerFor(Hand({10, 9}), MatchWinner::PLAYER), MatchEndText::PLAYER_WON);
    EXPECT_EQ(GameData::BannerFor(Hand({10, 9}), MatchWinner::DRAW), MatchEndText::DRAW);
    EXPECT_EQ(GameData::BannerFor(Hand({10, 7}), MatchWinner::DEALER), MatchEndText::DEALER_WON);
    EXPECT_EQ(GameData::BannerFor(Hand({7, 7, 7}), MatchWinner::PLAYER), MatchEndText::PLAYER_WON);
}

// The second argument says whether the player has a natural. It overrides the total, so a dealer
// on 12 stops as well.
TEST(BlackjackRules, DealerDrawsBelowSeventeenUnlessThePlayerHasANatural) {
    EXPECT_TRUE(GameData::DealerDraws(16, false));
    EXPECT_FALSE(GameData::DealerDraws(17, false));
    // Soft 17 (A + 6) stands.
    EXPECT_FALSE(GameData::DealerDraws(GameData::GetCardsPoints(Hand({14, 6})), false));
    EXPECT_FALSE(GameData::DealerDraws(12, true));
}

// Double needs two cards totalling 9, 10 or 11 in these cases; 5 + 3 is too low, and A + 8 counts
// as 19, not 9. Split goes by point value rather than rank, so 10 and king qualify. A hand that is
// already split gets neither.
TEST(BlackjackRules, TurnButtonsOffered) {
    const struct {
        std::initializer_list<int> cards;
        bool isSplit, affordable, doubleDown, split;
    } cases[] = {
        {{6, 5}, false, true, true, false},
        {{8, 8}, false, true, false, true},
        {{5, 5}, false, true, true, true},
        {{14, 8}, false, true, false, false},
        {{14, 14}, false, true, false, true},
        {{10, 13}, false, true, false, true},
        {{4, 5}, false, true, true, false},
        {{5, 3}, false, true, false, false},
        {{6, 5, 2}, false, true, false, false},
        {{5, 5}, true, true, false, false},
        // Neither the balance nor a refill covers the extra bet.
        {{5, 5}, false, false, false, false},
    };
    for (const auto& c : cases) {
        const TurnOptions o = OfferedTurns(Hand(c.cards), c.isSplit, c.affordable);
        // Hit and Stand do not depend on the cards, the split or the balance in these cases.
        EXPECT_TRUE(o.hit && o.stand);
        EXPECT_EQ(o.doubleDown, c.doubleDown);
        EXPECT_EQ(o.split, c.split);
    }
}

// The amount is what goes back to the balance, stake included: twice the bet for a win, two and a
// half times for a natural, the bet itself for a draw and nothing for a loss. The label differs on
// a loss, where it carries the bet lost: amount 0, label 100. Half chips round to the even number,
// so 3,000,000,001 x 2.5 = 7,500,000,002.5 becomes 7,500,000,002.
TEST(BlackjackChips, SettlementOfEveryOutcome) {
    const struct {
        Chips bet;
        MatchWinner winner;
        bool isBlackjack;
        Chips amount, label;
    } cases[] = {
        {100, MatchWinner::PLAYER, true, 250, 250},
        {5, MatchWinner::PLAYER, true, 12, 12},  // 12.5 to the even 12
        {7, MatchWinner::PLAYER, true, 18, 18},  // 17.5 to the even 18
        {9, MatchWinner::PLAYER, true, 22, 22},  // 22.5 to 22
        {400, MatchWinner::PLAYER, false, 800, 800},
        {100, MatchWinner::DRAW, true, 100, 100},
        {100, MatchWinner::DRAW, false, 100, 100},
        {100, MatchWinner::DEALER, false, 0, 100},
        {0, MatchWinner::PLAYER, false, 0, 0},
        // Past what floats and 32 bits hold, exact.
        {3'000'000'001, MatchWinner::PLAYER, true, 7'500'000'002, 7'500'000'002},
        {(Chips{1} << 53) + 1, MatchWinner::PLAYER, false, (Chips{1} << 54) + 2,
         (Chips{1} << 54) + 2},
        // Saturates at the top instead of wrapping.
        {kMaxChips / 2 + 1, MatchWinner::PLAYER, false, kMaxChips, kMaxChips},
        {kMaxChips, MatchWinner::PLAYER, true, kMaxChips, kMaxChips},
    };
    for (const auto& c : cases) {
        // Adds the bet to a failure message, since these cases have no names.
        SCOPED_TRACE(c.bet);
        EXPECT_EQ(SettlementAmount(c.bet, c.winner, c.isBlackjack), c.amount);
        EXPECT_EQ(SettlementLabel(c.bet, c.winner, c.isBlackjack), c.label);
    }
    // Sums stop at either end of the range. Plain signed overflow would be undefined behaviour in
    // C++.
    EXPECT_EQ(SaturatingAdd(kMaxChips, 1), kMaxChips);
    EXPECT_EQ(SaturatingAdd(INT64_MIN, -1), INT64_MIN);
}

TEST(BlackjackChips, BetsAndRefillsRespectTheBalance) {
    // A bet is held between 0 and the balance: 6,000 on a balance of 5,000 becomes 5,000, and a
    // negative bet becomes 0.
    EXPECT_EQ(ClampBet(300, 5000), 300);
    EXPECT_EQ(ClampBet(6000, 5000), 5000);
    EXPECT_EQ(ClampBet(100, 0), 0);
    EXPECT_EQ(ClampBet(-5, 100), 0);
    // A refill tops up and never lowers.
    EXPECT_EQ(RefilledBalance(1200, 5000), 5000);
    EXPECT_EQ(RefilledBalance(0, 5000), 5000);
    // A balance already above the refill level is kept; setting it to 5,000 would cost the player
    // 4,000.
    EXPECT_EQ(RefilledBalance(9000, 5000), 9000);
}

TEST(BlackjackChips, LabelsGroupThousands) {
    EXPECT_EQ(FormatChips(0), "0");
    EXPECT_EQ(FormatChips(950), "950");
    EXPECT_EQ(FormatChips(5000), "5,000");
    EXPECT_EQ(FormatChips(1234567), "1,234,567");
    // The sign stays outside the grouping, so no comma follows the minus.
    EXPECT_EQ(FormatChips(-2500), "-2,500");
    // The lowest value has no positive counterpart in 64 bits, so simply negating it before
    // formatting would overflow.
    EXPECT_EQ(FormatChips(INT64_MIN), "-9,223,372,036,854,775,808");
}

// The next card: laid-out cards first (one no longer in the deck is passed over), then draws.
TEST(BlackjackDeck, LaidOutCardsComeFirstThenTheDraws) {
    // Stands in for the random source: it picks the top of the range, maxExclusive - 1, and falls
    // back to minInclusive when the range holds no more than one value. The counter shows whether
    // a draw was made at all.
    struct Fixed final : RandomSource {
        int asked = 0;
        int Range(int minInclusive, int maxExclusive) override {
            ++asked;
            return maxExclusive - 1 > minInclusive ? maxExclusive - 1 : minInclusive;
        }
    } random;
    const BlackJackCards deck = Hand({2, 9, 14});
    // The deck is all spades, so the 9 of hearts is not in it even though a 9 is.
    std::vector<LaidOutCard> next{{Commons::CardType::Heart, 9}, {Commons::CardType::Spade, 14}};
    // The heart is passed over and the ace of spades is found at index 2. Both entries are used
    // up, and no random number was asked for.
    EXPECT_EQ(NextCardIndex(deck, next, random), 2);
    EXPECT_TRUE(next.empty());
    EXPECT_EQ(random.asked, 0);
    // Index 2 again, but now from the draw: the list is empty and the source returns 3 - 1 = 2.
    // The deck itself is not changed by the call, so taking the card out is the caller's job.
    EXPECT_EQ(NextCardIndex(deck, next, random), 2);
    EXPECT_EQ(random.asked, 1);
    // An empty deck gives -1, which a caller must check before using the result as an index.
    EXPECT_EQ(NextCardIndex({}, next, random), -1);
}

}  // namespace
}  // namespace Blackjack
