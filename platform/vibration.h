// The device's vibration motor on the desktop: SDL's haptic rumble on the first haptic device.
// Without a device every request is a no-op, logged once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Haptics {
public:
    // Rumbles for ms milliseconds. False, with the reason in error, when the platform refused.
    static bool Vibrate(std::int64_t ms, std::string& error);
    // Off and on times from an initial delay, looping from index repeat unless it is -1.
    static bool VibratePattern(const std::vector<std::int64_t>& pattern, int repeat,
                               std::string& error);
    static bool Cancel(std::string& error);

    // Tests: every rumble request goes to the hook instead of the device; it returns false
    // with an error to act as a failing platform. An empty hook goes back to the device.
    using Hook = std::function<bool(std::int64_t ms, std::string& error)>;
    static void SetTestHook(Hook hook);
    // Closes the device (and SDL's haptic part) so the next request opens it again.
    static void Shutdown();
};

}  // namespace platform
