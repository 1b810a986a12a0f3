// Wall-clock time for the stand-ins that stamp or schedule by the calendar; tests set their own.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

using WallClock = std::function<std::chrono::system_clock::time_point()>;

inline WallClock SystemClock() {
    return [] { return std::chrono::system_clock::now(); };
}

// "2030-06-10T12:00:00.000Z"
std::string IsoUtc(std::chrono::system_clock::time_point t);
// "2030-06-10 14:00:00" in the local time zone.
std::string LocalText(std::chrono::system_clock::time_point t);
// The same local time of day, `days` calendar days later (so a clock change moves it with it).
std::chrono::system_clock::time_point AddLocalDays(std::chrono::system_clock::time_point t,
                                                   int days);
std::int64_t UnixSeconds(std::chrono::system_clock::time_point t);
std::chrono::system_clock::time_point FromUnixSeconds(std::int64_t seconds);

}  // namespace platform
