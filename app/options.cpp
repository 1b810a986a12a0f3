/*
 * Turns the command line into an Options value and stops at the first argument it cannot use.
 * ParseOptions walks the arguments once; an option with a value moves the index on past it, and
 * the two number options go through ParseSeconds and ParseSeed, which accept the whole text or
 * nothing. Paths and scene names are stored as given, for Run and CheckPaths to test later. Run
 * asks DefaultDataDir for a folder when --data was not given.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>

#include "engine/log.h"
#include "engine/time.h"

namespace app {
namespace {

// The longest run the clock holds: it counts microseconds in a signed 64-bit number.
constexpr double kMaxSeconds =
    static_cast<double>(std::numeric_limits<engine::Micros>::max() / engine::kMicrosPerSecond);

// from_chars also reads "inf" and "nan", so the finite test is needed; comparing res.ptr with end
// refuses trailing text such as "5s".
bool ParseSeconds(const std::string& text, double& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto res = std::from_chars(begin, end, out);
    return res.ec == std::errc() && res.ptr == end && std::isfinite(out) && out >= 0;
}

// from_chars takes no minus sign for an unsigned type, and a number above 2^64 - 1 gives an error
// instead of wrapping round.
bool ParseSeed(const std::string& text, std::uint64_t& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto res = std::from_chars(begin, end, out);
    return !text.empty() && res.ec == std::errc() && res.ptr == end;
}

}  // namespace

std::string UsageText() {
    return "Usage: cardroom [options]\n"
           "  --headless         run without a window (the same code runs)\n"
           "  --seconds S        run S seconds of game time, then quit\n"
           "  --scene NAME       start at that scene instead of the splash\n"
           "  --game NAME        open the game as its lobby tile NAME does (two tiles may\n"
           "                     share a scene: --game \"Call Bridge\")\n"
           "  --autoplay         the game's bot plays the human seat (with --scene)\n"
           "  --seed N           seed every random source with N\n"
           "  --data DIR         where the settings store lives\n"
           "                     (default $XDG_DATA_HOME/cardroom)\n"
           "  --log FILE         copy the debug log to FILE\n"
           "  --screenshot FILE  write the last frame to FILE as PNG\n"
           "  --help             show this help\n"
           "  --version          show the version\n";
}

std::string DefaultDataDir() {
    // A variable that is set but empty counts as unset. With neither variable, the folder is
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/cardroom";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/cardroom";
    }
    return ".cardroom";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    // Given twice, one of the two would be dropped without a word.
    std::set<std::string> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // -h and --help count as one option, so giving both is a repeat.
        const std::string name = a == "-h" ? "--help" : a;
        if (name.starts_with("--") && !given.insert(name).second) {
            r.error = name + " is given more than once";
            return r;
        }
        // Takes the next argument and steps i over it, so that the loop does not read it as an
        // option: in "--seconds 5 --autoplay", i goes from 0 to 1 here and the loop goes on at 2.
        // A value may begin with a dash, so "--seconds -1" gets its message from the number check.
        // The reference a still names the option after the step.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--seconds") {
            if (!value(v)) return r;
            double s = 0;
            if (!ParseSeconds(v, s)) {
                r.error = "--seconds takes a number of seconds, not '" + engine::Excerpt(v) + "'";
                return r;
            }
            // Tested apart from ParseSeconds so that the message can give the limit, 9223372036854
            // seconds at a million microseconds each.
            if (s > kMaxSeconds) {
                r.error = "--seconds " + engine::Excerpt(v) +
                          " is longer than the clock can count (at most " +
                          std::to_string(static_cast<long long>(kMaxSeconds)) + " seconds)";
                return r;
            }
            o.seconds = s;
        } else if (a == "--seed") {
            if (!value(v)) return r;
            std::uint64_t s = 0;
            if (!ParseSeed(v, s)) {
                r.error = "--seed takes a whole number, not '" + engine::Excerpt(v) + "'";
                return r;
            }
            // The optional keeps "--seed 0" distinct from no seed at all.
            o.seed = s;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--scene") {
            if (!value(o.scene)) return r;
        } else if (a == "--game") {
            if (!value(o.game)) return r;
        } else if (a == "--data") {
            if (!value(o.dataDir)) return r;
        } else if (a == "--log") {
            if (!value(o.logFile)) return r;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
        } else {
            // A bare word lands here too, as there are no positional arguments.
            r.error = "unknown option '" + engine::Excerpt(a) + "'";
            return r;
        }
    }
    return r;
}

}  // namespace app
