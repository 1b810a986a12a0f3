/*
 * Passes card naming, deck building and card searches to the shared Commons helpers, using this
 * game's card type.
 */
#include "games/trick/call_break/rules/call_break_card.h"

namespace CallBreak {

std::string CallBreakCard::ToString() const {
    return Commons::CardName(*this);
}

Hand FullDeck() {
    return Commons::FullDeckOf<Hand::value_type>();
}

int IndexOf(const Hand& cards, const CallBreakCard& card) {
    return Commons::IndexOfCard(cards, card);
}

}  // namespace CallBreak
