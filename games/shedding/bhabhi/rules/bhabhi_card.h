// A card of the Bhabhi table: a suit and a value, the ace high (14). A single deck holds each
// card once, so two records of the same suit and value are the same card; every search for a
// card compares them so.
#pragma once

#include <string>
#include <vector>

#include "card_kit/card.h"

namespace Bhabhi {

using Commons::CardType;

class BhabhiCard final : public Commons::ICard {
public:
    BhabhiCard() = default;
    BhabhiCard(CardType cardType, int value) : _cardType(cardType), _value(value) {}

    CardType cardType() const override { return _cardType; }
    void SetCardType(CardType cardType) override { _cardType = cardType; }
    int value() const override { return _value; }
    void SetValue(int value) override { _value = value; }

    // The suit's name, a blank and the value: "Heart 12" for the queen of hearts.
    std::string ToString() const;

    friend bool operator==(const BhabhiCard& a, const BhabhiCard& b) {
        return a._cardType == b._cardType && a._value == b._value;
    }

private:
    CardType _cardType = CardType::None;
    int _value = 0;
};

// A hand, the cards of a hand in play or a pile, in its own order.
using Hand = std::vector<BhabhiCard>;

// The 52 cards suit by suit (Spade, Heart, Club, Diamond), 2 to 14 within each suit.
Hand FullDeck();

// The position of the first card of that suit and value, or -1.
int IndexOf(const Hand& cards, const BhabhiCard& card);

// The order a seat keeps its hand in: Spade, Heart, Club, Diamond, each from 2 up to the ace.
bool IsBeforeInHand(const BhabhiCard& a, const BhabhiCard& b);
void SortHand(Hand& hand);

}  // namespace Bhabhi
