/*
 * Creates the cards and turns them into jokers. Suit, value and points are set at construction;
 * SetCardAsJoker later overwrites value and points in place, so every list that shares the pointer
 * sees the joker at once.
 */
#include "games/rummy/indian_rummy/rules/indian_rummy_card.h"

#include <algorithm>

namespace IndianRummy {

std::string IrCardTypeName(IrCardType type) {
    switch (type) {
        case IrCardType::SPADE:
            return "SPADE";
        case IrCardType::HEART:
            return "HEART";
        case IrCardType::CLUB:
            return "CLUB";
        case IrCardType::DIAMOND:
            return "DIAMOND";
        case IrCardType::JOKER:
            return "JOKER";
        default:
            return "NONE";
    }
}

IndianRummyCard::IndianRummyCard(IndianRummy::IrCardType type, int kitValue) {
    if (type != IndianRummy::IrCardType::JOKER && type != IndianRummy::IrCardType::NONE) {
        // The suit is carried over by number, so both enums must number the four suits alike. A
        // joker keeps the default Spade.
        CardType = static_cast<Commons::CardType>(static_cast<int>(type));
    }
    IrCardType = type;
    Value = kitValue == 14 ? 1 : kitValue;
    // Reads the converted value: an ace (14) has become 1 and costs 1 point, while a king (13) is
    // capped at 10.
    Point = GetCardPoints(Value);
}

void IndianRummyCard::SetCardAsJoker() {
    Value = 0;
    Point = 0;
    IsJokerCard = true;
}

int IndianRummyCard::GetCardPoints(int value) {
    return std::min(value, 10);
}

std::string IndianRummyCard::ToString() const {
    return std::string(Commons::CardTypeName(CardType)) + " " + IrCardTypeName(IrCardType) + " " +
           std::to_string(Value) + ", Joker? = " + (IsJokerCard ? "True" : "False");
}

CardPtr MakeCard(IrCardType type, int kitValue) {
    return std::make_shared<IndianRummyCard>(type, kitValue);
}

CardPtr MakePrintedJoker() {
    CardPtr c = MakeCard(IrCardType::JOKER, 0);
    c->SetCardAsJoker();
    return c;
}

bool Contains(const CardList& cards, const IndianRummyCard* card) {
    return std::any_of(cards.begin(), cards.end(),
                       [card](const CardPtr& c) { return c.get() == card; });
}

}  // namespace IndianRummy
