// Tavlo: a whole seeded game of eleven rounds through the table scene, headless, with its
// animations (games per real second and game seconds per real second).
#include <benchmark/benchmark.h>

#include "bench/whole_match_runner.h"
#include "games/grid/tavlo/game_manager.h"
#include "games/grid/tavlo/tavlo_scene.h"

namespace {

void BM_TavloWholeGame(benchmark::State& state) {
    const bench::SceneRun run{Tavlo::kSceneName,
                              [](engine::SceneManager& scenes) {
                                  Tavlo::RegisterTavlo(scenes);
                                  Tavlo::ResetMatchCount();
                              },
                              [] { return Tavlo::MatchCount() >= 1; }, "cardroom_tavlo_bench"};
    bench::ReportWholeRuns(state, "games_per_s",
                           [&run](std::uint64_t seed) { return bench::PlaySceneUntil(seed, run); });
}
BENCHMARK(BM_TavloWholeGame)->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace
