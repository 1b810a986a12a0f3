// The win estimate's arithmetic: the mean evaluation number of random completions of a seat's
// known cards (drawn with replacement, as the estimate always has), and the percentage made of
// it. Pure functions of the cards and a seed, safe on any thread; the table runs them on a
// worker (card_strength.h).
#pragma once

#include <cstdint>

#include "games/betting/poker/rules/card_evaluator.h"

namespace Poker {

// A small generator of the estimate's own: seeded by the asker, so a seeded run replays
// whichever thread runs the sampling.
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

struct WinEstimate {
    static constexpr int LoopCount = 1000;
    static constexpr int MaxCardCount = 7;

    // The mean evaluation number: of the cards themselves when there are seven, else of
    // LoopCount completions to seven.
    static double MeanEvaluation(const Cards& cards, std::uint64_t seed);
    // ceil((mean - min) * 100) / (max - min), truncated: above 100 for the strongest hands.
    static int GetWinPercentage(double currCardsEval);
    // The cards filled up to seven with random cards, drawn with replacement.
    static Cards SetRandomCards(const Cards& cards, EstimateRng& rng);
};

}  // namespace Poker
