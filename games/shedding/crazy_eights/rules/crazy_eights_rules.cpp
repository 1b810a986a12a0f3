/*
 * Holds the game's rules as functions without shared state: scoring, what may be played, seat
 * order, match end, shuffling, drawing and the label texts. Card scores are negative, so a higher
 * total is better, and both IsMatchOver and Ranking rely on that sign. Seats and hand positions
 * are plain indexes from zero.
 */
#include "games/shedding/crazy_eights/rules/crazy_eights_rules.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace CrazyEights {

int CardScore(int value) {
    if (value == kEight) return -50;
    if (value >= 11 && value <= 13) return -10;
    if (value == kAce) return -1;
    return -value;
}

std::string CrazyEightCard::ToString() const {
    return Commons::CardName(*this);
}

Hand FullDeck() {
    return Commons::FullDeckOf<Hand::value_type>();
}

int CardsPerSeat(int seatCount) {
    return seatCount == 2 ? kCardCountPerPlayerOn2Players : kNormalCardCountPerPlayer;
}

bool HandOrder(const CrazyEightCard& a, const CrazyEightCard& b) {
    if (a.suit() != b.suit()) return a.suit() < b.suit();
    return a.value() < b.value();
}

// The tests run in order of precedence. A pending draw admits a two of any suit and nothing else;
// next a named suit must be followed, whatever lies on top; only then do the top card's suit and
// value count. Eights follow the same tests as other cards.
bool IsPlayable(const CrazyEightCard& card, const PlayState& state) {
    if (state.pendingDraw > 0) return card.value() == kTwo;
    if (state.targetSuit != kNoSuit) return card.suit() == state.targetSuit;
    return card.suit() == state.top.suit() || card.value() == state.top.value();
}

std::vector<int> PlayableIndexes(const Hand& hand, const PlayState& state) {
    std::vector<int> out;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (IsPlayable(hand[i], state)) out.push_back(static_cast<int>(i));
    }
    return out;
}

std::vector<int> TwoIndexes(const Hand& hand) {
    std::vector<int> out;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (hand[i].value() == kTwo) out.push_back(static_cast<int>(i));
    }
    return out;
}

// A value matches at most one of these lines; fields left unset keep the defaults of CardEffect.
CardEffect EffectOf(int value) {
    CardEffect e;
    if (value == kAce) e.reverses = true;
    if (value == kQueen) e.steps = 2;
    if (value == kTwo) e.addsDraw = 2;
    if (value == kEight) e.namesSuit = true;
    return e;
}

// Clockwise lowers the index. Each step moves by one and wraps at once: with four seats, seat 0
// clockwise goes to -1 and so to 3, and two steps the other way from seat 3 end at 1. Zero or
// negative steps stay put.
int NextSeat(int seat, int steps, bool clockwise, int n) {
    if (steps <= 0 || n <= 0) return seat;
    int s = seat;
    for (int i = 0; i < steps; ++i) {
        s += clockwise ? -1 : 1;
        if (s >= n) s = 0;
        if (s < 0) s = n - 1;
    }
    return s;
}

int PrevSeat(int seat, int steps, bool clockwise, int n) {
    return NextSeat(seat, steps, !clockwise, n);
}

int HandScore(const Hand& hand) {
    int sum = 0;
    for (const CrazyEightCard& c : hand) sum += c.Score();
    return sum;
}

int GameEndScore(int seatCount) {
    return seatCount * kPenaltyPerSeat;
}

// One seat at or below the limit is enough. The empty check comes first because min_element would
// return end, which must not be dereferenced.
bool IsMatchOver(const std::vector<int>& totals, int seatCount) {
    if (totals.empty()) return false;
    return *std::min_element(totals.begin(), totals.end()) <= GameEndScore(seatCount);
}

// Best total first, as seat indexes. The stable sort leaves tied seats in seat order: totals -10,
// -40, -10 give 0, 2, 1.
std::vector<int> Ranking(const std::vector<int>& totals) {
    std::vector<int> order(totals.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&totals](int a, int b) {
        return totals[static_cast<std::size_t>(a)] > totals[static_cast<std::size_t>(b)];
    });
    return order;
}

// Gives each index a random key and sorts by key; equal keys keep index order, so the same seed
// and count repeat the same order with the same standard library. A count of zero or less gives an
// empty order.
std::vector<int> ShuffleOrder(int count, std::uint64_t seed) {
    std::mt19937_64 gen(seed);
    std::uniform_int_distribution<int> key(0, 2147483646);
    std::vector<std::pair<int, int>> keyed;
    keyed.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) keyed.emplace_back(key(gen), i);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> order;
    order.reserve(keyed.size());
    for (const auto& k : keyed) order.push_back(k.second);
    return order;
}

// A refill is planned only when the pile is short, and it leaves one discard behind as the top
// card. Asked 4 with pile 1 and 6 discards, 1 + 5 are available and 4 are drawn; with 2 discards
// only 1 + 1 are, so the count drops to 2.
DrawPlan PlanDraw(int asked, int pile, int discards) {
    DrawPlan plan;
    asked = std::max(asked, 0);
    pile = std::max(pile, 0);
    plan.refill = pile < asked;
    const int available = pile + (plan.refill ? std::max(discards - 1, 0) : 0);
    plan.count = std::min(asked, available);
    return plan;
}

std::string SuitName(int suit) {
    static const char* const kNames[4] = {"Spade", "Heart", "Club", "Diamond"};
    return suit >= 0 && suit < 4 ? kNames[suit] : "";
}

std::string WantedText(int suit) {
    return SuitName(suit) + " Is Wanted";
}

std::string PickupText(int count) {
    return "Pickup " + std::to_string(count);
}

std::string PendingDrawText(int count) {
    return "+" + std::to_string(count);
}

std::string ScoreText(int score) {
    return "Score: " + std::to_string(score);
}

}  // namespace CrazyEights
