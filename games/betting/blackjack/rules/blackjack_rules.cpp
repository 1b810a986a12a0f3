/*
 * Holds the table's arithmetic as functions that keep no state between calls: hand totals, the
 * winner, the turns on offer, payouts, chip text, the next card and autoplay's move. Hand
 * decisions rest on GetCardsPoints, which picks the best value for the aces, so the label, the
 * winner and the offers agree on a total. Chip sums saturate instead of overflowing.
 */
#include "games/betting/blackjack/rules/blackjack_rules.h"

#include <algorithm>

namespace Blackjack {

namespace {

// Value 14 is the ace and scores 0 here, because the totals count aces apart. Values above 10
// score 10, so 13 gives 10.
int PointOf(int value) {
    if (value == 14) return 0;
    return std::min(value, 10);
}

}  // namespace

BlackJackCard::BlackJackCard(Commons::CardType type, int value)
    : Commons::Card(type, value), _point(PointOf(value)) {}

const char* MatchWinnerName(MatchWinner winner) {
    switch (winner) {
        case MatchWinner::PLAYER:
            return "player";
        case MatchWinner::DEALER:
            return "dealer";
        case MatchWinner::DRAW:
            return "draw";
    }
    return "draw";
}

const char* PlayerTurnName(PlayerTurn turn) {
    switch (turn) {
        case PlayerTurn::HIT:
            return "HIT";
        case PlayerTurn::STAND:
            return "STAND";
        case PlayerTurn::DOUBLE:
            return "DOUBLE";
        case PlayerTurn::SPLIT:
            return "SPLIT";
    }
    return "?";
}

int GameData::GetCardsPoints(const BlackJackCards& cards) {
    const SoftRange r = GetSoftRange(cards);
    // Starts from the points without aces, then gives each ace the high value if the aces still
    // left fit at the low one. For ace, ace, 9: 9 + 11 + 1 is 21, so the first counts 11; 20 + 11
    // is too much, so the second counts 1, making 21.
    int sum = r.min - r.aces * AceMinPoint;
    for (int left = r.aces - 1; left >= 0; --left) {
        sum += (sum + AceMaxPoint + left <= MaxPoints) ? AceMaxPoint : AceMinPoint;
    }
    return sum;
}

SoftRange GameData::GetSoftRange(const BlackJackCards& cards) {
    int sum = 0;
    int aces = 0;
    for (const BlackJackCardPtr& c : cards) {
        if (!c) continue;
        if (c->value() == 14) {
            ++aces;
        } else {
            sum += c->Point();
        }
    }
    return {sum + aces * AceMinPoint, sum + aces * AceMaxPoint, aces};
}

std::string GameData::PointsLabel(const BlackJackCards& cards) {
    const int points = GetCardsPoints(cards);
    const SoftRange r = GetSoftRange(cards);
    // Both totals appear only while the high one is below the maximum: ace and 6 read "7 / 17",
    // ace and 10 read "21", and two aces (2 or 22) read "12".
    if (r.min == r.max || r.max >= MaxPoints) return std::to_string(points);
    return std::to_string(r.min) + " / " + std::to_string(r.max);
}

bool GameData::IsBlackjack(const BlackJackCards& cards) {
    return cards.size() == 2 && GetCardsPoints(cards) == MaxPoints;
}

MatchWinner GameData::GetMatchWinner(const BlackJackCards& playerCards,
                                     const BlackJackCards& dealerCards) {
    const int p = GetCardsPoints(playerCards);
    const int d = GetCardsPoints(dealerCards);
    // The double bust is tested first; after it, each single bust decides the hand whatever the
    // other total is.
    if (IsBust(p) && IsBust(d)) return MatchWinner::DRAW;
    if (IsBust(p)) return MatchWinner::DEALER;
    if (IsBust(d)) return MatchWinner::PLAYER;
    if (p > d) return MatchWinner::PLAYER;
    if (p < d) return MatchWinner::DEALER;
    return MatchWinner::DRAW;
}

MatchEndText GameData::BannerFor(const BlackJackCards& playerCards, MatchWinner winner) {
    // Tested before the winner, so a two-card 21 shows this banner even when the dealer ties it.
    if (IsBlackjack(playerCards)) return MatchEndText::BLACKJACK;
    if (IsBust(GetCardsPoints(playerCards))) return MatchEndText::BUST;
    switch (winner) {
        case MatchWinner::PLAYER:
            return MatchEndText::PLAYER_WON;
        case MatchWinner::DRAW:
            return MatchEndText::DRAW;
        case MatchWinner::DEALER:
            break;
    }
    return MatchEndText::DEALER_WON;
}

bool GameData::DealerDraws(int dealerPoints, bool isPlayerNatural) {
    // A player's natural stops the dealer from drawing at any total.
    return dealerPoints < DealerMinimumPoints && !isPlayerNatural;
}

int TurnOptions::Count() const {
    return int(hit) + int(stand) + int(doubleDown) + int(split);
}

TurnOptions OfferedTurns(const BlackJackCards& cards, bool isSplit, bool extraBetAffordable) {
    TurnOptions o;
    // A split hand, a hand without exactly two cards, or an extra bet out of reach keeps the
    // default options.
    if (isSplit || cards.size() != 2 || !extraBetAffordable || !cards[0] || !cards[1]) return o;
    const int points = GameData::GetCardsPoints(cards);
    o.doubleDown = points >= 9 && points <= 11;
    // Compares points, not values, so a 10 and a 13 can be split; two aces match at 0 points each.
    o.split = cards[0]->Point() == cards[1]->Point();
    return o;
}

Chips SaturatingAdd(Chips a, Chips b) {
    Chips out = 0;
    // An addition overflows only when both terms have the same sign, so the sign of b tells which
    // limit was passed.
    if (__builtin_add_overflow(a, b, &out)) return b > 0 ? INT64_MAX : INT64_MIN;
    return out;
}

Chips SaturatingMul(Chips a, Chips k) {
    Chips out = 0;
    if (__builtin_mul_overflow(a, k, &out)) return (a < 0) != (k < 0) ? INT64_MIN : INT64_MAX;
    return out;
}

// The amount includes the stake itself: a draw returns the bet and an ordinary win returns twice
// the bet.
Chips SettlementAmount(Chips bet, MatchWinner winner, bool isBlackjack) {
    if (bet <= 0) return 0;
    switch (winner) {
        case MatchWinner::DEALER:
            return 0;
        case MatchWinner::DRAW:
            return bet;
        case MatchWinner::PLAYER:
            break;
    }
    if (!isBlackjack) return SaturatingMul(bet, 2);
    // 2.5 × bet = 2 × bet + bet / 2; an odd bet leaves a half, which goes to the even neighbour.
    const Chips doubled = SaturatingMul(bet, 2);
    Chips half = bet / 2;
    if (bet % 2 != 0) {
        const Chips floor = SaturatingAdd(doubled, half);
        // Bet 5 gives 10 + 2 = 12, already even, so 12.5 becomes 12. Bet 7 gives 14 + 3 = 17, odd,
        // so the half rises to 4 and 17.5 becomes 18.
        if (floor % 2 != 0) ++half;
    }
    return SaturatingAdd(doubled, half);
}

Chips SettlementLabel(Chips bet, MatchWinner winner, bool isBlackjack) {
    // A lost hand pays 0, but its label shows the bet that was lost.
    if (winner == MatchWinner::DEALER) return bet;
    return SettlementAmount(bet, winner, isBlackjack);
}

Chips RefilledBalance(Chips balance, Chips refillAmount) {
    // Raises the balance to the refill amount instead of adding it, and never lowers a larger
    // balance.
    return std::max(balance, refillAmount);
}

Chips ClampBet(Chips bet, Chips balance) {
    // The inner max keeps the upper limit at 0 or more, as std::clamp requires; a negative balance
    // allows only a bet of 0.
    return std::clamp<Chips>(bet, 0, std::max<Chips>(balance, 0));
}

std::string FormatChips(Chips chips) {
    const bool negative = chips < 0;
    // The magnitude as unsigned, so the most negative value prints too.
    unsigned long long m = negative ? 0ULL - static_cast<unsigned long long>(chips)
                                    : static_cast<unsigned long long>(chips);
    std::string digits = std::to_string(m);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes in wherever a multiple of three digits remains: 1234567 has seven digits,
        // so commas come before positions 1 and 4.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[static_cast<std::size_t>(i)];
    }
    return negative ? "-" + out : out;
}

