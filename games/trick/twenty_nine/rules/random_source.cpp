/*
 * Advances a 64-bit state by a fixed step and scrambles a copy of it into each draw, so the seed
 * and the sequence of non-empty ranges asked for decide the results; an empty range leaves the
 * state alone.
 */
#include "games/trick/twenty_nine/rules/random_source.h"

namespace TwentyNine {

int SeededRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // splitmix64: tiny, and good enough for dealing cards.
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Widened before subtracting, because the distance between two ints can be too large for an
    // int: from -2000000000 to 2000000000 it is 4000000000.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                 static_cast<std::int64_t>(minInclusive));
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(z % span));
}

}  // namespace TwentyNine
