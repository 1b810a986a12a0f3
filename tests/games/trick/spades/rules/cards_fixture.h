// Hands written as a player reads them: "SA SK H10 D2" (suit letter, then 2-10, J, Q, K or A).
#pragma once

#include <string>

#include "games/trick/spades/rules/spades_card.h"
#include "tests/support/card_text.h"

namespace spades_testing {

using Spades::CardType;
using Spades::Hand;
using Spades::SpadesCard;

inline SpadesCard C(const std::string& s) {
    return testing_support::CardFromText<SpadesCard>(s);
}

inline Hand H(const std::string& cards) {
    return testing_support::CardsFromText<SpadesCard>(cards);
}

}  // namespace spades_testing
