// Texas hold'em, as the table plays it: every seat gets two hidden cards, five shared cards come
// out in three steps (the flop of three, the turn, the river) with a round of betting before the
// flop and after each step. A seat may check when nothing is owed, call what the highest bet
// asks of it, raise, go all in or fold. The best five of a seat's seven cards win the pot at the
// showdown; seats that went all in can win only the chips they could match.
//
// PokerCard is the table's card record: a suit and a value 2 to 14 (the ace is always 14).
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
