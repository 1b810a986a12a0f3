// Hands written as a player reads them: "SQ HA C2 D10" (suit letter, then 2 to 10, J, Q, K, A).
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "games/trick/hearts/rules/hearts_card.h"

namespace hearts_testing {

using namespace Hearts;

inline HeartsCard C(const std::string& text) {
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

inline std::string Text(const HeartsCard& c) {
    static const char* kSuits = "SHCD";
    static const char* kRanks[] = {"J", "Q", "K", "A"};
    const int suit = static_cast<int>(c.cardType());
    if (suit < 0 || suit > 3) return "?";
    std::string out(1, kSuits[suit]);
    out += c.value() > 10 ? kRanks[c.value() - 11] : std::to_string(c.value());
    return out;
}

inline std::string Text(const Hand& cards) {
    std::string out;
    for (const HeartsCard& c : cards) out += (out.empty() ? "" : " ") + Text(c);
    return out;
}

// The cards at the positions, written back as text ("H7 H2").
inline std::string At(const Hand& hand, const std::vector<int>& positions) {
    Hand picked;
    for (int p : positions) picked.push_back(hand[static_cast<std::size_t>(p)]);
    return Text(picked);
}

}  // namespace hearts_testing
