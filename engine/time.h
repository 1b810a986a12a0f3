// Game time. The loop keeps it in whole microseconds so timers due together stay together;
// the accessors read seconds.
#pragma once

#include <cstdint>

namespace engine {

using Micros = std::int64_t;

inline constexpr Micros kMicrosPerSecond = 1'000'000;
inline Micros ToMicros(double seconds) {
    const double us = seconds * 1e6;
    return static_cast<Micros>(us < 0 ? us - 0.5 : us + 0.5);
}
inline double ToSeconds(Micros us) {
    return static_cast<double>(us) / 1e6;
}

// The frame loop's clock state.
struct TimeState {
    Micros time = 0;          // scaled time since start
    Micros unscaledTime = 0;  // real time since start
    Micros deltaTime = 0;     // scaled length of this frame
    Micros unscaledDeltaTime = 0;
    Micros fixedDeltaTime = 20'000;
    Micros fixedTime = 0;
    double timeScale = 1.0;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

// Static access to the running loop's time, in seconds.
class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup() { return unscaledTime(); }
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t frameCount();
    static const TimeState& State();
};

}  // namespace engine
