// Where the rules' random draws come from: the table passes one drawn from the app's seeded root,
// tests and benchmarks a seeded one of their own.
#pragma once

#include <cstdint>

namespace CallBreak {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

// A small seeded source (a 64-bit mixing counter) for code that has no engine.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : _state(seed) {}
    int Range(int minInclusive, int maxExclusive) override;

private:
    std::uint64_t _state;
};

}  // namespace CallBreak
