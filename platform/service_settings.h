// How the local stand-ins of the device services behave: latencies, failures and what the store
// reports, read from "services.json" in the data folder. A missing file gives the defaults; a
// malformed one is an error line and the defaults. Tests change the values on the services.
#pragma once

#include <string>

namespace platform {

struct AdUnitSettings {
    double loadLatency = 1.0;  // seconds of real time until a load answers
    bool loadFails = false;
    std::string failMessage = "No fill";
    bool showFails = false;  // full-screen adverts only
};

struct AdSettings {
    double initializeLatency = 0.2;
    AdUnitSettings banner;
    AdUnitSettings interstitial;
    AdUnitSettings rewarded;
    double bannerRefreshSeconds = 60;   // a shown banner reloads this often; 0: never
    double interstitialCloseAfter = 3;  // seconds before the close button appears
    double rewardedSeconds = 5;         // seconds to watch for the reward
};

struct AnalyticsSettings {
    double checkLatency = 0.5;
    bool available = true;
};

struct RemoteConfigSettings {
    double fetchLatency = 0.5;
    bool fetchFails = false;
};

enum class StoreUpdateAvailability { Unknown, None, Available, InProgress };

struct AppUpdateSettings {
    double latency = 0.5;
    StoreUpdateAvailability availability = StoreUpdateAvailability::None;
    bool infoFails = false;
    double downloadSeconds = 3;
    bool completeFails = false;
};

struct ServiceSettings {
    AdSettings ads;
    AnalyticsSettings analytics;
    RemoteConfigSettings remoteConfig;
    AppUpdateSettings update;

    // From "<dataDir>/services.json"; the defaults when dataDir is empty or the file is missing.
    static ServiceSettings Load(const std::string& dataDir);
    static ServiceSettings Parse(const std::string& text);
};

// A file of the data folder: "" when the folder is not set.
std::string DataFile(const std::string& dataDir, const char* name);
// The whole file, or false when it cannot be read.
bool ReadTextFile(const std::string& path, std::string& out);

}  // namespace platform
