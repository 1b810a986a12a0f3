// Gin Rummy: the arrangement with the least deadwood of an 11-card hand (the goal: under 20
// microseconds), the 11-card discard, and a whole seeded match through the table scene,
// headless, with its animations (matches per real second and game seconds per real second).
#include <benchmark/benchmark.h>

#include "bench/whole_match_runner.h"
#include "engine/random.h"
#include "games/rummy/gin_rummy/game_manager.h"
#include "games/rummy/gin_rummy/gin_rummy_scene.h"
#include "games/rummy/gin_rummy/rules/utilities.h"

namespace {

using namespace GinRummy;

// Hands of 11 from seeded shuffles, several of them rich in melds that share cards.
std::vector<CardGroup> Hands() {
    std::vector<CardGroup> hands;
    engine::Rng rng(7);
    for (int h = 0; h < 64; ++h) {
        CardGroup deck;
        for (int s = 0; s < 4; ++s)
            for (int v = 1; v <= 13; ++v) deck.push_back(MakeCard(static_cast<GrCardType>(s), v));
        for (std::size_t i = deck.size(); i-- > 1;)
            std::swap(deck[i],
                      deck[static_cast<std::size_t>(rng.Next(0, static_cast<int>(i) + 1))]);
        deck.resize(11);
        hands.push_back(deck);
    }
    // Worst kinds: long runs crossed by sets.
    auto fixed = [&](std::initializer_list<std::pair<int, int>> cards) {
        CardGroup g;
        for (auto [s, v] : cards) g.push_back(MakeCard(static_cast<GrCardType>(s), v));
        hands.push_back(g);
    };
    fixed({{0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 5}, {2, 5}, {3, 5}, {1, 6}, {2, 6}, {3, 7}});
    fixed({{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 2}, {2, 3}, {3, 4}});
    return hands;
}

void BM_GinRummyBestSort11(benchmark::State& state) {
    const std::vector<CardGroup> hands = Hands();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Utilities::GetBestSort(hands[i++ % hands.size()], true));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GinRummyBestSort11)->Unit(benchmark::kMicrosecond);

void BM_GinRummyMinDeadwood11(benchmark::State& state) {
    const std::vector<CardGroup> hands = Hands();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Utilities::GetMinDeadwood(hands[i++ % hands.size()]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GinRummyMinDeadwood11)->Unit(benchmark::kMicrosecond);

void BM_GinRummyOptimalDiscard11(benchmark::State& state) {
    const std::vector<CardGroup> hands = Hands();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Utilities::GetOptimalDiscard(hands[i++ % hands.size()], Utilities::DiscardKey::Point));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GinRummyOptimalDiscard11)->Unit(benchmark::kMicrosecond);

void BM_GinRummyWholeMatch(benchmark::State& state) {
    const bench::SceneRun run{kSceneName,
                              [](engine::SceneManager& scenes) {
                                  RegisterGinRummy(scenes);
                                  ResetAutoplayMatchCount();
                              },
                              [] { return AutoplayMatchCount() >= 1; }, "cardroom_gin_rummy_bench"};
    bench::ReportWholeRuns(state, "matches_per_s",
                           [&run](std::uint64_t seed) { return bench::PlaySceneUntil(seed, run); });
}
BENCHMARK(BM_GinRummyWholeMatch)->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace
