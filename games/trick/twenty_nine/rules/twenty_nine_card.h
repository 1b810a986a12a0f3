// A Twenty-Nine card: suit, value 7 to ace, its points and whether it was played as a trump.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "card_kit/card.h"

namespace TwentyNine {

// The four suits share the card kit's numbers; SEVENTH and JOKER occur only as trump choices
// (the suit of the bid winner's seventh card, and no trump).
enum class TNCardType {
    SPADE = 0,
    HEART = 1,
    CLUB = 2,
    DIAMOND = 3,
    SEVENTH = 4,
    JOKER = 5,
    NONE = -1
};

// "SPADE" ... "NONE"; "NONE" for values outside the enumeration.
std::string_view TNCardTypeName(TNCardType type);
bool IsSuit(TNCardType type);

// Points by value: jack 3, nine 2, ace 1, ten 1, the rest 0.
int GetCardPoint(int cardValue);

// The rank order within a suit as values, highest first.
inline constexpr std::array<int, 8> kCardSequenceInVal{11, 9, 14, 10, 13, 12, 8, 7};

struct TwentyNineCard {
    TwentyNineCard() = default;
    TwentyNineCard(int cardValue, TNCardType tnCardType);

    TNCardType TnCardType = TNCardType::SPADE;
    Commons::CardType CardType = Commons::CardType::Spade;
    int Value = 0;  // kept for the saved record, where it is always 0
    int CardValue = 0;
    int CardPoint = 0;
    bool playedAsTrump = false;

    // "SPADE Spade 11"; for log lines.
    std::string ToString() const;
};

// The same card of the deck: suit and value. The trump mark is a fact of one play, not of the card.
inline bool SameCard(const TwentyNineCard& a, const TwentyNineCard& b) {
    return a.TnCardType == b.TnCardType && a.CardValue == b.CardValue;
}
inline bool operator==(const TwentyNineCard& a, const TwentyNineCard& b) {
    return SameCard(a, b);
}

// Rank order: points first, then value, so jack, nine, ace, ten, king, queen, eight, seven.
inline bool IsHigherInRank(const TwentyNineCard& a, const TwentyNineCard& b) {
    return a.CardPoint > b.CardPoint || (a.CardPoint == b.CardPoint && a.CardValue > b.CardValue);
}
// Strictly higher in rank than the key (points, value).
inline bool IsHigherThanKey(const TwentyNineCard& card, int points, int value) {
    return card.CardPoint > points || (card.CardPoint == points && card.CardValue > value);
}

// Whether the fields describe one of the 32 cards, its kit suit and points in agreement.
bool IsValidCard(const TwentyNineCard& card);

}  // namespace TwentyNine
