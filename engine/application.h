// Facts about the running program and the requests it makes of its platform.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// The device's vibration motor as a backend provides it. Each call is false, with the reason in
// error, when the device refused; a backend without a device answers true and does nothing.
struct HapticMotor {
    std::function<bool(std::int64_t ms, std::string& error)> rumble;
    std::function<bool(std::string& error)> stop;
    // Lets the device go, so the next rumble opens it again.
    std::function<void()> close;
};

class Application {
public:
    static std::string version();
    static std::string identifier();
    static std::string productName();
    static bool isDebugBuild();

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Asks the loop to end after this frame; components hear OnApplicationQuit first.
    static void Quit();
    static bool isQuitting();

    // Opens an address with the platform's opener; false (and an error line) on failure.
    static bool OpenURL(const std::string& url);
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);

    // Puts text on the platform's clipboard; false, with the reason in error, when it could not.
    static bool SetClipboardText(const std::string& text, std::string& error);
    static void SetClipboardWriter(std::function<bool(const std::string&, std::string&)> writer);

    // The backend's vibration motor, or none (no backend gave one, or no running app).
    static const HapticMotor* hapticMotor();
    static void SetHapticMotor(HapticMotor motor);

    // A data file the run keeps beside the settings (the analytics events, the reminders) could
    // not be written: the program's run ends with a failure status.
    static void ReportFailedWrite();
    static bool anyWriteFailed();

    // Where the settings store and other data files live.
    static std::string dataPath();
    static void SetDataPath(std::string path);
};

}  // namespace engine
