#include "games/arranging/shared/rules/deal_rules.h"

#include <algorithm>
#include <numeric>

namespace Arranging {

Hand FullDeck() {
    Hand deck;
    for (int id = 0; id < 52; ++id) deck.push_back(Card::FromId(id));
    return deck;
}

std::vector<int> CardPlayingOrder(int winnerIndex, int seatCount) {
    std::vector<int> order;
    if (winnerIndex < 0 || winnerIndex >= seatCount) winnerIndex = 0;
    for (int s = winnerIndex; s < seatCount; ++s) order.push_back(s);
    for (int s = 0; s < winnerIndex; ++s) order.push_back(s);
    return order;
}

int CardPoints(const Card& c) {
    return c.value < 10 ? 5 : 10;
}

int CalculateScore(const Hand& cards, int score) {
    for (const Card& c : cards) score += CardPoints(c);
    return score;
}

std::vector<int> RankSeats(const std::vector<int>& scores) {
    std::vector<int> seats(scores.size());
    std::iota(seats.begin(), seats.end(), 0);
    std::stable_sort(seats.begin(), seats.end(), [&](int a, int b) {
        return scores[static_cast<std::size_t>(a)] > scores[static_cast<std::size_t>(b)];
    });
    return seats;
}

bool IsGameOver(const std::vector<int>& scores) {
    return std::any_of(scores.begin(), scores.end(), [](int s) { return s >= kHazariTarget; });
}

int MatchWinner(const std::vector<int>& handsWon) {
    for (std::size_t s = 0; s < handsWon.size(); ++s) {
        if (handsWon[s] >= 2) return static_cast<int>(s);
    }
    return -1;
}

}  // namespace Arranging
