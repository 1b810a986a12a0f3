// The deal both games share: the shuffle, which cards go to which seat, and the playing order of
// a hand.
#pragma once

#include <functional>
#include <vector>

#include "games/arranging/shared/rules/group_value.h"

namespace Arranging {

inline constexpr int kSeatCount = 4;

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

// Where seat's k-th card lies in the shuffled deck: the seats take handSize cards each in turn,
// seat 0 first. The cards after the last seat's stay on the deck.
inline constexpr int DealtPosition(int seat, int k, int handSize) {
    return handSize * seat + k;
}
// Each seat's cards in the order dealt, seat 0 first; a deck too short for the deal gives none.
std::vector<Hand> DealHands(const Hand& deck, int handSize, int seatCount = kSeatCount);

// The seats from the leader up to the last, then from 0 up to the leader − 1.
std::vector<int> CardPlayingOrder(int winnerIndex, int seatCount = kSeatCount);

}  // namespace Arranging
