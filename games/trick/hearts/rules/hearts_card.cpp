/*
 * Keeps each card's stored points in step with its suit and value: the constructor and both
 * setters go through PointOf, so the rank order and PointsOf can read the number directly.
 */
#include "games/trick/hearts/rules/hearts_card.h"

namespace Hearts {

int PointOf(CardType cardType, int value) {
    if (cardType == CardType::Heart) return 1;
    if (cardType == CardType::Spade && value == kQueenValue) return kQueenOfSpadesPoints;
    return 0;
}

HeartsCard::HeartsCard(CardType cardType, int value)
    : _cardType(cardType), _value(value), _point(PointOf(cardType, value)) {}

// The points must be worked out again here: a queen of clubs turned into a spade goes from 0 to
// 13.
void HeartsCard::SetCardType(CardType cardType) {
    _cardType = cardType;
    _point = PointOf(_cardType, _value);
}

void HeartsCard::SetValue(int value) {
    _value = value;
    _point = PointOf(_cardType, _value);
}

std::string HeartsCard::ToString() const {
    return Commons::CardName(*this);
}

Hand FullDeck() {
    return Commons::FullDeckOf<Hand::value_type>();
}

int IndexOf(const Hand& cards, const HeartsCard& card) {
    return Commons::IndexOfCard(cards, card);
}

// An empty pile gives 0; the queen of spades with two hearts gives 13 + 1 + 1 = 15.
int PointsOf(const Hand& cards) {
    int points = 0;
    for (const HeartsCard& c : cards) points += c.point();
    return points;
}

}  // namespace Hearts
