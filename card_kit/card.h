// Card records: the suit enumeration, the interface most games' records implement, and the kit's
// own plain record. Records live in lists as shared pointers and are told apart by identity, so
// two records of the same suit and value are two different cards.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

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

// "Heart 14" for any record; for log lines.
std::string CardName(const ICard& card);

// The 52 cards suit by suit (Spade, Heart, Club, Diamond), 2 to 14 within each suit, as records
// of a game's own kind (made from a suit and a value).
template <class Record>
std::vector<Record> FullDeckOf() {
    std::vector<Record> deck;
    deck.reserve(52);
    for (int suit = 0; suit < 4; ++suit) {
        for (int value = 2; value <= 14; ++value)
            deck.emplace_back(static_cast<CardType>(suit), value);
    }
    return deck;
}

// The positions of a hand's cards of one suit (any suit for CardType::None) above minVal, for a
// hand sorted by suit: the search ends where that suit's run ends.
template <class Record>
std::vector<int> SuitRunIndexes(const std::vector<Record>& hand, CardType cardType, int minVal) {
    std::vector<int> out;
    bool matched = false;
    for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
        const Record& c = hand[static_cast<std::size_t>(i)];
        const bool match = cardType == CardType::None || c.cardType() == cardType;
        if (!match) {
            if (matched) break;
            continue;
        }
        matched = true;
        if (c.value() > minVal) out.push_back(i);
    }
    return out;
}

// The position of the first record equal to card, or -1.
template <class Record>
int IndexOfCard(const std::vector<Record>& cards, const Record& card) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i] == card) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Commons
