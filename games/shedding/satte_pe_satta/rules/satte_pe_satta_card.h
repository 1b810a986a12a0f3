// A card of the Satte Pe Satta table: the card kit's record with the ace counted low, so the
// values run ace 1, 2 to 10, jack 11, queen 12, king 13.
#pragma once

#include <string>
#include <vector>

#include "card_kit/card.h"

namespace SattePeSatta {

using Commons::CardType;

inline constexpr int kAceValue = 1;
inline constexpr int kKingValue = 13;
inline constexpr int kSevenValue = 7;

class SattePeSattaCard : public Commons::Card {
public:
    // A value of 14 (the kit's ace) is kept as 1.
    SattePeSattaCard(CardType type, int value) : Card(type, value == 14 ? kAceValue : value) {}
};

// Suit and value alike: the same card of the deck.
bool SameCard(const Commons::ICard& a, const Commons::ICard& b);
bool IsSevenOfHearts(const Commons::ICard& card);

// A hand, in its own order.
using Hand = std::vector<SattePeSattaCard>;

// The 52 cards in the kit's deck order: suit by suit (Spade, Heart, Club, Diamond), 2 to king
// and then the ace (value 1) within each suit.
Hand FullDeck();

}  // namespace SattePeSatta
