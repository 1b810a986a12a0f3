/*
 * Keeps two sets of values. A completed fetch replaces _fetched, and activation copies that into
 * _active, the only set GetDouble reads. Both requests answer later through DeliverLater, so
 * activate from the fetch's callback to get the values of that fetch.
 */
#include "platform/remote_config.h"

#include "engine/log.h"

namespace platform {

const char* LastFetchStatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    return "Pending";
}

RemoteConfig::RemoteConfig(RemoteConfigSettings settings, std::string dataDir, Asker asker)
    : _settings(std::move(settings)),
      _file(DataFile(dataDir, "remote_config.json")),
      _asker(std::move(asker)) {}

void RemoteConfig::FetchAsync(double /*cacheExpiration*/,
                              std::function<void(const FetchTask&)> onDone) {
    // Read when the request is made, so changing the setting while a fetch waits affects only
    // later fetches.
    const bool fails = _settings.fetchFails;
    std::weak_ptr<const int> alive = _life;
    DeliverLater(_asker, _settings.fetchLatency, [this, alive, fails, onDone = std::move(onDone)] {
        // Tested before any member is touched, since the service may be destroyed while the answer
        // waits.
        if (alive.expired()) return;
        Complete(fails);
        if (onDone) onDone(FetchTask{true, fails});
    });
}

void RemoteConfig::Complete(bool fails) {
    _info.fetchTime = _clock();
    // A failed fetch leaves _fetched alone, so activating afterwards still uses the values of the
    // last successful one.
    if (fails) {
        _info.lastFetchStatus = LastFetchStatus::Failure;
        return;
    }
    _info.lastFetchStatus = LastFetchStatus::Success;
    // Emptied before reading, so old values don't outlive a file that has gone missing or become
    // malformed; the status stays Success in both cases.
    _fetched = engine::Json::object();
    std::string text;
    if (_file.empty() || !ReadTextFile(_file, text)) return;
    std::optional<engine::Json> parsed = engine::ParseJson(text, "remote_config.json");
    if (!parsed) return;
    if (!parsed->is_object()) {
        engine::Log::Error("__RemoteConfig: remote_config.json is not an object; no values");
        return;
    }
    _fetched = std::move(*parsed);
}

void RemoteConfig::ActivateAsync(std::function<void(bool)> onDone) {
    std::weak_ptr<const int> alive = _life;
    DeliverLater(_asker, 0, [this, alive, onDone = std::move(onDone)] {
        if (alive.expired()) return;
        // Compared before the copy; activating twice without a fetch between reports false the
        // second time.
        const bool changed = _active != _fetched;
        _active = _fetched;
        if (onDone) onDone(changed);
    });
}

double RemoteConfig::GetDouble(std::string_view key) const {
    auto it = _active.find(std::string(key));
    if (it == _active.end() || !it->is_number()) return 0;
    return it->get<double>();
}

}  // namespace platform
