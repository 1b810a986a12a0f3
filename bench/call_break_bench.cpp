// Call Break and Call Bridge: a whole seeded match through the table scene, headless, with its
// animations (matches per real second and game seconds per real second).
#include <benchmark/benchmark.h>

#include "bench/whole_match_runner.h"
#include "games/trick/call_break/call_break_scene.h"
#include "games/trick/call_break/game_manager.h"

namespace {

using namespace CallBreak;

void WholeMatch(benchmark::State& state, const char* tile, const char* dataFolder) {
    bench::SceneRun run{kSceneName,
                        [](engine::SceneManager& scenes) {
                            RegisterCallBreak(scenes);
                            ResetMatchCount();
                        },
                        [] { return MatchCount() >= 1; }, dataFolder, 2000000};
    run.gameName = tile;
    bench::ReportWholeRuns(state, "matches_per_s",
                           [&run](std::uint64_t seed) { return bench::PlaySceneUntil(seed, run); });
}

void BM_CallBreakWholeMatch(benchmark::State& state) {
    WholeMatch(state, kCallBreakGameName, "cardroom_call_break_bench");
}
BENCHMARK(BM_CallBreakWholeMatch)->Unit(benchmark::kMillisecond)->MinTime(5);

void BM_CallBridgeWholeMatch(benchmark::State& state) {
    WholeMatch(state, kCallBridgeGameName, "cardroom_call_bridge_bench");
}
BENCHMARK(BM_CallBridgeWholeMatch)->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace
