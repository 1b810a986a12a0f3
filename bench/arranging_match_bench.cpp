// Hazari and Nine-Card: a whole Hazari deal and a whole Nine-Card match through the table scenes,
// headless, with their animations, and a long session of each. Their rules' own benchmarks are in
// bench/rules/.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "bench/whole_match_runner.h"
#include "games/arranging/hazari/hazari_game.h"
#include "games/arranging/hazari/hazari_scene.h"
#include "games/arranging/nine_card/nine_card_game.h"
#include "games/arranging/nine_card/nine_card_scene.h"

namespace {

void BM_HazariWholeDeal(benchmark::State& state) {
    // One deal ends when the second one is dealt.
    const bench::SceneRun run{Hazari::kSceneName, Hazari::RegisterHazari,
                              [] {
                                  Hazari::HazariGame* g = Hazari::HazariGame::instance.get();
                                  return g && g->dealCount >= 2;
                              },
                              "cardroom_arranging_bench"};
    bench::ReportWholeRuns(state, "per_s",
                           [&run](std::uint64_t seed) { return bench::PlaySceneUntil(seed, run); });
}
BENCHMARK(BM_HazariWholeDeal)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_NineCardWholeMatch(benchmark::State& state) {
    const bench::SceneRun run{NineCard::kSceneName,
                              [](engine::SceneManager& scenes) {
                                  NineCard::RegisterNineCard(scenes);
                                  NineCard::MatchCount() = 0;
                              },
                              [] { return NineCard::MatchCount() >= 1; },
                              "cardroom_arranging_bench"};
    bench::ReportWholeRuns(state, "per_s",
                           [&run](std::uint64_t seed) { return bench::PlaySceneUntil(seed, run); });
}
BENCHMARK(BM_NineCardWholeMatch)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_NineCardLongSession(benchmark::State& state) {
    bench::LongSession(
        state, NineCard::kSceneName,
        [](engine::SceneManager& scenes) {
            NineCard::RegisterNineCard(scenes);
            NineCard::MatchCount() = 0;
        },
        [] { return NineCard::MatchCount(); }, 300, "cardroom_arranging_bench");
}
BENCHMARK(BM_NineCardLongSession)->Unit(benchmark::kSecond)->Iterations(1);

void BM_HazariLongSession(benchmark::State& state) {
    // Deals started, over every game of the session: a new game's table counts from 1 again.
    struct Deals {
        int before = 0, seen = 0;
    };
    auto deals = std::make_shared<Deals>();
    bench::LongSession(
        state, Hazari::kSceneName,
        [deals](engine::SceneManager& scenes) {
            Hazari::RegisterHazari(scenes);
            Hazari::MatchCount() = 0;
            *deals = {};
        },
        [deals] {
            if (const Hazari::HazariGame* g = Hazari::HazariGame::instance.get()) {
                if (g->dealCount < deals->seen) deals->before += deals->seen;
                deals->seen = g->dealCount;
            }
            return deals->before + deals->seen;
        },
        600, "cardroom_arranging_bench");
}
BENCHMARK(BM_HazariLongSession)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
