// Cards written as a player writes them: "7H", "10S", "AS" (ace, value 1), "KD"; "JK" a printed
// joker; "*S" a joker made from the wild card, keeping its suit (spades).
#pragma once

#include <sstream>
#include <string>

#include "games/rummy/indian_rummy/rules/indian_rummy_card.h"

namespace indian_rummy_testing {

using namespace IndianRummy;

inline IrCardType SuitOf(char s) {
    switch (s) {
        case 'S':
            return IrCardType::SPADE;
        case 'H':
            return IrCardType::HEART;
        case 'C':
            return IrCardType::CLUB;
        case 'D':
            return IrCardType::DIAMOND;
        default:
            return IrCardType::NONE;
    }
}

// The text must hold at least one character, since the suit is read from its end.
inline CardPtr C(const std::string& text) {
    if (text == "JK") return MakePrintedJoker();
    const char suit = text.back();
    // Everything before the suit letter is the rank, so "10S" splits into "10" and 'S'.
    const std::string rank = text.substr(0, text.size() - 1);
    if (rank == "*") {
        CardPtr c = MakeCard(SuitOf(suit), 5);
        c->SetCardAsJoker();
        return c;
    }
    // The ace goes in as 14 but the finished card has Value 1; a rank that is neither a letter
    // below nor a number makes stoi throw.
    int v = 0;
    if (rank == "A")
        v = 14;
    else if (rank == "K")
        v = 13;
    else if (rank == "Q")
        v = 12;
    else if (rank == "J")
        v = 11;
    else
        v = std::stoi(rank);
    return MakeCard(SuitOf(suit), v);
}

// Splits on whitespace and keeps the written order; an empty text gives an empty list.
inline CardList Cards(const std::string& text) {
    std::istringstream in(text);
    CardList out;
    for (std::string w; in >> w;) out.push_back(C(w));
    return out;
}

// An empty string still adds an empty group, so indexes match the arguments.
inline CardGroups Groups(std::initializer_list<const char*> groups) {
    CardGroups out;
    for (const char* g : groups) out.push_back(Cards(g));
    return out;
}

// "7H" style names of the cards, for messages.
inline std::string Names(const CardList& cards) {
    std::string out;
    for (const CardPtr& c : cards) {
        if (!out.empty()) out += ' ';
        if (c->IsJokerCard) {
            // The enum's number picks the letter, so "SHCD" must follow the order of IrCardType; a
            // printed joker has no letter there and is caught first.
            out += c->IrCardType == IrCardType::JOKER
                       ? "JK"
                       : std::string("*") + "SHCD"[static_cast<int>(c->IrCardType)];
            continue;
        }
        // Indexed by Value, ace 1 to king 13; an ace still at 14 would read past the end.
        static const char* ranks[] = {"?", "A", "2", "3",  "4", "5", "6",
                                      "7", "8", "9", "10", "J", "Q", "K"};
        out += ranks[c->Value];
        out += "SHCD"[static_cast<int>(c->IrCardType)];
    }
    return out;
}

}  // namespace indian_rummy_testing
