// The program as a player starts it, each run the cardroom binary in a child process, in a
// window (an X window under Xvfb where it is installed, else SDL's offscreen driver; see
// bench/app_run.h), measured from outside; each label names the driver:
// - processor time of the idle lobby (goal under 0.05 s per second), of the card demo while
//   it animates (goal under 0.5), and of every lobby tile's table, waiting for the player (goals:
//   under 0.03 where only a cue moves, such as its turn glow, under 0.01 where nothing moves) and
//   under autoplay (goal under 0.4);
// - start-up: the window's first frame (goal within 0.1 s of start) and the lobby being
//   interactive, beside the fixed waits of the splash and the change (goal within 0.15 s of them
//   with a warm art cache, 0.3 s with a cold one), and the start's peak memory;
// - peak memory of a 20 s lobby run, in a window and headless, with a warm art cache and with
//   an empty one (goals with an empty one: under 85 MB in a window, under 75 MB headless).
// A goal's counter is reported beside the figure, and a label says when it is not met.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include "app/scenes.h"
#include "bench/app_run.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/sdl/fonts.h"

namespace {

constexpr const char* kFirstFrame = "__Window: first frame shown";
constexpr const char* kLobbyReady = "__LoadSceneRoutine: LobbyScene is loaded";

bench::ChildRun Windowed(const std::string& name, double seconds) {
    bench::ChildRun run;
    run.options.seconds = seconds;
    run.options.dataDir = bench::FreshFolder(name + "-data").string();
    run.cache = bench::FreshFolder(name + "-cache");
    return run;
}

// The splash's and the change's own waits: game time from the start to the lobby on the
// manual clock, where drawing art takes no time.
double FixedWaits() {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        engine::Log::SetEcho(false);
        engine::sdl::InstallFonts();
        double seconds = -1;
        {
            engine::Runtime rt;
            app::RegisterScenes(rt.scenes());
            rt.scenes().LoadSceneNow("SplashScene");
            if (rt.RunUntil([] { return engine::Log::Contains(kLobbyReady); }, 10)) {
                seconds = engine::ToSeconds(rt.time().unscaledTime);
            }
        }
        [[maybe_unused]] ssize_t n = write(fds[1], &seconds, sizeof seconds);
        _exit(0);
    }
    close(fds[1]);
    double seconds = -1;
    if (read(fds[0], &seconds, sizeof seconds) != sizeof seconds) seconds = -1;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return seconds;
}

void BM_IdleLobbyCpu(benchmark::State& state) {
    bench::ChildRun run = Windowed("idle-lobby", 9);
    run.marks = {kLobbyReady};
    run.idleFrom = 1.5;
    run.idleFor = 5;
    RunChild(run);  // fills the art cache, so the stretch measured is the lobby alone
    bench::ChildResult r;
    for (auto _ : state) r = RunChild(run);
    if (!r.ok || r.cpuPerSecond < 0) state.SkipWithError("the lobby run failed");
    state.counters["cpu_s_per_s"] = r.cpuPerSecond;
    state.SetLabel(bench::WindowDriver());
}
BENCHMARK(BM_IdleLobbyCpu)->Unit(benchmark::kSecond)->Iterations(1);

void BM_CardDemoCpu(benchmark::State& state) {
    bench::ChildRun run = Windowed("card-demo", 7);
    run.options.scene = "PlayingCardDemoScene";
    run.marks = {kFirstFrame};
    run.idleFrom = 1;
    run.idleFor = 5;
    RunChild(run);
    bench::ChildResult r;
    for (auto _ : state) r = RunChild(run);
    if (!r.ok || r.cpuPerSecond < 0) state.SkipWithError("the demo run failed");
    state.counters["cpu_s_per_s"] = r.cpuPerSecond;
    state.SetLabel(bench::WindowDriver());
}
BENCHMARK(BM_CardDemoCpu)->Unit(benchmark::kSecond)->Iterations(1);

void ReportGoal(benchmark::State& state, const char* counter, double figure, double goal,
                const std::string& label) {
    state.counters[counter] = figure;
    state.counters["goal"] = goal;
    state.SetLabel(figure < goal ? label : label + " (goal not met)");
}

// Every lobby tile, in lobby order, and whether its table, waiting for the player at seed 1,
// keeps something moving: the turn glow or arrow round the player's seat, the play button's
// shine (Hazari, Nine-Card), the hint's gliding card (Solitaire). The wait is measured from
// waitFrom seconds into the run for ten seconds: Gin Rummy's 20 s turn countdown, started
// with the player's turn, runs out and plays for them before 30 s.
struct Tile {
    const char* name;
    const char* scene;
    bool moves;
    double waitFrom = 20;
};
constexpr Tile kTiles[] = {
    {"Twenty-Nine", "TwentyNineScene", true},
    {"Indian Rummy", "IndianRummyScene", true},
    {"Gin Rummy", "GinRummyScene", true, 12},
    {"Teen Patti", "TeenPattiScene", true},
    {"Poker", "PokerScene", true},
    {"Blackjack", "BlackjackScene", false},
    {"Hazari", "HazariGameScene", true},
    {"Nine-Card", "NineCardScene", true},
    {"Call Break", "CallBreakScene", false},
    {"Call Bridge", "CallBreakScene", true},
    {"Spades", "SpadesScene", false},
    {"Bhabhi", "BhabhiScene", true},
    {"Hearts", "HeartsScene", false},
    {"2-3-5", "TwoThreeFiveScene", false},
    {"Crazy Eights", "CrazyEightsScene", true},
    {"Satte Pe Satta", "SattePeSattaScene", true},
    {"Solitaire", "SolitaireScene", true},
    {"Tavlo", "TavloScene", true},
};

