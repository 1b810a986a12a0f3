// How many tricks a hand is worth: the estimate the bots call and the human's hint offers.
#pragma once

#include <array>

#include "games/trick/call_break/rules/call_break_card.h"

namespace CallBreak {

class BidCalculator {
public:
    // The raw estimate: the ace, king and queen of spades, the aces and kings of the other
    // suits, and two of every five further spades.
    static int GetBid(const Hand& cards, const RuleLog& log = {});
    // The number of cards of each suit, indexed by CardType.
    static std::array<int, 4> GetCardTypeITotalValue(const Hand& cards);
};

// The estimate as a bid: at least 1, at most 13.
int BidCall(const Hand& cards, const RuleLog& log = {});

}  // namespace CallBreak
