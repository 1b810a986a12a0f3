// Device vibration, allowed while the settings panel exists and its vibration switch is on.
// A platform failure is logged here and never reaches the caller.
#pragma once

#include <cstdint>
#include <vector>

namespace Commons {

class Vibration {
public:
    static void Vibrate();  // 500 ms
    static void Vibrate(std::int64_t milliseconds);
    // Alternating off and on times from an initial delay; repeat is the index to loop from, or -1.
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    static bool HasVibrator() { return true; }
    // Stops any vibration, whatever the switch says.
    static void Cancel();

private:
    static bool IsAllowed();
};

}  // namespace Commons
