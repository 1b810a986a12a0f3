/*
 * Records event names in memory and, when there is a file path, also appends each one to that file
 * as a JSON line. The dependency check takes its answer from the settings and hands it to
 * DeliverLater, while LogEvent finishes its work before it returns. Neither depends on the other,
 * so events can be logged before a check has answered.
 */
#include "platform/analytics_service.h"

#include <filesystem>
#include <fstream>

#include "engine/application.h"
#include "engine/json.h"
#include "engine/log.h"

namespace platform {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

AnalyticsService::AnalyticsService(AnalyticsSettings settings, std::string dataDir, Asker asker)
    : _settings(std::move(settings)),
      _file(DataFile(dataDir, "analytics.jsonl")),
      _asker(std::move(asker)) {}

void AnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) {
    const DependencyStatus status =
        _settings.available ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    // The status is captured at the call, so a change through settings() during the latency does
    // not alter this answer.
    DeliverLater(_asker, _settings.checkLatency, [onDone = std::move(onDone), status] {
        if (onDone) onDone(status);
    });
}

void AnalyticsService::LogEvent(std::string_view name) {
    // Recorded before any file work, so sent() holds the name even when the write fails.
    _sent.emplace_back(name);
    if (_file.empty()) return;
    engine::Json line = {{"time", IsoUtc(_clock())}, {"name", std::string(name)}};
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(_file).parent_path(), ec);
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << engine::DumpJson(line) << '\n';
    out.flush();
    // Tested after the flush, so a failed open and a failed write both end here.
    if (!out && !_writeFailed) {
        // One line is enough; the events still count in memory, and the run ends failed.
        _writeFailed = true;
        engine::Log::Error(engine::Cat("__AnalyticsService: cannot write ", _file));
        engine::Application::ReportFailedWrite();
    }
}

}  // namespace platform
