// Whole seeded matches through a game's real scene, headless on the manual clock with the human
// seat on autoplay: what one `--headless --autoplay` match costs.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene.h"

namespace bench {

struct SceneRun {
    std::string scene;
    // Registers the game's scene; also resets the game's own counters before the table opens.
    std::function<void(engine::SceneManager&)> registerGame;
    // Holds once the run has played what it came for.
    std::function<bool()> done;
    // The data folder's name under the temporary folder.
    std::string dataFolder;
    // Frames allowed before the run counts as never ending; 0: no limit.
    int stepCap = 0;
    // The lobby tile that opens the scene, where two share it; empty: the first.
    std::string gameName = {};
};

struct SceneRunResult {
    double gameSeconds = 0;
    bool capped = false;  // the step cap ran out before done() held
};

// Opens the scene seeded just before its table is built and runs frames that land on the next
// due event until done() holds or the table waits for nobody.
SceneRunResult PlaySceneUntil(std::uint64_t seed, const SceneRun& run);

// Runs the scene for this much game time, calling stretchEnd(k) at the end of each of `stretches`
// equal stretches of it (k from 0); false when the table stopped waiting for anybody first.
bool PlaySceneFor(std::uint64_t seed, const SceneRun& run, double gameSeconds, int stretches,
                  const std::function<void(int)>& stretchEnd);

// Plays seeds 1, 2, ... one per iteration and reports `<rateName>` (iterations times
// itemsPerRun per real second) and game seconds per real second. A capped run stops the
// benchmark with an error naming its seed.
void ReportWholeRuns(benchmark::State& state, const char* rateName,
                     const std::function<SceneRunResult(std::uint64_t seed)>& play,
                     int itemsPerRun = 1);

// A long session at one table: matches follow one another (in the scene or through play again)
// until matches() reaches count. Reports the main thread's CPU per match over the first and the
// last tenth of the run, the opening one left out, which stay alike when nothing piles up from
// match to match (`first_tenth_ms_per_match`, `last_tenth_ms_per_match`).
void LongSession(benchmark::State& state, const std::string& scene,
                 const std::function<void(engine::SceneManager&)>& registerGame,
                 const std::function<int()>& matches, int count, const std::string& dataFolder);

}  // namespace bench
