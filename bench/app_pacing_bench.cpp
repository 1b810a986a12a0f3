// The program as a player runs it, each run a child process in a window of SDL's offscreen
// driver (SDL_VIDEODRIVER picks another):
// - processor time of the idle lobby (goal under 0.05 s per second) and of the card demo while
//   it animates (goal under 0.5);
// - start-up: the window's first frame (goal within 0.1 s of start) and the lobby being
//   interactive, beside the fixed waits of the splash and the change (goal within 0.15 s of them
//   with a warm art cache, 0.4 s with a cold one);
// - peak memory of a 20 s lobby run, in a window (goal under 120 MB) and headless (under 80 MB).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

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
}
BENCHMARK(BM_CardDemoCpu)->Unit(benchmark::kSecond)->Iterations(1);

// Arg 0: a cold art cache (emptied before each run); 1: a warm one.
void BM_StartUp(benchmark::State& state) {
    const bool warm = state.range(0) == 1;
    const double fixed = FixedWaits();
    bench::ChildRun run = Windowed(warm ? "start-warm" : "start-cold", 3.5);
    run.marks = {kFirstFrame, kLobbyReady};
    if (warm) RunChild(run);
    double first = 0, lobby = 0;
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
        ++runs;
    }
    state.counters["first_frame_s"] = first / runs;
    state.counters["lobby_s"] = lobby / runs;
    state.counters["fixed_waits_s"] = fixed;
    state.counters["beyond_waits_s"] = lobby / runs - fixed;
}
BENCHMARK(BM_StartUp)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(3);

// Arg 0: in a window; 1: headless. The art cache is warm, as after a first start.
void BM_LobbyPeakMemory(benchmark::State& state) {
    const bool headless = state.range(0) == 1;
    bench::ChildRun run = Windowed(headless ? "memory-headless" : "memory-window", 20);
    run.options.headless = headless;
    RunChild(run);
    bench::ChildResult r;
    for (auto _ : state) r = RunChild(run);
    if (!r.ok) state.SkipWithError("the lobby run failed");
    state.counters["peak_MB"] = r.peakMb;
}
BENCHMARK(BM_LobbyPeakMemory)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
