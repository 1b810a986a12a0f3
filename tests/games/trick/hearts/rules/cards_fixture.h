// Hands written as a player reads them: "SQ HA C2 D10" (suit letter, then 2 to 10, J, Q, K, A).
#pragma once

#include <string>
#include <vector>

#include "games/trick/hearts/rules/hearts_card.h"
#include "tests/support/card_text.h"

namespace hearts_testing {

using namespace Hearts;

inline HeartsCard C(const std::string& text) {
    return testing_support::CardFromText<HeartsCard>(text);
}

inline Hand Cards(const std::string& text) {
    return testing_support::CardsFromText<HeartsCard>(text);
}

inline std::string Text(const HeartsCard& c) {
    return testing_support::CardText(c);
}

inline std::string Text(const Hand& cards) {
    std::vector<int> all;
    for (int p = 0; p < static_cast<int>(cards.size()); ++p) all.push_back(p);
    return testing_support::CardsText(cards, all);
}

// The cards at the positions, written back as text ("H7 H2").
inline std::string At(const Hand& hand, const std::vector<int>& positions) {
    return testing_support::CardsText(hand, positions);
}

}  // namespace hearts_testing
