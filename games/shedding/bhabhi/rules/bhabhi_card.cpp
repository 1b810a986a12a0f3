/*
 * Deck, search and naming work is handed to the card kit, while the hand order is defined here.
 */
#include "games/shedding/bhabhi/rules/bhabhi_card.h"

#include <algorithm>

namespace Bhabhi {

std::string BhabhiCard::ToString() const {
    return Commons::CardName(*this);
}

Hand FullDeck() {
    return Commons::FullDeckOf<Hand::value_type>();
}

int IndexOf(const Hand& cards, const BhabhiCard& card) {
    return Commons::IndexOfCard(cards, card);
}

// Suits compare by their CardType values, so the enum's order decides the order of suits in a
// hand.
bool IsBeforeInHand(const BhabhiCard& a, const BhabhiCard& b) {
    if (a.cardType() != b.cardType()) return a.cardType() < b.cardType();
    return a.value() < b.value();
}

void SortHand(Hand& hand) {
    std::stable_sort(hand.begin(), hand.end(), IsBeforeInHand);
}

}  // namespace Bhabhi
