// How a round's shuffled deck is shared out: each seat first draws one spade at random from
// wherever the spades lie, so every seat holds at least one; then the rest of the deck is dealt
// in order, thirteen to seat 0, the next thirteen to seat 1, and so on.
#pragma once

#include <array>
#include <vector>

#include <cstdint>
#include "games/trick/call_break/rules/call_break_card.h"
#include "games/trick/call_break/rules/call_break_rules.h"

namespace CallBreak {

// Per seat, the deck positions it receives, its drawn spade first; the draws follow the seed. A
// deck short of cards fills the seats in order as far as it goes.
std::array<std::vector<int>, kSeatCount> PlanDeal(const Hand& deck, std::uint64_t seed,
                                                  int cardsPerSeat = kCardsPerSeat);

}  // namespace CallBreak
