// Cards written as a player reads them, for rule tests: "SQ HA C2 D10", a suit letter (S, H, C,
// D) and a rank (2 to 10, J, Q, K, A, or a plain number for decks that count their own way).
// Header only, so a rule test still links its rules library alone.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "card_kit/card.h"

namespace testing_support {

// The suit of a letter; None for any other letter.
inline Commons::CardType SuitFromLetter(char letter) {
    switch (letter) {
        case 'S':
            return Commons::CardType::Spade;
        case 'H':
            return Commons::CardType::Heart;
        case 'C':
            return Commons::CardType::Club;
        case 'D':
            return Commons::CardType::Diamond;
        default:
            return Commons::CardType::None;
    }
}

// J, Q, K and A as 11 to 14, digits as their number; 0 for anything else.
inline int ValueFromRank(const std::string& rank) {
    if (rank == "J") return 11;
    if (rank == "Q") return 12;
    if (rank == "K") return 13;
    if (rank == "A") return 14;
    if (rank.empty() || rank.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(rank);
}

// One card: "SQ" is the queen of spades.
template <class Card>
Card CardFromText(const std::string& text) {
    const char letter = text.empty() ? '?' : text[0];
    return Card(SuitFromLetter(letter), ValueFromRank(text.size() > 1 ? text.substr(1) : ""));
}

// Cards separated by blanks, in the order written.
template <class Card>
std::vector<Card> CardsFromText(const std::string& text) {
    std::vector<Card> cards;
    std::istringstream in(text);
    std::string word;
    while (in >> word) cards.push_back(CardFromText<Card>(word));
    return cards;
}

// A card written back the same way ("H10", "SQ"); "?" for a card without a suit.
inline std::string CardText(const Commons::ICard& card) {
    static const char* kSuits = "SHCD";
    static const char* kRanks[] = {"J", "Q", "K", "A"};
    const int suit = static_cast<int>(card.cardType());
    if (suit < 0 || suit > 3) return "?";
    std::string out(1, kSuits[suit]);
    const int value = card.value();
    out += value >= 11 && value <= 14 ? kRanks[value - 11] : std::to_string(value);
    return out;
}

// The cards at the positions, written back as text and separated by blanks ("H7 H2").
template <class Card>
std::string CardsText(const std::vector<Card>& cards, const std::vector<int>& positions) {
    std::string out;
    for (int p : positions) {
        if (p < 0 || p >= static_cast<int>(cards.size())) continue;
        if (!out.empty()) out += ' ';
        out += CardText(cards[static_cast<std::size_t>(p)]);
    }
    return out;
}

}  // namespace testing_support
