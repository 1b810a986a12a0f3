/*
 * Cards are compared by suit and value alone, and the deck comes from the card kit built as this
 * table's own card type, with the ace as 1.
 */
#include "games/shedding/satte_pe_satta/rules/satte_pe_satta_card.h"

namespace SattePeSatta {

bool SameCard(const Commons::ICard& a, const Commons::ICard& b) {
    return a.cardType() == b.cardType() && a.value() == b.value();
}

bool IsSevenOfHearts(const Commons::ICard& card) {
    return card.cardType() == CardType::Heart && card.value() == kSevenValue;
}

Hand FullDeck() {
    return Commons::FullDeckOf<Hand::value_type>();
}

}  // namespace SattePeSatta
