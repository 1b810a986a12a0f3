// Hands written as text for the rule tables: "3S 4S 5S 6H", ranks A 2-10 J Q K, suits S H C D.
#pragma once

#include <sstream>
#include <string>

#include "games/rummy/gin_rummy/rules/gin_rummy_card.h"

namespace gin_rummy_testing {

using namespace GinRummy;

inline CardPtr C(const std::string& t) {
    const char s = t.back();
    const std::string r = t.substr(0, t.size() - 1);
    const int v = r == "A" ? 1 : r == "J" ? 11 : r == "Q" ? 12 : r == "K" ? 13 : std::stoi(r);
    const GrCardType suit = s == 'S'   ? GrCardType::SPADE
                            : s == 'H' ? GrCardType::HEART
                            : s == 'C' ? GrCardType::CLUB
                                       : GrCardType::DIAMOND;
    return MakeCard(suit, v);
}

inline CardGroup Hand(const std::string& text) {
    CardGroup out;
    std::istringstream in(text);
    std::string t;
    while (in >> t) out.push_back(C(t));
    return out;
}

inline std::string Name(const GinRummyCard& c) {
    static const char* ranks[] = {"?", "A", "2", "3",  "4", "5", "6",
                                  "7", "8", "9", "10", "J", "Q", "K"};
    static const char suits[] = {'S', 'H', 'C', 'D'};
    return std::string(ranks[c.Value]) + suits[static_cast<int>(c.GrCardType)];
}

inline std::string Text(const CardGroup& g) {
    std::string out;
    for (const CardPtr& c : g) out += (out.empty() ? "" : " ") + Name(*c);
    return out;
}

// "[AS 2S 3S] [7H 7C 7D]"
inline std::string Text(const Arrangement& a) {
    std::string out;
    for (const CardGroup& g : a) out += (out.empty() ? "[" : " [") + Text(g) + "]";
    return out;
}

}  // namespace gin_rummy_testing
