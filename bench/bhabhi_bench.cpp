// Bhabhi: a whole seeded game through the table scene, headless, with its animations (games
// per real second and game seconds per real second).
#include <benchmark/benchmark.h>

#include "bench/whole_match_runner.h"
#include "games/shedding/bhabhi/bhabhi_scene.h"
#include "games/shedding/bhabhi/game_manager.h"

namespace {

using namespace Bhabhi;

void BM_BhabhiWholeGame(benchmark::State& state) {
    const bench::SceneRun run{kSceneName,
                              [](engine::SceneManager& scenes) {
                                  RegisterBhabhi(scenes);
                                  ResetMatchCount();
                              },
                              [] { return MatchCount() >= 1; }, "cardroom_bhabhi_bench", 2000000};
    bench::ReportWholeRuns(state, "games_per_s",
                           [&run](std::uint64_t seed) { return bench::PlaySceneUntil(seed, run); });
}
BENCHMARK(BM_BhabhiWholeGame)->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace
