// The draws the rules make come from a source the caller hands in (the scene hands it the
// engine's seeded root), so a seed replays every deal and every chance.
#pragma once

#include <cstdint>

namespace TwentyNine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

// A small seeded source for tests, benchmarks and tools that have no engine.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : _state(seed) {}
    int Range(int minInclusive, int maxExclusive) override;

private:
    std::uint64_t _state;
};

}  // namespace TwentyNine
