/*
 * Turns a card into log text and reads the separate two-character form. Text it cannot read
 * becomes a valid low card instead of an error, so ParseCards returns one card for each word.
 */
#include "games/betting/poker/rules/poker_card.h"

#include <sstream>

namespace Poker {

std::string PokerCard::ToString() const {
    return Commons::CardName(*this);
}

PokerCard ParseCard(const std::string& text) {
    if (text.size() != 2) return {};
    static const std::string kValues = "23456789TJQKA";
    const auto v = kValues.find(text[0]);
    Commons::CardType suit = Commons::CardType::Spade;
    switch (text[1]) {
        case 'h':
            suit = Commons::CardType::Heart;
            break;
        case 'c':
            suit = Commons::CardType::Club;
            break;
        case 'd':
            suit = Commons::CardType::Diamond;
            break;
        default:
            break;
    }
    // The index plus two is the value: T at index 8 gives 10, A at 12 gives 14.
    return PokerCard(suit, v == std::string::npos ? 2 : static_cast<int>(v) + 2);
}

Cards ParseCards(const std::string& text) {
    Cards out;
    std::istringstream in(text);
    std::string word;
    while (in >> word) out.push_back(ParseCard(word));
    return out;
}

}  // namespace Poker
