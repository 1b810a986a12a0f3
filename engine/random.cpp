/*
 * Supplies random numbers from a single seeded root guarded by a mutex. The root's counter yields
 * seeds for separate generators, while one engine source serves the static draws. The root is
 * seeded on first use unless Seed was called before, and the same seed replays the same numbers as
 * long as the calls come in the same order.
 */
#include "engine/random.h"

#include <cmath>
#include <mutex>
#include <random>

namespace engine {
namespace {

// Advances x in place and returns a scrambled copy, so repeated calls on one variable give a
// sequence.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie between 1 and 63, since a shift by 64 is undefined.
inline std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

struct Root {
    std::mutex mutex;
    std::uint64_t seed = 0;
    std::uint64_t counter = 0;
    // A placeholder until seeding replaces it. Being apart from counter, its draws do not shift
    // the seeds that NewSeed hands out.
    Rng engineSource{1};
    bool seeded = false;
};

Root& TheRoot() {
    static Root root;
    return root;
}

// The caller must hold the root's mutex. The system seed is kept in r.seed, so passing it to Seed
// later repeats the run.
void EnsureSeeded(Root& r) {
    if (r.seeded) return;
    std::random_device dev;
    r.seed = (static_cast<std::uint64_t>(dev()) << 32) ^ dev();
    r.counter = r.seed;
    r.engineSource = Rng(SplitMix(r.counter));
    r.seeded = true;
}

}  // namespace

Rng::Rng(std::uint64_t seed) {
    std::uint64_t x = seed;
    // Spreads one seed over four words. The generator needs a state that is not all zero, and this
    // gives one even for seed 0.
    for (auto& s : _s) s = SplitMix(x);
}

Rng Rng::FromRoot() {
    return Rng(Random::NewSeed());
}

std::uint64_t Rng::NextU64() {
    // xoshiro256**
    const std::uint64_t result = Rotl(_s[1] * 5, 7) * 9;
    const std::uint64_t t = _s[1] << 17;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 45);
    return result;
}

double Rng::NextDouble() {
    // Keeps the top 53 bits, as many as a double holds exactly. The largest result is 1 - 2^-53,
    // so 1 is never reached.
    return static_cast<double>(NextU64() >> 11) * 0x1.0p-53;
}

int Rng::Next(int maxExclusive) {
    return Next(0, maxExclusive);
}

int Rng::Next(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, as the span of the full int range does not fit an int.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t v;
    do {
        v = NextU64();
    } while (v >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(v % span));
}

void Random::Seed(std::optional<std::uint64_t> seed) {
    Root& r = TheRoot();
    std::lock_guard lock(r.mutex);
    if (seed) {
        r.seed = *seed;
        r.counter = *seed;
        r.engineSource = Rng(SplitMix(r.counter));
        r.seeded = true;
    } else {
        r.seeded = false;
        EnsureSeeded(r);
    }
}

std::uint64_t Random::seed() {
    Root& r = TheRoot();
    std::lock_guard lock(r.mutex);
    EnsureSeeded(r);
    return r.seed;
}

std::uint64_t Random::NewSeed() {
    Root& r = TheRoot();
    std::lock_guard lock(r.mutex);
    EnsureSeeded(r);
    return SplitMix(r.counter);
}

int Random::Range(int minInclusive, int maxExclusive) {
    Root& r = TheRoot();
    std::lock_guard lock(r.mutex);
    EnsureSeeded(r);
    return r.engineSource.Next(minInclusive, maxExclusive);
}

float Random::value() {
    Root& r = TheRoot();
    std::lock_guard lock(r.mutex);
    EnsureSeeded(r);
    // 24 random bits over 2^24 - 1 steps reach both 0 and 1.
    return static_cast<float>(r.engineSource.NextU64() >> 40) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    // value() takes the lock itself, so it must not be held here: the mutex is not recursive.
    const float t = value();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

Vec3 Random::InsideUnitSphere() {
    // Draws from the cube until a point falls in the sphere, which keeps the points evenly spread.
    // About 1.9 tries are needed on average, so the number of draws varies from call to call.
    for (;;) {
        const Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        const Vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

}  // namespace engine
