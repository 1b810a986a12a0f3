// Hands written as a player reads them: "SA HK D10 C2" (suit letter, then 2 to 10, J, Q, K, A).
#pragma once

#include <sstream>
#include <string>

#include "games/trick/call_break/rules/call_break_card.h"

namespace call_break_testing {

using namespace CallBreak;

inline CallBreakCard C(const std::string& text) {
    CardType suit = CardType::None;
    switch (text.empty() ? '?' : text[0]) {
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
    const std::string rank = text.size() > 1 ? text.substr(1) : "";
    int value = 0;
    if (rank == "J")
        value = 11;
    else if (rank == "Q")
        value = 12;
    else if (rank == "K")
        value = 13;
    else if (rank == "A")
        value = 14;
    else if (!rank.empty())
        value = std::stoi(rank);
    return {suit, value};
}

inline Hand Cards(const std::string& text) {
    Hand hand;
    std::istringstream in(text);
    std::string word;
    while (in >> word) hand.push_back(C(word));
    return hand;
}

// The cards at the positions, written back as text ("H7 H2").
inline std::string At(const Hand& hand, const std::vector<int>& positions) {
    std::string out;
    for (int p : positions) {
        const CallBreakCard& c = hand[static_cast<std::size_t>(p)];
        static const char* kSuits = "SHCD";
        static const char* kRanks[] = {"J", "Q", "K", "A"};
        if (!out.empty()) out += ' ';
        out += kSuits[static_cast<int>(c.cardType())];
        out += c.value() > 10 ? kRanks[c.value() - 11] : std::to_string(c.value());
    }
    return out;
}

}  // namespace call_break_testing
