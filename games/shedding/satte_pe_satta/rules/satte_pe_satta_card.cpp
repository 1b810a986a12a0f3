#include "games/shedding/satte_pe_satta/rules/satte_pe_satta_card.h"

namespace SattePeSatta {

bool SameCard(const Commons::ICard& a, const Commons::ICard& b) {
    return a.cardType() == b.cardType() && a.value() == b.value();
}

bool IsSevenOfHearts(const Commons::ICard& card) {
    return card.cardType() == CardType::Heart && card.value() == kSevenValue;
}

Hand FullDeck() {
    Hand deck;
    deck.reserve(52);
    for (int suit = 0; suit < 4; ++suit) {
        for (int value = 2; value <= 14; ++value)
            deck.emplace_back(static_cast<CardType>(suit), value);
    }
    return deck;
}

}  // namespace SattePeSatta
