// Solitaire: a whole seeded game through the table scene, headless, with its animations (games
// per real second and game seconds per real second).
#include <benchmark/benchmark.h>

#include "bench/whole_match_runner.h"
#include "games/patience/solitaire/game_manager.h"
#include "games/patience/solitaire/solitaire_scene.h"

namespace {

using namespace Solitaire;

void BM_SolitaireWholeGame(benchmark::State& state) {
    const bench::SceneRun run{kSceneName,
                              [](engine::SceneManager& scenes) {
                                  RegisterSolitaire(scenes);
                                  GameManager::ResetMatchCount();
                              },
                              [] { return GameManager::matchCount() >= 1; },
                              "cardroom_solitaire_bench", 2000000};
    bench::ReportWholeRuns(state, "games_per_s",
                           [&run](std::uint64_t seed) { return bench::PlaySceneUntil(seed, run); });
}
BENCHMARK(BM_SolitaireWholeGame)->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace
