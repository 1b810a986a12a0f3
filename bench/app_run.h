// Runs the cardroom program in a child process, as a player starts it (the same binary, started
// afresh), and reads what it did from outside: times of its log lines, its processor time over
// a stretch, its peak memory. Windows open on a display of the benchmark's own under Xvfb where
// it is installed (a real X window, as a player's), else on SDL's offscreen driver, whose idle
// wait polls every millisecond; SDL_VIDEODRIVER, when set, picks the driver. The art cache and
// the data folder live under a temporary folder, never the user's.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/options.h"

namespace bench {

struct ChildRun {
    app::Options options;
    std::filesystem::path cache;  // the art cache's parent folder (XDG_CACHE_HOME)
    // Log lines whose first appearance is timed, in seconds from the start.
    std::vector<std::string> marks;
    // Processor seconds per real second, measured from `idleFrom` seconds after the first mark
    // for `idleFor` seconds; not measured when idleFor is 0.
    double idleFrom = 1, idleFor = 0;
};

struct ChildResult {
    bool ok = false;
    std::vector<double> markSeconds;  // -1: never seen
    double cpuPerSecond = -1;
    double peakMb = 0;  // the program's own high-water mark of resident memory
};

ChildResult RunChild(const ChildRun& run);

// The video driver windows of RunChild use: "x11" (a display of our own), or what
// SDL_VIDEODRIVER names, or "offscreen".
std::string WindowDriver();

// A fresh temporary folder of this name.
std::filesystem::path FreshFolder(const std::string& name);

}  // namespace bench