int NextCardIndex(const BlackJackCards& deck, std::vector<LaidOutCard>& laidOut,
                  RandomSource& random) {
    if (deck.empty()) return -1;
    while (!laidOut.empty()) {
        // Copied out before the erase, which would invalidate a reference to the front. A laid-out
        // card that is not in the deck is dropped and the next one tried.
        const auto [suit, value] = laidOut.front();
        laidOut.erase(laidOut.begin());
        for (std::size_t i = 0; i < deck.size(); ++i) {
            if (deck[i] && deck[i]->cardType() == suit && deck[i]->value() == value)
                return static_cast<int>(i);
        }
    }
    return random.Range(0, static_cast<int>(deck.size()));
}

const char* RoundWinner(Chips staked, Chips returned) {
    // Judged by the round's net chips, not by hands: with 200 staked on two hands and 200
    // returned, it is a draw.
    const Chips net = returned - staked;
    return net > 0 ? "player" : (net < 0 ? "dealer" : "draw");
}

PlayerTurn AutoplayTurn(const BlackJackCards& hand, const TurnOptions& offered) {
    const int points = GameData::GetCardsPoints(hand);
    // Checking the first card is enough, since a split is offered only for equal points, and only
    // aces score 0 and only eights score 8.
    if (offered.split && hand.size() == 2 && hand[0] &&
        (hand[0]->value() == 14 || hand[0]->value() == 8))
        return PlayerTurn::SPLIT;
    if (offered.doubleDown && (points == 10 || points == 11)) return PlayerTurn::DOUBLE;
    // The total already counts aces at their best, so ace and 6 stand at 17. An empty hand totals
    // 0 and hits.
    return points < 17 ? PlayerTurn::HIT : PlayerTurn::STAND;
}

}  // namespace Blackjack
