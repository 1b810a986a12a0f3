// Peak resident memory of the card demo: the app runs the demo scene for 8 s headless and draws
// its screenshot in a child process, whose peak the parent reads back. Goal: under 150 MB.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/run.h"
#include "engine/log.h"

namespace {

void BM_DemoRunPeakMemory(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "cardroom-bench-demo";
    long peakKb = 0;
    for (auto _ : state) {
        const pid_t pid = fork();
        if (pid == 0) {
            engine::Log::SetEcho(false);
            app::Options o;
            o.headless = true;
            o.scene = "PlayingCardDemoScene";
            o.seconds = 8;
            o.dataDir = dir.string();
            o.screenshot = (dir / "demo.png").string();
            std::filesystem::create_directories(dir);
            _exit(app::Run(o));
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the demo failed");
        peakKb = usage.ru_maxrss;
    }
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_DemoRunPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
