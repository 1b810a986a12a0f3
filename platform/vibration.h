// The device's vibration motor: the backend's haptic motor (on the desktop, the first haptic
// device). Without one every request is a no-op, logged once.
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
    // Lets the motor go so the next request opens it again.
    static void Shutdown();
};

}  // namespace platform
