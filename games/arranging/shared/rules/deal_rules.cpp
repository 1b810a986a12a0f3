/*
 * Builds the unshuffled deck, cuts a deck into hands and gives the seats' order of play.
 */
#include "games/arranging/shared/rules/deal_rules.h"

namespace Arranging {

Hand FullDeck() {
    Hand deck;
    for (int id = 0; id < 52; ++id) deck.push_back(Card::FromId(id));
    return deck;
}

std::vector<Hand> DealHands(const Hand& deck, int handSize, int seatCount) {
    // The deal needs handSize * seatCount cards: 13 each for 4 seats takes all 52, 9 each takes
    // 36.
    if (handSize < 0 || seatCount < 0 ||
        static_cast<int>(deck.size()) < DealtPosition(seatCount, 0, handSize)) {
        return {};
    }
    std::vector<Hand> hands(static_cast<std::size_t>(seatCount));
    for (int s = 0; s < seatCount; ++s) {
        for (int k = 0; k < handSize; ++k) {
            hands[static_cast<std::size_t>(s)].push_back(
                deck[static_cast<std::size_t>(DealtPosition(s, k, handSize))]);
        }
    }
    return hands;
}

// Leader 2 of 4 gives 2, 3, 0, 1; a leader out of range counts as seat 0.
std::vector<int> CardPlayingOrder(int winnerIndex, int seatCount) {
    std::vector<int> order;
    if (winnerIndex < 0 || winnerIndex >= seatCount) winnerIndex = 0;
    for (int s = winnerIndex; s < seatCount; ++s) order.push_back(s);
    for (int s = 0; s < winnerIndex; ++s) order.push_back(s);
    return order;
}

}  // namespace Arranging
