// How a round's shuffled deck is shared out: each seat first draws one spade at random from
// wherever the spades lie, so every seat holds at least one; then the rest of the deck is dealt
// in order, thirteen to seat 0, the next thirteen to seat 1, and so on.
#pragma once

#include <array>
#include <vector>

#include "games/trick/call_break/rules/call_break_card.h"
#include "games/trick/call_break/rules/call_break_rules.h"
#include "games/trick/call_break/rules/random_source.h"

namespace CallBreak {

// Per seat, the deck positions it receives, its drawn spade first. A deck short of cards fills
// the seats in order as far as it goes.
std::array<std::vector<int>, kSeatCount> PlanDeal(const Hand& deck, RandomSource& random,
                                                  int cardsPerSeat = kCardsPerSeat);

}  // namespace CallBreak
