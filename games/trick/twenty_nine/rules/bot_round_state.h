// What a bot seat remembers between its decisions within a round. The seat owns one and hands it
// to each decision.
#pragma once

#include "games/trick/twenty_nine/rules/twenty_nine_card.h"

namespace TwentyNine {

struct BotRoundState {
    int maxBidCall = 0;  // the highest call the bid evaluation gave this round
    bool isBidCalled = false;
    // A suit the lead treats as unsafe. Only ever cleared (once it is the shown trump), so the
    // round reset leaves it.
    TNCardType _notSafeTnCardType = TNCardType::SPADE;
    // The seat asked for the trump in its current turn, so it must play a trump if it holds one.
    bool _hasCalledTrumpRevealInCurrentHand = false;

    void ResetRoundData() {
        maxBidCall = 0;
        isBidCalled = false;
        _hasCalledTrumpRevealInCurrentHand = false;
    }
};

}  // namespace TwentyNine
