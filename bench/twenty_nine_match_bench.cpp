// A whole seeded Twenty-Nine match through the table scene, headless, with its animations: what
// one `--headless --autoplay` match costs. Reports matches per real second and game seconds per
// real second (the goal: at least 1000 game seconds a second), and a long session of matches.
#include <benchmark/benchmark.h>

#include "bench/whole_match_runner.h"
#include "games/trick/twenty_nine/round_manager.h"
#include "games/trick/twenty_nine/twenty_nine_scene.h"

namespace {

void BM_TwentyNineWholeMatch(benchmark::State& state) {
    const bench::SceneRun run{TwentyNine::kSceneName,
                              [](engine::SceneManager& scenes) {
                                  TwentyNine::RegisterTwentyNine(scenes);
                                  TwentyNine::ResetAutoplayMatchCount();
                              },
                              [] { return TwentyNine::AutoplayMatchCount() >= 1; },
                              "cardroom_twenty_nine_bench"};
    bench::ReportWholeRuns(state, "matches_per_s",
                           [&run](std::uint64_t seed) { return bench::PlaySceneUntil(seed, run); });
}
BENCHMARK(BM_TwentyNineWholeMatch)->Unit(benchmark::kMillisecond)->MinTime(5);

// Matches one after another through the end panel's play again.
void BM_TwentyNineLongSession(benchmark::State& state) {
    bench::LongSession(
        state, TwentyNine::kSceneName,
        [](engine::SceneManager& scenes) {
            TwentyNine::RegisterTwentyNine(scenes);
            TwentyNine::ResetAutoplayMatchCount();
        },
        [] { return TwentyNine::AutoplayMatchCount(); }, 40, "cardroom_twenty_nine_bench");
}
BENCHMARK(BM_TwentyNineLongSession)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
