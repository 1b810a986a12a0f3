/*
 * Drives a game's real scene frame by frame on the manual clock and turns the runs into benchmark
 * figures. WithScene builds one Runtime and sets the state shared by the whole process around it,
 * such as the log lines, data path, autoplay seat and table hook, then hands the runtime to a
 * callback. The callbacks of PlaySceneUntil and PlaySceneFor loop over Step, and ReportWholeRuns
 * and LongSession time such runs. Because that state is shared, one run has to finish before the
 * next begins.
 */
#include "bench/whole_match_runner.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/application.h"
#include "engine/art_cache.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/sdl/fonts.h"
#include "platform/vibration.h"
#include "shell/lobby/direct_start.h"
#include "shell/lobby/shell_scenes.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_descriptors.h"
#include "shell/services/game_registration.h"

namespace bench {

namespace {

// The app as --scene starts it, seeded, headless on the manual clock, with the human seat on
// autoplay; play() runs the frames. False when the scene never opened.
bool WithScene(std::uint64_t seed, const SceneRun& run,
               const std::function<void(engine::Runtime&)>& play) {
    // A run's done() may search the log, as the Teen Patti benchmark does, so lines left by the
    // previous run would end this one before its first step.
    engine::Log::ClearLines();
    engine::RuntimeOptions o;
    o.seed = seed;
    auto rt = std::make_unique<engine::Runtime>(std::move(o));
    const auto dir = std::filesystem::temp_directory_path() / run.dataFolder;
    // Wiped so that nothing saved under one seed carries over into the next run.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Application::SetDataPath(dir.string());
    // The table's art comes from an art cache of the benchmark's own, as on a player's later
    // starts: the first run draws it, the rest load it, so a run's time is its play.
    engine::ArtCache::SetFolder(std::filesystem::temp_directory_path() / "cardroom-bench-art");
    rt->Frame(0);
    Commons::ClearGameDescriptors();
    Commons::RegisterShellScenes(rt->scenes());
    run.registerGame(rt->scenes());
    // The autoplay seat also closes each advert as a player would.
    Commons::AutoplaySeat::SetOn(true);
    // Seeding again here, besides the seed in the options, keeps random draws made while the shell
    // starts from shifting the table's own sequence.
    Commons::SetBeforeTableHook([seed](const std::string&) { engine::Random::Seed(seed); });
    const bool opened = Commons::StartInScene(rt->scenes(), run.scene, run.gameName);
    if (opened) play(*rt);
    Commons::SetBeforeTableHook(nullptr);
    Commons::AutoplaySeat::SetOn(false);
    rt.reset();
    Commons::ClearGameDescriptors();
    return opened;
}

// One frame that lands on the next due event, at most a 60th of a second; false when nothing
// is due and nothing animates (the table waits for nobody).
bool Step(engine::Runtime& rt) {
    const engine::Micros frame = engine::ToMicros(1.0 / 60);
    bool wantsFrames = false;
    const engine::Micros due = rt.NextEventIn(&wantsFrames);
    if (due < 0 && !wantsFrames) return false;
    // The cap of a 60th applies only while something animates. With the next event 500,000
    // microseconds off and nothing moving, one step jumps the full half second; with a tween
    // running it is cut to about 16,667.
    engine::Micros step = due < 0 ? frame : due;
    if (wantsFrames) step = std::min(step, frame);
    rt.FrameMicros(std::max<engine::Micros>(step, 0));
    return true;
}

}  // namespace

SceneRunResult PlaySceneUntil(std::uint64_t seed, const SceneRun& run) {
    SceneRunResult result;
    WithScene(seed, run, [&](engine::Runtime& rt) {
        int steps = 0;
        while (!run.done()) {
            // done() is tested first, so a run that finishes on its last allowed step is not
            // capped. With a cap of 3, three steps run and the fourth pass sets the flag.
            if (run.stepCap > 0 && ++steps > run.stepCap) {
                result.capped = true;
                break;
            }
            // A table with nothing left to wait for ends the run without the capped flag.
            if (!Step(rt)) break;
        }
        result.gameSeconds = engine::ToSeconds(rt.time().time);
    });
    return result;
}

bool PlaySceneFor(std::uint64_t seed, const SceneRun& run, double gameSeconds, int stretches,
                  const std::function<void(int)>& stretchEnd) {
    bool whole = false;
    WithScene(seed, run, [&](engine::Runtime& rt) {
        const double start = engine::ToSeconds(rt.time().time);
        for (int k = 0; k < stretches; ++k) {
            // Measured from the start, not from the previous end, so a step that overshoots does
            // not push later stretches back: 60 s in 3 stretches ends at 20, 40 and 60.
            const double end = start + gameSeconds * (k + 1) / stretches;
            while (engine::ToSeconds(rt.time().time) < end) {
                if (!Step(rt)) return;
            }
            stretchEnd(k);
        }
        whole = true;
    });
    return whole;
}

void ReportWholeRuns(benchmark::State& state, const char* rateName,
                     const std::function<SceneRunResult(std::uint64_t seed)>& play,
                     int itemsPerRun) {
    engine::sdl::InstallFonts();
    platform::Haptics::SetTestHook([](std::int64_t, std::string&) { return true; });
    std::uint64_t seed = 1;
    double gameSeconds = 0;
    double realSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const SceneRunResult r = play(seed);
        if (r.capped) {
            // The seed moves on only after this check, so the message names the run that hit the
            // cap. SkipWithError does not leave the loop, hence the break.
            state.SkipWithError(engine::Cat("seed ", seed, " never ended").c_str());
            break;
        }
        ++seed;
        gameSeconds += r.gameSeconds;
        realSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    platform::Haptics::SetTestHook(nullptr);
    const auto items = static_cast<std::int64_t>(state.iterations()) * itemsPerRun;
    state.SetItemsProcessed(items);
    state.counters[rateName] =
        benchmark::Counter(static_cast<double>(items), benchmark::Counter::kIsRate);
    state.counters["game_s_per_real_s"] = realSeconds > 0 ? gameSeconds / realSeconds : 0;
}

void LongSession(benchmark::State& state, const std::string& scene,
                 const std::function<void(engine::SceneManager&)>& registerGame,
                 const std::function<int()>& matches, int count, const std::string& dataFolder) {
    engine::sdl::InstallFonts();
    platform::Haptics::SetTestHook([](std::int64_t, std::string&) { return true; });
    // Counts this thread's CPU time only, so waiting and work on other threads stay out. Just
    // differences between readings are used.
    auto cpu = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    double first = 0, last = 0;
    for (auto _ : state) {
        std::vector<double> ends;
        const SceneRun run{scene, registerGame,
                           [&] {
                               // done() doubles as the sampler: it is asked before each step, so
                               // ends[k] holds the CPU time at which match k + 1 was first seen
                               // finished.
                               if (matches() > static_cast<int>(ends.size())) {
                                   ends.push_back(cpu());
                               }
                               return static_cast<int>(ends.size()) >= count;
                           },
                           dataFolder};
        PlaySceneUntil(1, run);
        // The indexes below need all count entries.
        if (static_cast<int>(ends.size()) < count) {
            state.SkipWithError("the session ended early");
            break;
        }
        // With 40 matches a tenth is 4: the first figure spans ends[0] to ends[4], the last
        // ends[35] to ends[39]. As the divisor, it needs a count of at least 10.
        const int tenth = count / 10;
        first += (ends[static_cast<std::size_t>(tenth)] - ends[0]) / tenth;
        last += (ends.back() - ends[static_cast<std::size_t>(count - tenth - 1)]) / tenth;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["first_tenth_ms_per_match"] = 1000 * first / runs;
    state.counters["last_tenth_ms_per_match"] = 1000 * last / runs;
}

}  // namespace bench
