/*
 * Gives suits and card records their text form: CardTypeName supplies the suit's word, and
 * CardName and the stream operators build on it.
 */
#include "card_kit/card.h"

namespace Commons {

std::string_view CardTypeName(CardType type) {
    switch (type) {
        case CardType::Spade:
            return "Spade";
        case CardType::Heart:
            return "Heart";
        case CardType::Club:
            return "Club";
        case CardType::Diamond:
            return "Diamond";
        case CardType::None:
            return "None";
    }
    // Reached only by a value outside the enumeration, such as a cast 7; the switch has no
    // default, so compilers can warn about an unhandled suit.
    return "None";
}

std::ostream& operator<<(std::ostream& os, CardType type) {
    return os << CardTypeName(type);
}

std::string Card::ToString() const {
    return CardName(*this);
}

std::string CardName(const ICard& card) {
    return std::string(CardTypeName(card.cardType())) + " " + std::to_string(card.value());
}

std::ostream& operator<<(std::ostream& os, const ICard& card) {
    return os << card.cardType() << ' ' << card.value();
}

}  // namespace Commons
