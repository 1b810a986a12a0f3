/*
 * Estimates a hand's tricks by counting its high cards and adding a share of its remaining spades.
 * GetBid gives the raw number, which can be 0, and BidCall brings it into the range of legal bids.
 */
#include "games/trick/call_break/rules/bid_calculator.h"

#include <algorithm>

#include "games/trick/call_break/rules/call_break_rules.h"

namespace CallBreak {

int BidCalculator::GetBid(const Hand& cards, const RuleLog& log) {
    if (log) log("__GetBid: ");
    int trumpHighCardCount = 0;
    int normalHighCardCount = 0;
    for (const CallBreakCard& c : cards) {
        if (c.cardType() == kTrumpCardType) {
            if (c.value() >= 12) ++trumpHighCardCount;
        } else if (c.value() >= 13) {
            ++normalHighCardCount;
        }
    }
    const int spades = GetCardTypeITotalValue(cards)[static_cast<std::size_t>(kTrumpCardType)];
    // These are the spades below the queen. Spades 14, 9, 7, 5, 3 and 2 give one high card and
    // five extras, and 5 * 2 / 5 adds 2, for 3 in all; with four extras, 8 / 5 adds only 1.
    const int numberOfExtraTrump = spades - trumpHighCardCount;
    // The floor of 0.4 per extra spade, in whole numbers.
    const int callCount = trumpHighCardCount + normalHighCardCount + numberOfExtraTrump * 2 / 5;
    if (log) {
        log("__GetBid: normalHighCardCount = " + std::to_string(normalHighCardCount));
        log("__GetBid: trumpHighCardCount = " + std::to_string(trumpHighCardCount));
        log("__GetBid: numberOfExtraTrump = " + std::to_string(numberOfExtraTrump));
        log("__GetBid: callCount = " + std::to_string(callCount));
    }
    return callCount;
}

std::array<int, 4> BidCalculator::GetCardTypeITotalValue(const Hand& cards) {
    std::array<int, 4> counts{};
    for (const CallBreakCard& c : cards) {
        const int suit = static_cast<int>(c.cardType());
        // A suit outside 0 to 3 is not counted, which keeps the index inside the array.
        if (suit >= 0 && suit < 4) ++counts[static_cast<std::size_t>(suit)];
    }
    return counts;
}

int BidCall(const Hand& cards, const RuleLog& log) {
    const int bid = BidCalculator::GetBid(cards, log);
    if (log) {
        log("__BidCall: ");
        log("__BidCall: bid = " + std::to_string(bid));
    }
    // A hand with no high card and two low spades is estimated at 0 and called as 1.
    return std::clamp(bid, kMinBid, kMaxBid);
}

}  // namespace CallBreak
