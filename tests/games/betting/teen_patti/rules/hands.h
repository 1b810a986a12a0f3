// Hands written as text for the tests: "AS KH QD" is rank then suit letter (S, H, C, D), T ten.
#pragma once

#include <string>

#include "games/betting/teen_patti/rules/teen_patti_card.h"

namespace teen_patti_testing {

inline TeenPatti::Hand H(const std::string& text) {
    using TeenPatti::CardType;
    TeenPatti::Hand out;
    for (std::size_t i = 0; i + 1 < text.size(); i += 3) {
        const char r = text[i], s = text[i + 1];
        int v = 0;
        switch (r) {
            case 'A':
                v = 14;
                break;
            case 'K':
                v = 13;
                break;
            case 'Q':
                v = 12;
                break;
            case 'J':
                v = 11;
                break;
            case 'T':
                v = 10;
                break;
            default:
                v = r - '0';
        }
        const CardType suit = s == 'S'   ? CardType::Spade
                              : s == 'H' ? CardType::Heart
                              : s == 'C' ? CardType::Club
                                         : CardType::Diamond;
        out.push_back(TeenPatti::MakeCard(suit, v));
    }
    return out;
}

}  // namespace teen_patti_testing
