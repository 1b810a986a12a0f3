// Random numbers. Every draw of the run comes from one root: the engine's own source and every
// generator object are seeded from it, so one seed replays a whole run. Without a seed the root
// is seeded from the system.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/math.h"

namespace engine {

// A generator object for code that keeps its own: fractions in [0, 1) and integer ranges.
class Rng {
public:
    explicit Rng(std::uint64_t seed);
    // A generator seeded from the root.
    static Rng FromRoot();

    double NextDouble();                           // [0, 1)
    int Next(int maxExclusive);                    // [0, max); 0 when max <= 0
    int Next(int minInclusive, int maxExclusive);  // [min, max); min when max <= min
    std::uint64_t NextU64();

private:
    std::uint64_t _s[4];
};

class Random {
public:
    // Reseeds the root (and the engine source). No seed: from the system.
    static void Seed(std::optional<std::uint64_t> seed);
    static std::uint64_t seed();
    // A fresh seed drawn from the root; safe from any thread.
    static std::uint64_t NewSeed();

    // The engine source.
    static int Range(int minInclusive, int maxExclusive);        // upper bound excluded
    static float Range(float minInclusive, float maxInclusive);  // both ends included
    static float value();                                        // [0, 1], both ends
    static Vec3 InsideUnitSphere();
    static Vec2 InsideUnitCircle();
};

}  // namespace engine
