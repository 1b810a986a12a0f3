// A whole seeded Teen Patti match headless through the table scene with its animations (matches
// per real second and game seconds per real second).
#include <benchmark/benchmark.h>

#include "bench/whole_match_runner.h"
#include "engine/log.h"
#include "games/betting/teen_patti/teen_patti_scene.h"

namespace {

using namespace TeenPatti;

void BM_TeenPattiWholeMatch(benchmark::State& state) {
    const bench::SceneRun run{kSceneName, RegisterTeenPatti,
                              [] { return engine::Log::Contains("__MatchResult:"); },
                              "cardroom_teen_patti_bench"};
    bench::ReportWholeRuns(state, "matches_per_s",
                           [&run](std::uint64_t seed) { return bench::PlaySceneUntil(seed, run); });
}
BENCHMARK(BM_TeenPattiWholeMatch)->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace
