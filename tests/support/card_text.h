// Cards written as a player reads them: "SA", "H10", "D2" (suit letter, then 2-10, J, Q, K or
// A, the ace as 14), and hands as such texts between blanks. For any game's card record made
// from a suit and a value.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "card_kit/card.h"

namespace testing_support {

// The card of a text; an unknown suit letter gives CardType::None, an unknown rank value 0.
template <class Card>
Card CardFromText(const std::string& text) {
    using Commons::CardType;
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
    if (rank == "J") {
        value = 11;
    } else if (rank == "Q") {
        value = 12;
    } else if (rank == "K") {
        value = 13;
    } else if (rank == "A") {
        value = 14;
    } else if (!rank.empty() && rank.find_first_not_of("0123456789") == std::string::npos) {
        value = std::stoi(rank);
    }
    return Card(suit, value);
}

// The cards of a text, in its order.
template <class Card>
std::vector<Card> CardsFromText(const std::string& cards) {
    std::vector<Card> out;
    std::istringstream in(cards);
    std::string one;
    while (in >> one) out.push_back(CardFromText<Card>(one));
    return out;
}

}  // namespace testing_support
