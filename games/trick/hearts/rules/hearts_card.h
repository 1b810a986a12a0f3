// A card of the Hearts table: a suit, a value (the ace high, 14) and the points it carries: 1 for
// every heart, 13 for the queen of spades, none for the rest, 26 in the whole deck. A deck holds
// each card once, so two records of the same suit and value are the same card.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "card_kit/card.h"

namespace Hearts {

using Commons::CardType;

inline constexpr int kQueenValue = 12;
inline constexpr int kQueenOfSpadesPoints = 13;

class HeartsCard final : public Commons::ICard {
public:
    HeartsCard() = default;
    HeartsCard(CardType cardType, int value);

    CardType cardType() const override { return _cardType; }
    void SetCardType(CardType cardType) override;
    int value() const override { return _value; }
    void SetValue(int value) override;
    int point() const { return _point; }
    bool IsPointCard() const { return _point > 0; }
    bool IsQueenOfSpades() const { return _cardType == CardType::Spade && _value == kQueenValue; }
    bool IsTwoOfClubs() const { return _cardType == CardType::Club && _value == 2; }

    // The suit's name, a blank and the value: "Club 2".
    std::string ToString() const;

    friend bool operator==(const HeartsCard& a, const HeartsCard& b) {
        return a._cardType == b._cardType && a._value == b._value;
    }

private:
    CardType _cardType = CardType::None;
    int _value = 0;
    int _point = 0;
};

// The points a card of that suit and value carries.
int PointOf(CardType cardType, int value);

// A hand, a trick or a pile, in its own order.
using Hand = std::vector<HeartsCard>;

// Takes the lines a rule writes to show which way it went; the table hands it the log. An empty
// one writes nothing.
using RuleLog = std::function<void(std::string_view)>;

// The 52 cards suit by suit (Spade, Heart, Club, Diamond), 2 to 14 within each suit.
Hand FullDeck();

// The position of the card, or -1.
int IndexOf(const Hand& cards, const HeartsCard& card);

// The points of the cards together.
int PointsOf(const Hand& cards);

}  // namespace Hearts
