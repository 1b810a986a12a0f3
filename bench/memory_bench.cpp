// Peak resident memory of the card demo: the program, started as a player starts it, runs the
// demo scene for 8 s headless and draws its screenshot. Goal: under 150 MB.
#include <benchmark/benchmark.h>

#include "bench/app_run.h"

namespace {

void BM_DemoRunPeakMemory(benchmark::State& state) {
    bench::ChildRun run;
    run.options.headless = true;
    run.options.scene = "PlayingCardDemoScene";
    run.options.seconds = 8;
    const auto dir = bench::FreshFolder("demo");
    run.options.dataDir = dir.string();
    run.options.screenshot = (dir / "demo.png").string();
    run.cache = bench::FreshFolder("demo-cache");
    double peak = 0;
    for (auto _ : state) {
        const bench::ChildResult r = bench::RunChild(run);
        if (!r.ok) state.SkipWithError("the demo failed");
        peak = r.peakMb;
    }
    state.counters["peak_MB"] = peak;
    state.counters["goal"] = 150;
    if (peak >= 150) state.SetLabel("goal not met");
}
BENCHMARK(BM_DemoRunPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
