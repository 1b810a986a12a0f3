// Crazy Eights: a whole seeded match through the table scene, headless, with its animations
// (matches per real second and game seconds per real second); the seed draws the seat count.
#include <benchmark/benchmark.h>

#include "bench/whole_match_runner.h"
#include "games/shedding/crazy_eights/crazy_eights_scene.h"
#include "games/shedding/crazy_eights/game_manager.h"

namespace {

void BM_CrazyEightsWholeMatch(benchmark::State& state) {
    const bench::SceneRun run{CrazyEights::kSceneName,
                              [](engine::SceneManager& scenes) {
                                  CrazyEights::RegisterCrazyEights(scenes);
                                  CrazyEights::ResetMatchCount();
                              },
                              [] { return CrazyEights::MatchCount() >= 1; },
                              "cardroom_crazy_eights_bench"};
    bench::ReportWholeRuns(state, "matches_per_s",
                           [&run](std::uint64_t seed) { return bench::PlaySceneUntil(seed, run); });
}
BENCHMARK(BM_CrazyEightsWholeMatch)->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace
