// A card of the Call Break table: a suit and a value, the ace high (14). Two records are the same
// card when suit and value match; every search for a card compares them so.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "card_kit/card.h"

namespace CallBreak {

using Commons::CardType;

class CallBreakCard final : public Commons::ICard {
public:
    CallBreakCard() = default;
    CallBreakCard(CardType cardType, int value) : _cardType(cardType), _value(value) {}

    CardType cardType() const override { return _cardType; }
    void SetCardType(CardType cardType) override { _cardType = cardType; }
    int value() const override { return _value; }
    void SetValue(int value) override { _value = value; }

    // The suit's name, a blank and the value: "Heart 12" for the queen of hearts.
    std::string ToString() const;

    friend bool operator==(const CallBreakCard& a, const CallBreakCard& b) {
        return a._cardType == b._cardType && a._value == b._value;
    }

private:
    CardType _cardType = CardType::None;
    int _value = 0;
};

// A hand, a trick or a pile, in its own order.
using Hand = std::vector<CallBreakCard>;

// The 52 cards suit by suit (Spade, Heart, Club, Diamond), 2 to 14 within each suit.
Hand FullDeck();

// Takes the lines a rule writes to show which way it went; the table hands it the log. An empty
// one writes nothing.
using RuleLog = std::function<void(std::string_view)>;

// The position of the first card of that suit and value, or -1.
int IndexOf(const Hand& cards, const CallBreakCard& card);

}  // namespace CallBreak
