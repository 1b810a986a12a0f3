// A hand written back as its cards' text, separated by blanks ("9S 9H 9D"), for the hand tests.
#pragma once

#include <string>

#include "games/arranging/shared/rules/group_value.h"

namespace Arranging {

inline std::string Text(const Hand& h) {
    std::string out;
    for (const Card& c : h) out += (out.empty() ? "" : " ") + CardText(c);
    return out;
}

}  // namespace Arranging
