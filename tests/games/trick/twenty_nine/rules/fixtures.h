// Small builders for Twenty-Nine rule tests: cards by short names and scripted draws.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "games/trick/twenty_nine/rules/game_data.h"
#include "games/trick/twenty_nine/rules/random_source.h"

namespace TwentyNine::Fixture {

// "JS" jack of spades, "TH" ten of hearts, "7C", "AD", "9S", "QH", "KC", "8D".
inline TwentyNineCard C(const std::string& name) {
    static const std::string values = "789TJQKA";
    const auto v = values.find(name.at(0));
    TNCardType suit = TNCardType::NONE;
    switch (name.at(1)) {
        case 'S':
            suit = TNCardType::SPADE;
            break;
        case 'H':
            suit = TNCardType::HEART;
            break;
        case 'C':
            suit = TNCardType::CLUB;
            break;
        case 'D':
            suit = TNCardType::DIAMOND;
            break;
    }
    if (v == std::string::npos || suit == TNCardType::NONE) throw std::invalid_argument(name);
    return TwentyNineCard(static_cast<int>(v) + 7, suit);
}

inline CardList Cards(std::initializer_list<const char*> names) {
    CardList out;
    for (const char* n : names) out.push_back(C(n));
    return out;
}

inline TwentyNineCard Trump(const std::string& name) {
    TwentyNineCard c = C(name);
    c.playedAsTrump = true;
    return c;
}

// Answers the listed draws in turn (clamped into the asked range), then the range's low end.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> draws) : _draws(std::move(draws)) {}
    int Range(int minInclusive, int maxExclusive) override {
        if (_next >= _draws.size() || maxExclusive <= minInclusive) return minInclusive;
        const int d = _draws[_next++];
        return d < minInclusive ? minInclusive : d >= maxExclusive ? maxExclusive - 1 : d;
    }

private:
    std::vector<int> _draws;
    size_t _next = 0;
};

}  // namespace TwentyNine::Fixture
