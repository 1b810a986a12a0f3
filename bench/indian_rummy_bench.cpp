// Indian Rummy: a whole seeded game through the table scene, headless, with its animations (games
// per real second and game seconds per real second, for 2, 3 and 4 seats). The rules' own
// benchmarks are in bench/rules/indian_rummy_bench.cpp.
#include <benchmark/benchmark.h>

#include "bench/whole_match_runner.h"
#include "games/rummy/indian_rummy/game_manager.h"
#include "games/rummy/indian_rummy/indian_rummy_scene.h"

namespace {

using namespace IndianRummy;

// A game lasts at most a few thousand steps; one that does not end is a fault to report.
constexpr int kStepCap = 400000;

void BM_IndianRummyWholeGame(benchmark::State& state) {
    const int seats = static_cast<int>(state.range(0));
    const bench::SceneRun run{kSceneName,
                              [seats](engine::SceneManager& scenes) {
                                  RegisterIndianRummy(scenes);
                                  GameManager::ResetMatchCount();
                                  GameManager::SetForcedPlayerCount(seats);
                              },
                              [] { return GameManager::MatchCount() >= 1; },
                              "cardroom_indian_rummy_bench", kStepCap};
    bench::ReportWholeRuns(state, "games_per_s", [&run](std::uint64_t seed) {
        const bench::SceneRunResult r = bench::PlaySceneUntil(seed, run);
        GameManager::SetForcedPlayerCount(0);
        return r;
    });
}
BENCHMARK(BM_IndianRummyWholeGame)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(5);

}  // namespace
