/*
 * Start has the service check its dependencies, and the answer sets the flag that LogEvent tests
 * before it forwards a name. Until then, and after a failed check, events reach only the log.
 */
#include "shell/services/analytics_manager.h"
#include "shell/services/first_instance.h"

#include "engine/application.h"
#include "engine/log.h"
#include "platform/service_settings.h"
#include "shell/services/auto_update_manager.h"

namespace Commons {

using engine::Cat;
using engine::Log;

void AnalyticsManager::Awake() {
    if (!KeepFirstInstance(Instance, this)) return;
    const std::string data = engine::Application::dataPath();
    _service = std::make_unique<platform::AnalyticsService>(
        platform::ServiceSettings::Load(data).analytics, data, platform::Asker::Of(Life()));
}

void AnalyticsManager::Start() {
    if (_service) InitAnalytics();
}

void AnalyticsManager::InitAnalytics() {
    Log::Info("__InitAnalytics: Checking the analytics dependencies");
    _service->CheckAndFixDependenciesAsync([this](platform::DependencyStatus status) {
        _isAnalyticsReady = status == platform::DependencyStatus::Available;
        Log::Info(Cat("__InitAnalytics: isAnalyticsReady = ", _isAnalyticsReady, " (",
                      platform::DependencyStatusName(status), ")"));
        // The remote configuration is fetched only after a successful check, from this answer, so
        // a failed check means no fetch from here.
        if (!_isAnalyticsReady) return;
        AutoUpdateManager* update = AutoUpdateManager::instance.get();
        Log::Info(Cat("__InitAnalytics: AutoUpdateManager = ", update ? "present" : "none"));
        if (update) update->FetchRemoteConfig();
    });
}

void AnalyticsManager::LogEvent(std::string_view eventName) {
    // Logged before the readiness test, so a name in the log does not prove that the event was
    // sent.
    Log::Info(Cat("__LogEvent: ", eventName));
    if (_isAnalyticsReady && _service) _service->LogEvent(eventName);
}

}  // namespace Commons
