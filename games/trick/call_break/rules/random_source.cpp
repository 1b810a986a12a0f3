/*
 * Steps a 64-bit counter by a fixed odd amount and scrambles a copy of it, so one seed gives one
 * sequence of draws.
 */
#include "games/trick/call_break/rules/random_source.h"

namespace CallBreak {

int SeededRandom::Range(int minInclusive, int maxExclusive) {
    // An empty range returns before the counter moves, so it uses up no draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    _state += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = _state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    const auto span = static_cast<std::uint64_t>(maxExclusive - minInclusive);
    return minInclusive + static_cast<int>(z % span);
}

}  // namespace CallBreak
