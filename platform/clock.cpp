/*
 * Converts wall-clock time points to text, to Unix seconds and to later calendar days. The text
 * functions go through a broken-down time, UTC for IsoUtc and local for LocalText. No state is
 * kept between calls.
 */
#include "platform/clock.h"

#include <cstdio>
#include <ctime>

namespace platform {

namespace {
using std::chrono::system_clock;

std::tm Utc(std::time_t t) {
    std::tm out{};
    gmtime_r(&t, &out);
    return out;
}
std::tm Local(std::time_t t) {
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}
}  // namespace

std::string IsoUtc(system_clock::time_point t) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch());
    // Rounds down rather than toward zero, so the fraction stays within 0 to 999 before 1970 too:
    // -1 ms gives whole -1 and frac 999, printed as 23:59:59.999.
    const std::int64_t whole = ms.count() >= 0 ? ms.count() / 1000 : (ms.count() - 999) / 1000;
    const int frac = static_cast<int>(ms.count() - whole * 1000);
    const std::tm tm = Utc(static_cast<std::time_t>(whole));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, frac);
    return buf;
}

std::string LocalText(system_clock::time_point t) {
    const std::tm tm = Local(system_clock::to_time_t(t));
    char buf[40];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

system_clock::time_point AddLocalDays(system_clock::time_point t, int days) {
    // Broken-down time has no fraction of a second, so it is set aside here and added back at the
    // end.
    const auto sub = t - system_clock::from_time_t(system_clock::to_time_t(t));
    std::tm tm = Local(system_clock::to_time_t(t));
    // The day may run past the month's end; mktime normalizes it, so June 30 plus 1 becomes July
    // 1.
    tm.tm_mday += days;
    tm.tm_isdst = -1;  // let the calendar say whether that day is in summer time
    const std::time_t later = std::mktime(&tm);
    // When mktime fails, days of exactly 24 hours are used instead.
    if (later == static_cast<std::time_t>(-1)) return t + std::chrono::hours(24) * days;
    return system_clock::from_time_t(later) + sub;
}

std::int64_t UnixSeconds(system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

system_clock::time_point FromUnixSeconds(std::int64_t seconds) {
    return system_clock::time_point(std::chrono::seconds(seconds));
}

}  // namespace platform
