// Hands written the way a player names cards: "S8 S14 H16 C10", the suit's letter and the
// game's value (the seven of spades is S15, the seven of hearts H16).
#pragma once

#include <sstream>
#include <string>

#include "games/trick/two_three_five/rules/two_three_five_rules.h"

namespace two_three_five_testing {

using namespace TwoThreeFive;

inline CardType SuitOf(char c) {
    switch (c) {
        case 'S':
            return CardType::Spade;
        case 'H':
            return CardType::Heart;
        case 'C':
            return CardType::Club;
        case 'D':
            return CardType::Diamond;
        default:
            return CardType::None;
    }
}

inline Hand H(const std::string& text) {
    Hand out;
    std::istringstream in(text);
    std::string word;
    while (in >> word) out.emplace_back(SuitOf(word[0]), std::stoi(word.substr(1)));
    return out;
}

}  // namespace two_three_five_testing
