// Hearts: a whole seeded match, from the first deal until a total reaches 100, through the table
// scene, headless, with its animations (matches per real second and game seconds per real
// second).
#include <benchmark/benchmark.h>

#include "bench/whole_match_runner.h"
#include "games/trick/hearts/game_manager.h"
#include "games/trick/hearts/hearts_scene.h"

namespace {

using namespace Hearts;

void BM_HeartsWholeMatch(benchmark::State& state) {
    const bench::SceneRun run{kSceneName,
                              [](engine::SceneManager& scenes) {
                                  RegisterHearts(scenes);
                                  ResetMatchCount();
                              },
                              [] { return MatchCount() >= 1; }, "cardroom_hearts_bench", 4000000};
    bench::ReportWholeRuns(state, "matches_per_s",
                           [&run](std::uint64_t seed) { return bench::PlaySceneUntil(seed, run); });
}
BENCHMARK(BM_HeartsWholeMatch)->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace
