// The deck and the deal: one 52-card deck, ten cards to each seat, and the up-card turned from
// anywhere in the stock but its top.
#pragma once

#include "games/rummy/gin_rummy/rules/gin_rummy_card.h"

namespace GinRummy {

inline constexpr int kCardsEach = 10;

// 52 new cards in the kit's deck order (spades, hearts, clubs, diamonds; 2 to ace), each knowing
// its deck.
CardGroup MakeDeck(int deckIndex);

// Where the up-card comes from: a uniformly random index of the stock other than its top (0);
// -1 when the stock holds fewer than two cards.
int UpCardIndex(int stockSize, const RandomBelow& random);

}  // namespace GinRummy
