// Hazari and Nine-Card: a whole Hazari deal and a whole Nine-Card match through the table scenes,
// headless, with their animations, and a long session of each. Their rules' own benchmarks are in
// bench/rules/.
#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "bench/whole_match_runner.h"
#include "engine/sdl/fonts.h"
#include "games/arranging/hazari/hazari_game.h"
#include "games/arranging/hazari/hazari_scene.h"
#include "games/arranging/nine_card/nine_card_game.h"
#include "games/arranging/nine_card/nine_card_scene.h"
#include "platform/vibration.h"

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

// A long session at one table: Nine-Card's matches follow one another in the scene, Hazari's
// deals too, and its games through play again. Reports the main thread's CPU per match (Hazari:
// per deal) over the first and the last tenth of the run, the opening one left out, which stay
// alike when nothing piles up from match to match.
void LongSession(benchmark::State& state, const char* scene,
                 const std::function<void(engine::SceneManager&)>& registerGame,
                 const std::function<int()>& matches, int count) {
    engine::sdl::InstallFonts();
    platform::Haptics::SetTestHook([](std::int64_t, std::string&) { return true; });
    auto cpu = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    double first = 0, last = 0;
    for (auto _ : state) {
        std::vector<double> ends;
        const bench::SceneRun run{scene, registerGame,
                                  [&] {
                                      if (matches() > static_cast<int>(ends.size())) {
                                          ends.push_back(cpu());
                                      }
                                      return static_cast<int>(ends.size()) >= count;
                                  },
                                  "cardroom_arranging_bench"};
        bench::PlaySceneUntil(1, run);
        if (static_cast<int>(ends.size()) < count) {
            state.SkipWithError("the session ended early");
            break;
        }
        const int tenth = count / 10;
        first += (ends[static_cast<std::size_t>(tenth)] - ends[0]) / tenth;
        last += (ends.back() - ends[static_cast<std::size_t>(count - tenth - 1)]) / tenth;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["first_tenth_ms_per_match"] = 1000 * first / runs;
    state.counters["last_tenth_ms_per_match"] = 1000 * last / runs;
}

void BM_NineCardLongSession(benchmark::State& state) {
    LongSession(
        state, NineCard::kSceneName,
        [](engine::SceneManager& scenes) {
            NineCard::RegisterNineCard(scenes);
            NineCard::MatchCount() = 0;
        },
        [] { return NineCard::MatchCount(); }, 300);
}
BENCHMARK(BM_NineCardLongSession)->Unit(benchmark::kSecond)->Iterations(1);

void BM_HazariLongSession(benchmark::State& state) {
    // Deals started, over every game of the session: a new game's table counts from 1 again.
    struct Deals {
        int before = 0, seen = 0;
    };
    auto deals = std::make_shared<Deals>();
    LongSession(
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
        600);
}
BENCHMARK(BM_HazariLongSession)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
