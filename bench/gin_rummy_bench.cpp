// Gin Rummy: a whole seeded match through the table scene, headless, with its animations
// (matches per real second and game seconds per real second). The rules' own benchmarks are in
// bench/rules/gin_rummy_bench.cpp.
#include <benchmark/benchmark.h>

#include "bench/whole_match_runner.h"
#include "games/rummy/gin_rummy/game_manager.h"
#include "games/rummy/gin_rummy/gin_rummy_scene.h"

namespace {

using namespace GinRummy;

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
