// Card records: the suit enumeration, the interface most games' records implement, and the kit's
// own plain record. Records live in lists as shared pointers and are told apart by identity, so
// two records of the same suit and value are two different cards.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace Commons {

// 0 to 3 is the deck's suit order and the order of every suit sort.
enum class CardType { Spade = 0, Heart = 1, Club = 2, Diamond = 3, None = -1 };

// The member name ("Spade" ... "None"); "None" for values outside the enumeration too.
std::string_view CardTypeName(CardType type);
std::ostream& operator<<(std::ostream& os, CardType type);

class ICard {
public:
    virtual ~ICard() = default;
    virtual CardType cardType() const = 0;
    virtual void SetCardType(CardType type) = 0;
    virtual int value() const = 0;
    virtual void SetValue(int value) = 0;
};

// Value 2 to 10 for number cards, 11 jack, 12 queen, 13 king, 14 ace.
class Card : public ICard {
public:
    Card(CardType type, int value) : _cardType(type), _value(value) {}

    CardType cardType() const override { return _cardType; }
    void SetCardType(CardType type) override { _cardType = type; }
    int value() const override { return _value; }
    void SetValue(int value) override { _value = value; }

    // "Heart 14"; for log lines.
    std::string ToString() const;

private:
    CardType _cardType;
    int _value;
};

std::ostream& operator<<(std::ostream& os, const ICard& card);

}  // namespace Commons
