/*
 * Gives Spades cards their text, deck and lookup by passing each call to the card kit.
 */
#include "games/trick/spades/rules/spades_card.h"

namespace Spades {

std::string SpadesCard::ToString() const {
    return Commons::CardName(*this);
}

Hand FullDeck() {
    return Commons::FullDeckOf<Hand::value_type>();
}

int IndexOf(const Hand& cards, const SpadesCard& card) {
    return Commons::IndexOfCard(cards, card);
}

}  // namespace Spades
