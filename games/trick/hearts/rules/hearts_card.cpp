#include "games/trick/hearts/rules/hearts_card.h"

namespace Hearts {

int PointOf(CardType cardType, int value) {
    if (cardType == CardType::Heart) return 1;
    if (cardType == CardType::Spade && value == kQueenValue) return kQueenOfSpadesPoints;
    return 0;
}

HeartsCard::HeartsCard(CardType cardType, int value)
    : _cardType(cardType), _value(value), _point(PointOf(cardType, value)) {}

void HeartsCard::SetCardType(CardType cardType) {
    _cardType = cardType;
    _point = PointOf(_cardType, _value);
}

void HeartsCard::SetValue(int value) {
    _value = value;
    _point = PointOf(_cardType, _value);
}

std::string HeartsCard::ToString() const {
    return std::string(Commons::CardTypeName(_cardType)) + " " + std::to_string(_value);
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

int IndexOf(const Hand& cards, const HeartsCard& card) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i] == card) return static_cast<int>(i);
    }
    return -1;
}

int PointsOf(const Hand& cards) {
    int points = 0;
    for (const HeartsCard& c : cards) points += c.point();
    return points;
}

}  // namespace Hearts