// Arg 0: the tile (kTiles); arg 1: 0 waits for the player (measured once the deal and any
// opening show are over), 1 under autoplay. Every table shares one art cache, filled once.
void BM_TableCpu(benchmark::State& state) {
    const Tile& tile = kTiles[state.range(0)];
    const std::string scene = tile.scene;
    const bool autoplay = state.range(1) == 1;
    static const std::filesystem::path cache = [] {
        bench::ChildRun warm = Windowed("tables", 4);
        RunChild(warm);
        return warm.cache;
    }();
    bench::ChildRun run;
    run.options.scene = scene;
    run.options.game = tile.name;
    run.options.autoplay = autoplay;
    run.options.seed = 1;
    run.options.dataDir = bench::FreshFolder("table-data").string();
    run.cache = cache;
    run.marks = {engine::Cat("__LoadSceneRoutine: ", scene, " is loaded")};
    run.idleFrom = autoplay ? 4 : tile.waitFrom;
    run.idleFor = autoplay ? 16 : 10;
    run.options.seconds = run.idleFrom + run.idleFor + 3;
    bench::ChildResult r;
    for (auto _ : state) r = RunChild(run);
    if (!r.ok || r.cpuPerSecond < 0) state.SkipWithError("the table run failed");
    const double goal = autoplay ? 0.4 : tile.moves ? 0.03 : 0.01;
    const char* what = autoplay ? " autoplay" : tile.moves ? " waiting, moving" : " waiting, still";
    ReportGoal(state, "cpu_s_per_s", r.cpuPerSecond, goal,
               tile.name + std::string(what) + ", " + bench::WindowDriver());
}
BENCHMARK(BM_TableCpu)
    ->ArgNames({"table", "autoplay"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kTiles)) - 1, 1),
                   {0, 1}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// Arg 0: a cold art cache (emptied before each run); 1: a warm one.
void BM_StartUp(benchmark::State& state) {
    const bool warm = state.range(0) == 1;
    const double fixed = FixedWaits();
    bench::ChildRun run = Windowed(warm ? "start-warm" : "start-cold", 3.5);
    run.marks = {kFirstFrame, kLobbyReady};
    if (warm) RunChild(run);
    double first = 0, lobby = 0, peak = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!warm) run.cache = bench::FreshFolder("start-cold-cache");
        state.ResumeTiming();
        const bench::ChildResult r = RunChild(run);
        if (!r.ok || r.markSeconds[0] < 0 || r.markSeconds[1] < 0) {
            state.SkipWithError("the start-up run failed");
            return;
        }
        first += r.markSeconds[0];
        lobby += r.markSeconds[1];
        peak = std::max(peak, r.peakMb);
        ++runs;
    }
    state.counters["first_frame_s"] = first / runs;
    state.counters["lobby_s"] = lobby / runs;
    state.counters["fixed_waits_s"] = fixed;
    state.counters["beyond_waits_s"] = lobby / runs - fixed;
    state.counters["peak_MB"] = peak;
    state.SetLabel(bench::WindowDriver());
}
BENCHMARK(BM_StartUp)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(3);

// Arg 0: in a window (0) or headless (1); arg 1: the art cache warm, as after a first start (1),
// or empty, as on the first start (0). The highest of three runs.
void BM_LobbyPeakMemory(benchmark::State& state) {
    const bool headless = state.range(0) == 1;
    const bool warm = state.range(1) == 1;
    const std::string name = engine::Cat("memory-", headless ? "headless" : "window");
    bench::ChildRun run = Windowed(name, 20);
    run.options.headless = headless;
    if (warm) RunChild(run);
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!warm) run.cache = bench::FreshFolder(name + "-cold-cache");
        run.options.dataDir = bench::FreshFolder(name + "-data").string();
        state.ResumeTiming();
        const bench::ChildResult r = RunChild(run);
        if (!r.ok) {
            state.SkipWithError("the lobby run failed");
            return;
        }
        peak = std::max(peak, r.peakMb);
    }
    if (warm) {
        state.counters["peak_MB"] = peak;
        state.SetLabel(headless ? "headless, warm" : "window, warm, " + bench::WindowDriver());
    } else {
        ReportGoal(state, "peak_MB", peak, headless ? 75 : 85,
                   headless ? "headless, cold" : "window, cold, " + bench::WindowDriver());
    }
}
BENCHMARK(BM_LobbyPeakMemory)
    ->ArgNames({"headless", "warm"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kSecond)
    ->Iterations(3);

}  // namespace
