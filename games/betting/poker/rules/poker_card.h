// The Poker table's card record: a suit and a value 2 to 14 (the ace is always 14, also in the
// five-high straight). The game itself is explained in betting_rules.h.
#pragma once

#include <string>
#include <vector>

#include "card_kit/card.h"

namespace Poker {

class PokerCard : public Commons::ICard {
public:
    PokerCard() = default;
    PokerCard(Commons::CardType cardType, int value) : _cardType(cardType), _value(value) {}

    Commons::CardType cardType() const override { return _cardType; }
    void SetCardType(Commons::CardType type) override { _cardType = type; }
    int value() const override { return _value; }
    void SetValue(int value) override { _value = value; }
    int suit() const { return static_cast<int>(_cardType); }

    // "Spade 14": for log lines.
    std::string ToString() const;

    bool operator==(const PokerCard& o) const {
        return _cardType == o._cardType && _value == o._value;
    }

private:
    Commons::CardType _cardType = Commons::CardType::Spade;
    int _value = 2;
};

using Cards = std::vector<PokerCard>;

// Short test and log form: "As", "Td", "9h", "2c".
PokerCard ParseCard(const std::string& text);
Cards ParseCards(const std::string& text);

}  // namespace Poker
