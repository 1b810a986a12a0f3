// Hands written as a player reads them: "SA HK D10 C2" (suit letter, then 2 to 10, J, Q, K, A).
#pragma once

#include <string>
#include <vector>

#include "games/trick/call_break/rules/call_break_card.h"
#include "tests/support/card_text.h"

namespace call_break_testing {

using namespace CallBreak;

inline CallBreakCard C(const std::string& text) {
    return testing_support::CardFromText<CallBreakCard>(text);
}

inline Hand Cards(const std::string& text) {
    return testing_support::CardsFromText<CallBreakCard>(text);
}

// The cards at the positions, written back as text ("H7 H2").
inline std::string At(const Hand& hand, const std::vector<int>& positions) {
    return testing_support::CardsText(hand, positions);
}

}  // namespace call_break_testing
