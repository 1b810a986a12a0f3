// Long sessions: each lobby tile's table plays on under autoplay, headless on the manual clock, for
// 600 and for 36,000 game seconds, each run in a child process of its own. Reported per game:
// the matches played, processor time per match in the first and the last tenth of the long run
// (goal: the last within 20 % of the first) and the peak memory of both runs (goal: the long
// run within 5 MB of the short one). A game whose table leaves objects or tweens behind grows
// in both. The art cache is filled by a short run first, so no run draws art; the first tenth
// is counted from the end of the table's opening (its first thousandth of the run).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "bench/whole_match_runner.h"
#include "engine/art_cache.h"
#include "engine/log.h"
#include "engine/sdl/fonts.h"
#include "games/arranging/hazari/hazari_scene.h"
#include "games/arranging/nine_card/nine_card_scene.h"
#include "games/betting/blackjack/blackjack_scene.h"
#include "games/betting/poker/poker_scene.h"
#include "games/betting/teen_patti/teen_patti_scene.h"
#include "games/grid/tavlo/tavlo_scene.h"
#include "games/patience/solitaire/solitaire_scene.h"
#include "games/rummy/gin_rummy/gin_rummy_scene.h"
#include "games/rummy/indian_rummy/indian_rummy_scene.h"
#include "games/shedding/bhabhi/bhabhi_scene.h"
#include "games/shedding/crazy_eights/crazy_eights_scene.h"
#include "games/shedding/satte_pe_satta/satte_pe_satta_scene.h"
#include "games/trick/call_break/call_break_scene.h"
#include "games/trick/hearts/hearts_scene.h"
#include "games/trick/spades/spades_scene.h"
#include "games/trick/twenty_nine/twenty_nine_scene.h"
#include "games/trick/two_three_five/two_three_five_scene.h"
#include "platform/vibration.h"

namespace {

constexpr int kTenths = 10;
constexpr double kShortRun = 600;
constexpr double kLongRun = 36000;

// Every lobby tile, in lobby order: its name, its scene and what registers it.
struct Game {
    const char* tile;
    const char* scene;
    void (*registerGame)(engine::SceneManager&);
};
constexpr Game kGames[] = {
    {"Twenty-Nine", TwentyNine::kSceneName, TwentyNine::RegisterTwentyNine},
    {"Indian Rummy", IndianRummy::kSceneName, IndianRummy::RegisterIndianRummy},
    {"Gin Rummy", GinRummy::kSceneName, GinRummy::RegisterGinRummy},
    {"Teen Patti", TeenPatti::kSceneName, TeenPatti::RegisterTeenPatti},
    {"Poker", Poker::kSceneName, Poker::RegisterPoker},
    {"Blackjack", Blackjack::kSceneName, Blackjack::RegisterBlackjack},
    {"Hazari", Hazari::kSceneName, Hazari::RegisterHazari},
    {"Nine-Card", NineCard::kSceneName, NineCard::RegisterNineCard},
    {"Call Break", CallBreak::kSceneName, CallBreak::RegisterCallBreak},
    {"Call Bridge", CallBreak::kSceneName, CallBreak::RegisterCallBreak},
    {"Spades", Spades::kSceneName, Spades::RegisterSpades},
    {"Bhabhi", Bhabhi::kSceneName, Bhabhi::RegisterBhabhi},
    {"Hearts", Hearts::kSceneName, Hearts::RegisterHearts},
    {"2-3-5", TwoThreeFive::kSceneName, TwoThreeFive::RegisterTwoThreeFive},
    {"Crazy Eights", CrazyEights::kSceneName, CrazyEights::RegisterCrazyEights},
    {"Satte Pe Satta", SattePeSatta::kSceneName, SattePeSatta::RegisterSattePeSatta},
    {"Solitaire", Solitaire::kSceneName, Solitaire::RegisterSolitaire},
    {"Tavlo", Tavlo::kSceneName, Tavlo::RegisterTavlo},
};

// What a child saw: per tenth of the run, the matches ended in it and the processor time.
struct Tenths {
    double ok = 0;
    std::array<double, kTenths> matches{}, cpu{};
};

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Runs the game for the given game time in a child; its peak memory in *peakMb.
Tenths RunChild(const Game& game, double seconds, double* peakMb) {
    Tenths out;
    int fds[2];
    if (pipe(fds) != 0) return out;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        engine::Log::SetEcho(false);
        engine::sdl::InstallFonts();
        engine::ArtCache::SetFolder(std::filesystem::temp_directory_path() /
                                    "cardroom-long-session-cache");
        platform::Haptics::SetTestHook([](std::int64_t, std::string&) { return true; });
        Tenths seen;
        double matches = 0, cpu = CpuSeconds();
        // Match lines are counted as they come and the kept lines let go, so the log's own
        // buffer neither overflows nor grows.
        auto count = [&matches] {
            matches += engine::Log::Count("__MatchResult:");
            engine::Log::ClearLines();
        };
        bench::SceneRun run{
            game.scene, game.registerGame, [] { return false; }, "cardroom_long_session_bench",
            0,          game.tile};
        constexpr int kSlices = kTenths * 100;  // match lines counted often enough
        seen.ok = bench::PlaySceneFor(1, run, seconds, kSlices, [&](int k) {
            count();
            if (k == 0) {
                matches = 0;
                cpu = CpuSeconds();
            }
            if ((k + 1) % (kSlices / kTenths) != 0) return;
            const int tenth = (k + 1) / (kSlices / kTenths) - 1;
            const double now = CpuSeconds();
            seen.matches[tenth] = matches;
            seen.cpu[tenth] = now - cpu;
            matches = 0;
            cpu = now;
        });
        [[maybe_unused]] ssize_t n = write(fds[1], &seen, sizeof seen);
        _exit(0);
    }
    close(fds[1]);
    if (read(fds[0], &out, sizeof out) != sizeof out) out.ok = 0;
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    *peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out.ok = 0;
    return out;
}

void BM_LongSession(benchmark::State& state) {
    const Game& game = kGames[state.range(0)];
    state.SetLabel(game.tile);
    double shortPeak = 0, longPeak = 0;
    Tenths tenths;
    for (auto _ : state) {
        double warmPeak = 0;
        RunChild(game, 60, &warmPeak);
        RunChild(game, kShortRun, &shortPeak);
        tenths = RunChild(game, kLongRun, &longPeak);
    }
    if (tenths.ok != 1) {
        state.SkipWithError("the table stopped before the run's end");
        return;
    }
    auto perMatch = [](double cpu, double matches) {
        return matches > 0 ? 1000 * cpu / matches : 0.0;
    };
    double matches = 0;
    for (double m : tenths.matches) matches += m;
    const double first = perMatch(tenths.cpu.front(), tenths.matches.front());
    const double last = perMatch(tenths.cpu.back(), tenths.matches.back());
    state.counters["matches"] = matches;
    state.counters["cpu_ms_per_match_first_tenth"] = first;
    state.counters["cpu_ms_per_match_last_tenth"] = last;
    state.counters["last_over_first"] = first > 0 ? last / first : 0;
    state.counters["peak_MB_600s"] = shortPeak;
    state.counters["peak_MB_36000s"] = longPeak;
    state.counters["peak_growth_MB"] = longPeak - shortPeak;
}
BENCHMARK(BM_LongSession)
    ->ArgName("game")
    ->DenseRange(0, static_cast<int>(std::size(kGames)) - 1)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
