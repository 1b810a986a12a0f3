// A whole seeded Poker hand through the table scene, headless, with its animations: what one
// `--headless --autoplay` match costs. Reports matches per real second and game seconds per
// real second.
#include <benchmark/benchmark.h>

#include "bench/whole_match_runner.h"
#include "games/betting/poker/game_manager.h"
#include "games/betting/poker/poker_scene.h"

namespace {

void BM_PokerWholeMatch(benchmark::State& state) {
    const bench::SceneRun run{Poker::kSceneName, Poker::RegisterPoker,
                              [] {
                                  const Poker::GameManager* g = Poker::GameManager::Instance.get();
                                  return g && g->matchesEnded() >= 1;
                              },
                              "cardroom_poker_bench"};
    bench::ReportWholeRuns(state, "matches_per_s",
                           [&run](std::uint64_t seed) { return bench::PlaySceneUntil(seed, run); });
}
BENCHMARK(BM_PokerWholeMatch)->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace
