// The deal and the results of both games: the shuffle, the playing order, Hazari's card points
// and its race to 1000, Nine-Card's two hands of three and the pot that draws roll over.
#pragma once

#include <functional>
#include <vector>

#include "games/arranging/shared/rules/group_value.h"

namespace Arranging {

inline constexpr int kSeatCount = 4;
inline constexpr int kHazariTarget = 1000;

// An unbiased Fisher-Yates shuffle: for i from the last position down to 1, j is drawn
// uniformly from 0 to i (i included, so a card may stay where it is) and i and j are exchanged.
// draw(k) returns a uniform integer in [0, k).
template <class T>
void ShuffleDeck(std::vector<T>& deck, const std::function<int(int)>& draw) {
    for (int i = static_cast<int>(deck.size()) - 1; i > 0; --i) {
        const int j = draw(i + 1);
        if (j < 0 || j > i) continue;
        std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(j)]);
    }
}

// The 52 cards in deck order, suit-major and values ascending.
Hand FullDeck();

// The seats from the leader up to the last, then from 0 up to the leader − 1.
std::vector<int> CardPlayingOrder(int winnerIndex, int seatCount = kSeatCount);

// Hazari: 5 points for a card below 10, 10 for 10, J, Q, K and A.
int CardPoints(const Card& c);
int CalculateScore(const Hand& cards, int score = 0);

// Hazari's scoreboard order: seats by score, highest first, equal scores the lower seat first.
std::vector<int> RankSeats(const std::vector<int>& scores);
bool IsGameOver(const std::vector<int>& scores);

// Nine-Card: the seat that took at least two of the three hands, −1 for a draw.
int MatchWinner(const std::vector<int>& handsWon);
// Coins of a won match: 30, and 30 more for every drawn match since the last win.
inline int MatchPot(int drawCount) {
    return 30 + 30 * drawCount;
}

}  // namespace Arranging
