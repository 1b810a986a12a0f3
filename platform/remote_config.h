// The remote configuration stand-in: a fetch answers after the configured latency with the values
// of "remote_config.json" in the data folder (e.g. {"RequiredVersion": 3}); activating makes the
// fetched values the ones read. A missing file fetches no values, so every key reads 0; a
// malformed one is an error line and fetches no values either.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "engine/json.h"
#include "platform/clock.h"
#include "platform/deliver.h"
#include "platform/service_settings.h"

namespace platform {

enum class LastFetchStatus { Success, Failure, Pending };
const char* LastFetchStatusName(LastFetchStatus status);

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    std::chrono::system_clock::time_point fetchTime{};
};

// How a fetch ended: always completed when it is handed over; faulted when the fetch failed.
struct FetchTask {
    bool isCompleted = false;
    bool isFaulted = false;
};

class RemoteConfig {
public:
    RemoteConfig(RemoteConfigSettings settings, std::string dataDir, Asker asker);

    RemoteConfigSettings& settings() { return _settings; }
    void SetClock(WallClock clock) { _clock = std::move(clock); }

    // Values older than cacheExpiration seconds are fetched again; this stand-in always fetches.
    void FetchAsync(double cacheExpiration, std::function<void(const FetchTask&)> onDone);
    // Makes the last fetched values active; onDone hears whether anything changed.
    void ActivateAsync(std::function<void(bool)> onDone);

    const ConfigInfo& info() const { return _info; }
    // The active number under key; 0 when it is missing or not a number.
    double GetDouble(std::string_view key) const;

private:
    void Complete(bool fails);

    RemoteConfigSettings _settings;
    std::string _file;
    Asker _asker;
    WallClock _clock = SystemClock();
    ConfigInfo _info;
    engine::Json _fetched = engine::Json::object();
    engine::Json _active = engine::Json::object();
    // Answers are scheduled tweens; this token lets the service drop them when it dies first.
    engine::LifeToken _life = engine::MakeLifeToken();
};

}  // namespace platform
