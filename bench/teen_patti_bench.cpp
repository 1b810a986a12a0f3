// Teen Patti: the evaluation of a three-card hand and the comparison of two, and a whole seeded
// match headless through the table scene with its animations (matches per real second and game
// seconds per real second).
#include <benchmark/benchmark.h>

#include <random>

#include "bench/whole_match_runner.h"
#include "engine/log.h"
#include "games/betting/teen_patti/card_evaluator.h"
#include "games/betting/teen_patti/teen_patti_scene.h"

namespace {

using namespace TeenPatti;

std::vector<Hand> SeededHands(int count) {
    std::mt19937 random(101);
    std::vector<Hand> hands;
    for (int i = 0; i < count; ++i) {
        std::vector<int> deck(52);
        for (int k = 0; k < 52; ++k) deck[static_cast<std::size_t>(k)] = k;
        std::shuffle(deck.begin(), deck.end(), random);
        Hand h;
        for (int k = 0; k < 3; ++k) {
            const int c = deck[static_cast<std::size_t>(k)];
            h.push_back(MakeCard(static_cast<CardType>(c / 13), c % 13 + 2));
        }
        hands.push_back(std::move(h));
    }
    return hands;
}

// Goal: a hand's number in well under a microsecond.
void BM_TeenPattiEvaluation(benchmark::State& state) {
    const CardEvaluator evaluator;
    std::vector<Hand> hands = SeededHands(1024);
    std::size_t i = 0;
    for (auto _ : state) {
        Hand& h = hands[i++ & 1023];
        benchmark::DoNotOptimize(evaluator.GetCardGroupEvaluation(h));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TeenPattiEvaluation);

void BM_TeenPattiComparison(benchmark::State& state) {
    const CardEvaluator evaluator;
    const std::vector<Hand> hands = SeededHands(1024);
    std::size_t i = 0;
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            evaluator.IsFirstHandBetter(hands[i & 1023], hands[(i + 1) & 1023]));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TeenPattiComparison);

void BM_TeenPattiWholeMatch(benchmark::State& state) {
    const bench::SceneRun run{kSceneName, RegisterTeenPatti,
                              [] { return engine::Log::Contains("__MatchResult:"); },
                              "cardroom_teen_patti_bench"};
    bench::ReportWholeRuns(state, "matches_per_s",
                           [&run](std::uint64_t seed) { return bench::PlaySceneUntil(seed, run); });
}
BENCHMARK(BM_TeenPattiWholeMatch)->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace
