// 2-3-5: a whole seeded match of six rounds through the table scene, headless, with its
// animations (matches per real second and game seconds per real second).
#include <benchmark/benchmark.h>

#include "bench/whole_match_runner.h"
#include "games/trick/two_three_five/game_manager.h"
#include "games/trick/two_three_five/two_three_five_scene.h"

namespace {

void BM_TwoThreeFiveWholeMatch(benchmark::State& state) {
    const bench::SceneRun run{TwoThreeFive::kSceneName,
                              [](engine::SceneManager& scenes) {
                                  TwoThreeFive::RegisterTwoThreeFive(scenes);
                                  TwoThreeFive::ResetMatchCount();
                              },
                              [] { return TwoThreeFive::MatchCount() >= 1; },
                              "cardroom_two_three_five_bench"};
    bench::ReportWholeRuns(state, "matches_per_s",
                           [&run](std::uint64_t seed) { return bench::PlaySceneUntil(seed, run); });
}
BENCHMARK(BM_TwoThreeFiveWholeMatch)->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace
