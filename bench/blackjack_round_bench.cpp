// Blackjack headless through the table scene with its animations, the human seat on autoplay:
// what one round costs (rounds per real second, game seconds per real second).
#include <benchmark/benchmark.h>

#include "bench/whole_match_runner.h"
#include "games/betting/blackjack/blackjack_scene.h"
#include "games/betting/blackjack/game_manager.h"

namespace {

// Each iteration opens a table and plays 20 rounds (the table's start and shuffle included):
// the items are rounds.
void BM_BlackjackWholeRounds(benchmark::State& state) {
    constexpr int kRounds = 20;
    const bench::SceneRun run{Blackjack::kSceneName,
                              [](engine::SceneManager& scenes) {
                                  Blackjack::RegisterBlackjack(scenes);
                                  Blackjack::ResetAutoplayRoundCount();
                              },
                              [] { return Blackjack::AutoplayRoundCount() >= kRounds; },
                              "cardroom_blackjack_bench"};
    bench::ReportWholeRuns(
        state, "rounds_per_s",
        [&run](std::uint64_t seed) { return bench::PlaySceneUntil(seed, run); }, kRounds);
}
BENCHMARK(BM_BlackjackWholeRounds)->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace
