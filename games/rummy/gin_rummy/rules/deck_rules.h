// The deck and the deal: one 52-card deck, ten cards to each seat from the top of the shuffled
// stock, and the up-card turned from anywhere in the stock but its top.
#pragma once

#include <algorithm>
#include <vector>

#include "games/rummy/gin_rummy/rules/gin_rummy_card.h"

namespace GinRummy {

inline constexpr int kCardsEach = 10;

// 52 new cards in the kit's deck order (spades, hearts, clubs, diamonds; 2 to ace), each knowing
// its deck.
CardGroup MakeDeck(int deckIndex);

// cardsEach cards to each seat in turn from the top of the stock (index 0), seat 0 first; the
// dealt cards leave the stock. A short stock deals what it has.
template <class T>
std::vector<std::vector<T>> DealFromTop(std::vector<T>& stock, int seats, int cardsEach) {
    std::vector<std::vector<T>> hands(static_cast<std::size_t>(std::max(seats, 0)));
    for (std::vector<T>& hand : hands) {
        const auto n = std::min(stock.size(), static_cast<std::size_t>(std::max(cardsEach, 0)));
        hand.assign(stock.begin(), stock.begin() + static_cast<long>(n));
        stock.erase(stock.begin(), stock.begin() + static_cast<long>(n));
    }
    return hands;
}

// Where the up-card comes from: a uniformly random index of the stock other than its top (0);
// -1 when the stock holds fewer than two cards.
int UpCardIndex(int stockSize, const RandomBelow& random);

}  // namespace GinRummy
