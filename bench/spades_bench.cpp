// Spades: a whole seeded match through the table scene, headless, with its animations (matches
// per real second and game seconds per real second).
#include <benchmark/benchmark.h>

#include "bench/whole_match_runner.h"
#include "games/trick/spades/game_manager.h"
#include "games/trick/spades/spades_scene.h"

namespace {

using namespace Spades;

void BM_SpadesWholeMatch(benchmark::State& state) {
    const bench::SceneRun run{kSceneName,
                              [](engine::SceneManager& scenes) {
                                  RegisterSpades(scenes);
                                  ResetMatchCount();
                              },
                              [] { return MatchCount() >= 1; }, "cardroom_spades_bench", 4000000};
    bench::ReportWholeRuns(state, "matches_per_s",
                           [&run](std::uint64_t seed) { return bench::PlaySceneUntil(seed, run); });
}
BENCHMARK(BM_SpadesWholeMatch)->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace
