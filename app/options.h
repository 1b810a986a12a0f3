// The cardroom program's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<double> seconds;
    std::string scene;
    // The lobby tile whose game opens (its scene, unless scene names it).
    std::string game;
    bool autoplay = false;
    std::optional<std::uint64_t> seed;
    std::string dataDir;
    std::string logFile;
    std::string screenshot;
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the line was understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();
// $XDG_DATA_HOME/cardroom, else ~/.local/share/cardroom.
std::string DefaultDataDir();

}  // namespace app
