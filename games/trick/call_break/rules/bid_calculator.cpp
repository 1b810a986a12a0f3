#include "games/trick/call_break/rules/bid_calculator.h"

#include <algorithm>

#include "games/trick/call_break/rules/call_break_rules.h"

namespace CallBreak {

int BidCalculator::GetBid(const Hand& cards) {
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
    const int numberOfExtraTrump = spades - trumpHighCardCount;
    // The floor of 0.4 per extra spade, in whole numbers.
    return trumpHighCardCount + normalHighCardCount + numberOfExtraTrump * 2 / 5;
}

std::array<int, 4> BidCalculator::GetCardTypeITotalValue(const Hand& cards) {
    std::array<int, 4> counts{};
    for (const CallBreakCard& c : cards) {
        const int suit = static_cast<int>(c.cardType());
        if (suit >= 0 && suit < 4) ++counts[static_cast<std::size_t>(suit)];
    }
    return counts;
}

int BidCall(const Hand& cards) {
    return std::clamp(BidCalculator::GetBid(cards), kMinBid, kMaxBid);
}

}  // namespace CallBreak
