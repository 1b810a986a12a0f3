// Small boards written card by card: "H5" is the five of hearts, "SK" the king of spades, "DA"
// the ace of diamonds, "C10" the ten of clubs; a leading '#' lays a pile card face down.
#pragma once

#include <string>
#include <vector>

#include "games/patience/solitaire/rules/solitaire_rules.h"

namespace solitaire_testing {

using namespace Solitaire;

inline int C(const std::string& s) {
    const char suit = s[0];
    const std::string v = s.substr(1);
    const CardType t = suit == 'S'   ? CardType::Spade
                       : suit == 'H' ? CardType::Heart
                       : suit == 'C' ? CardType::Club
                                     : CardType::Diamond;
    const int value = v == "A" ? 1 : v == "J" ? 11 : v == "Q" ? 12 : v == "K" ? 13 : std::stoi(v);
    return CardId(t, value);
}

inline std::vector<PileCard> P(const std::vector<std::string>& cards) {
    std::vector<PileCard> out;
    for (const std::string& s : cards) {
        const bool down = s[0] == '#';
        out.push_back({C(down ? s.substr(1) : s), !down});
    }
    return out;
}

inline std::vector<int> Cards(const std::vector<std::string>& cards) {
    std::vector<int> out;
    for (const std::string& s : cards) out.push_back(C(s));
    return out;
}

// Foundation f holding the suit's ace up to top.
inline std::vector<int> Up(CardType suit, int top) {
    std::vector<int> out;
    for (int v = 1; v <= top; ++v) out.push_back(CardId(suit, v));
    return out;
}

}  // namespace solitaire_testing
