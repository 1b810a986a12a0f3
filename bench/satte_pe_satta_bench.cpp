// Satte Pe Satta: a whole seeded match of five rounds through the table scene, headless, with
// its animations (matches per real second and game seconds per real second).
#include <benchmark/benchmark.h>

#include "bench/whole_match_runner.h"
#include "games/shedding/satte_pe_satta/game_manager.h"
#include "games/shedding/satte_pe_satta/satte_pe_satta_scene.h"

namespace {

using namespace SattePeSatta;

void BM_SattePeSattaWholeMatch(benchmark::State& state) {
    const bench::SceneRun run{kSceneName,
                              [](engine::SceneManager& scenes) {
                                  RegisterSattePeSatta(scenes);
                                  ResetMatchCount();
                              },
                              [] { return MatchCount() >= 1; }, "cardroom_satte_bench", 4000000};
    bench::ReportWholeRuns(state, "matches_per_s",
                           [&run](std::uint64_t seed) { return bench::PlaySceneUntil(seed, run); });
}
BENCHMARK(BM_SattePeSattaWholeMatch)->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace
