#include "games/trick/call_break/rules/call_break_card.h"

namespace CallBreak {

std::string CallBreakCard::ToString() const {
    return std::string(Commons::CardTypeName(_cardType)) + " " + std::to_string(_value);
}

Hand FullDeck() {
    Hand deck;
    deck.reserve(52);
    for (int suit = 0; suit < 4; ++suit) {
        for (int value = 2; value <= 14; ++value) {
            deck.emplace_back(static_cast<CardType>(suit), value);
        }
    }
    return deck;
}

int IndexOf(const Hand& cards, const CallBreakCard& card) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i] == card) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace CallBreak
