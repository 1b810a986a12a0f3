// Hands written as a player reads them: "SA SK H10 D2" (suit letter, then 2-10, J, Q, K or A).
#pragma once

#include <string>

#include "games/shedding/bhabhi/rules/bhabhi_card.h"
#include "tests/support/card_text.h"

namespace bhabhi_testing {

using Bhabhi::BhabhiCard;
using Bhabhi::CardType;
using Bhabhi::Hand;

inline BhabhiCard C(const std::string& s) {
    return testing_support::CardFromText<BhabhiCard>(s);
}

inline Hand H(const std::string& cards) {
    return testing_support::CardsFromText<BhabhiCard>(cards);
}

}  // namespace bhabhi_testing
