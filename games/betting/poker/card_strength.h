// The win estimate: the mean evaluation number of random completions of a seat's known cards,
// turned into a percentage. The sampling runs off the main thread (the engine's workers) and
// the result comes back on the main thread through the dispatcher, in the frame after it was
// asked for, carrying the asker's generation token so that a result for a hand or a scene that
// has moved on is dropped.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/generation.h"
#include "games/betting/poker/rules/card_evaluator.h"

namespace platform {
class Executor;
}

namespace Poker {

// A small generator of the estimate's own, seeded on the main thread so a seeded run replays
// whichever worker runs the sampling.
class EstimateRng {
public:
    explicit EstimateRng(std::uint64_t seed) : _state(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // [lo, hi], both included.
    int Range(int lo, int hi) {
        return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
    }

private:
    std::uint64_t _state;
};

class CardStrength {
public:
    static constexpr int LoopCount = 1000;
    static constexpr int MaxCardCount = 7;

    // Where the sampling runs: an executor (tests, benchmarks), else the engine's workers,
    // else on the calling thread. None restores the default.
    static void SetExecutor(platform::Executor* executor);

    // Starts the estimate of the cards (2 to 7) and returns at once. Later, on the main thread
    // and only while token is current, callback gets the percentage.
    void GetWinProbability(Cards cards, std::uint64_t seed, engine::GenerationToken token,
                           std::function<void(int)> callback);

    // The pure steps, on any thread.
    static double MeanEvaluation(const Cards& cards, std::uint64_t seed);
    static int GetWinPercentage(double currCardsEval);
    // The cards filled up to seven with random cards, drawn with replacement.
    static Cards SetRandomCards(const Cards& cards, EstimateRng& rng);
};

}  // namespace Poker
