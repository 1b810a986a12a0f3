// Hands written the way a player names cards: "S8 S14 H16 C10", the suit's letter and the
// game's value (the seven of spades is S15, the seven of hearts H16).
#pragma once

#include <string>

#include "games/trick/two_three_five/rules/two_three_five_rules.h"
#include "tests/support/card_text.h"

namespace two_three_five_testing {

using namespace TwoThreeFive;

inline Hand H(const std::string& text) {
    return testing_support::CardsFromText<Hand::value_type>(text);
}

}  // namespace two_three_five_testing
