/*
 * Converts between the kit's card numbering, where the ace is 14, and this game's, where it is 1,
 * and keeps a card's suit and points in step with what is set on it. The casts between the two
 * suit types go by number, so both enums must keep the same order.
 */
#include "games/rummy/gin_rummy/rules/gin_rummy_card.h"

#include <algorithm>

namespace GinRummy {

const char* GrCardTypeName(GrCardType type) {
    switch (type) {
        case GrCardType::SPADE:
            return "SPADE";
        case GrCardType::HEART:
            return "HEART";
        case GrCardType::CLUB:
            return "CLUB";
        case GrCardType::DIAMOND:
            return "DIAMOND";
        default:
            return "NONE";
    }
}

const char* ComboTypeName(ComboType type) {
    switch (type) {
        case ComboType::SET:
            return "SET";
        case ComboType::SEQUENCE:
            return "SEQUENCE";
        default:
            return "NOT_CORRECT";
    }
}

int GetCardPoints(int value) {
    return std::min(value, 10);
}

GinRummyCard::GinRummyCard(Commons::CardType type, int kitValue)
    : CardType(type),
      GrCardType(static_cast<GinRummy::GrCardType>(static_cast<int>(type))),
      Value(kitValue == 14 ? 1 : kitValue),
      Point(GetCardPoints(kitValue == 14 ? 1 : kitValue)) {}

void GinRummyCard::SetCardType(Commons::CardType type) {
    CardType = type;
    GrCardType = static_cast<GinRummy::GrCardType>(static_cast<int>(type));
}

// The value is stored as given, without the constructor's change of 14 to 1, so an ace has to come
// in as 1.
void GinRummyCard::SetValue(int value) {
    Value = value;
    Point = GetCardPoints(value);
}

std::string GinRummyCard::ToString() const {
    return std::string(Commons::CardTypeName(CardType)) + " " + GrCardTypeName(GrCardType) + " " +
           std::to_string(Value);
}

// An ace goes in as 14 and the constructor turns it back into 1.
CardPtr MakeCard(GrCardType suit, int value) {
    return std::make_shared<GinRummyCard>(static_cast<Commons::CardType>(static_cast<int>(suit)),
                                          value == 1 ? 14 : value);
}

}  // namespace GinRummy
