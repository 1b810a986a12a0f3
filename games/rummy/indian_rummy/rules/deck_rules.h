// The table's plain rules: how many seats play, the 108 cards of the deck, the wild joker's
// effect, the first open card, and who wins.
#pragma once

#include <vector>

#include "games/rummy/indian_rummy/rules/indian_rummy_card.h"

namespace IndianRummy {

inline constexpr int kDeckCount = 2;
inline constexpr int kInitJokerCount = 4;
inline constexpr int kCardCountPerPlayer = 13;
inline constexpr int kMaxSeats = 4;

// r from 1 to 100: 90 and above 4 seats, 70 to 89 3 seats, else 2.
int SeatCountFor(int r);
// The printed jokers first, then each deck in suit-major order (spades, hearts, clubs,
// diamonds; 2 to ace), each card knowing its deck.
CardList MakeDeckCards(int jokerCount = kInitJokerCount, int deckCount = kDeckCount);
// Every card of the stock with the wild card's value becomes a joker (the wild card among
// them); a printed joker as the wild card changes nothing. Returns the cards changed.
CardList TurnIntoJokers(const CardList& stock, const IndianRummyCard& wild);
// The cards TurnIntoJokers would change, in stock order, changing none.
CardList CardsTurnedByWild(const CardList& stock, const IndianRummyCard& wild);

// The first open card: a uniformly random index of the stock, -1 for an empty stock.
int OpenCardIndex(int stockSize, const RandomBelow& random);

// Seat indexes by ascending score; equal scores keep seat order.
std::vector<int> RankSeats(const std::vector<int>& scores);
// The lowest score; the lower seat wins a tie. -1 with no seats.
int WinnerIndex(const std::vector<int>& scores);

}  // namespace IndianRummy
