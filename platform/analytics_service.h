// The analytics service stand-in. A dependency check answers after the configured latency
// (available or not); events are appended as JSON lines {"time", "name"} to "analytics.jsonl" in
// the data folder, or kept in memory only when there is no data folder.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/deliver.h"
#include "platform/service_settings.h"

namespace platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableMissing,
    UnavailableOther
};
const char* DependencyStatusName(DependencyStatus status);

class AnalyticsService {
public:
    AnalyticsService(AnalyticsSettings settings, std::string dataDir, Asker asker);

    AnalyticsSettings& settings() { return _settings; }
    void SetClock(WallClock clock) { _clock = std::move(clock); }

    // Answers on a later frame, on the main thread, while the asker lives.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone);
    void LogEvent(std::string_view name);

    // Names sent in this run, oldest first.
    const std::vector<std::string>& sent() const { return _sent; }
    // Where the events go; empty when they stay in memory.
    const std::string& file() const { return _file; }

private:
    AnalyticsSettings _settings;
    std::string _file;
    Asker _asker;
    WallClock _clock = SystemClock();
    std::vector<std::string> _sent;
    bool _writeFailed = false;
};

}  // namespace platform
