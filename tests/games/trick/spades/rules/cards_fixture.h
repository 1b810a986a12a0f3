// Hands written as a player reads them: "SA SK H10 D2" (suit letter, then 2-10, J, Q, K or A).
#pragma once

#include <sstream>
#include <string>

#include "games/trick/spades/rules/spades_card.h"

namespace spades_testing {

using Spades::CardType;
using Spades::Hand;
using Spades::SpadesCard;

inline SpadesCard C(const std::string& s) {
    CardType suit = CardType::None;
    switch (s.at(0)) {
        case 'S':
            suit = CardType::Spade;
            break;
        case 'H':
            suit = CardType::Heart;
            break;
        case 'C':
            suit = CardType::Club;
            break;
        case 'D':
            suit = CardType::Diamond;
            break;
        default:
            break;
    }
    const std::string rank = s.substr(1);
    int value = 0;
    if (rank == "J")
        value = 11;
    else if (rank == "Q")
        value = 12;
    else if (rank == "K")
        value = 13;
    else if (rank == "A")
        value = 14;
    else
        value = std::stoi(rank);
    return SpadesCard(suit, value);
}

inline Hand H(const std::string& cards) {
    Hand out;
    std::istringstream in(cards);
    std::string one;
    while (in >> one) out.push_back(C(one));
    return out;
}

}  // namespace spades_testing
