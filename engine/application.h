// Facts about the running program and the requests it makes of its platform.
#pragma once

#include <functional>
#include <string>

namespace engine {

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

    // Where the settings store and other data files live.
    static std::string dataPath();
    static void SetDataPath(std::string path);
};

}  // namespace engine
