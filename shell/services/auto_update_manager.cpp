/*
 * Runs an app update check as a chain in which callbacks lead into coroutines. A finished fetch
 * triggers activation of the fetched values, activation starts CheckForUpdate, and that routine
 * awaits one of the two update routines. Awake has to run first, since it creates the two services
 * that the later steps call through. Store requests are waited on by polling their isDone flag
 * between frames, so play is not blocked by the code here.
 */
#include "shell/services/auto_update_manager.h"
#include "shell/services/first_instance.h"

#include <charconv>

#include "engine/log.h"
#include "platform/clock.h"
#include "platform/service_settings.h"

namespace Commons {

using engine::Cat;
using engine::Log;

const char* UpdateTypeName(UpdateType type) {
    return type == UpdateType::Immediate ? "Immediate" : "Flexible";
}

void AutoUpdateManager::Awake() {
    Log::Info("__CheckForUpdate: AutoUpdateManager created");
    // A duplicate returns before either service is created. Both pointers then stay null, and
    // FetchRemoteConfig on it does nothing.
    if (!KeepFirstInstance(instance, this)) return;
    Log::Info("__CheckForUpdate: Set instance");
    const std::string data = engine::Application::dataPath();
    const platform::ServiceSettings settings = platform::ServiceSettings::Load(data);
    _appUpdateManager =
        std::make_unique<platform::AppUpdateService>(settings.update, platform::Asker::Of(Life()));
    _remoteConfig = std::make_unique<platform::RemoteConfig>(settings.remoteConfig, data,
                                                             platform::Asker::Of(Life()));
}

// Trims spaces and tabs at both ends, then accepts the text only if all that remains is one
// number. " 1.2 " gives 1.2, while "1.2.3" stops at the second dot and gives none. Empty text
// gives none too.
std::optional<double> AutoUpdateManager::ReadDecimal(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale, so "." is the decimal point everywhere. The fixed format
    // takes no exponent: "1e3" stops at the "e" and is turned down by the end check below.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Text that is not a number answers false, which makes CheckForUpdate choose the flexible update.
// With 1.1 required, "1.0" gives true, while "1.1" and "1.2" give false.
bool AutoUpdateManager::IsImmediateUpdateRequired(std::string_view installedVersion,
                                                  float requiredVersion) {
    const std::optional<double> installed = ReadDecimal(installedVersion);
    // The required version came in as a float, so the installed one is compared as a float too:
    // "1.1" against 1.1 is equal, not a hair below.
    return installed && static_cast<float>(*installed) < requiredVersion;
}

bool AutoUpdateManager::IsImmediateUpdateRequired(float requiredVersion) const {
    return IsImmediateUpdateRequired(mInstalledVersion, requiredVersion);
}

void AutoUpdateManager::FetchRemoteConfig() {
    if (!_remoteConfig) return;
    Log::Info("__CheckForUpdate: Fetching data...");
    _remoteConfig->FetchAsync(
        0, [this](const platform::FetchTask& task) { OnRemoteConfigFetchComplete(task); });
}

// Completion and success are separate tests: a fetch can be over and still have failed, so the
// status is read only once the task is complete.
void AutoUpdateManager::OnRemoteConfigFetchComplete(const platform::FetchTask& task) {
    if (!task.isCompleted) {
        Log::Info("__CheckForUpdate: Retrieval hasn't finished.");
        return;
    }
    const platform::ConfigInfo& info = _remoteConfig->info();
    if (info.lastFetchStatus != platform::LastFetchStatus::Success) {
        Log::Error(
            Cat("__CheckForUpdate: OnRemoteConfigFetchComplete: the fetch did not succeed, "
                "lastFetchStatus = ",
                platform::LastFetchStatusName(info.lastFetchStatus)));
        return;
    }
    // The required version is read inside this callback so that it comes from the activated
    // values. The changed flag is ignored, because the check must also run when activation brought
    // nothing new.
    _remoteConfig->ActivateAsync([this](bool /*changed*/) {
        Log::Info(Cat("__CheckForUpdate: Remote data loaded and ready for use. Last fetch time ",
                      platform::LocalText(_remoteConfig->info().fetchTime), "."));
        const float requiredVersion =
            static_cast<float>(_remoteConfig->GetDouble("RequiredVersion"));
        Log::Info(Cat("__CheckForUpdate: Update requiredVersion = ", requiredVersion));
        if (_appUpdateManager) StartRoutine(CheckForUpdate(requiredVersion));
    });
}

// The required version is taken by value, so the coroutine frame holds its own copy across the
// waits.
engine::Routine AutoUpdateManager::CheckForUpdate(float requiredVersion) {
    Log::Info("__CheckForUpdate: appUpdateManager = present; asking for the update information");
    auto op = _appUpdateManager->GetAppUpdateInfo();
    // The waits capture plain pointers: GCC 12 destroys a lambda made inside a co_await twice,
    // which would release a captured shared_ptr early. The frame keeps the operation alive.
    co_await engine::WaitUntil([info = op.get()] { return info->isDone; });
    // isDone tells only that the request ended, so the error is tested before the info is used.
    if (op->error != platform::AppUpdateError::NoError) {
        Log::Error(Cat("__CheckForUpdate: Checking for update failed! Error = ",
                       platform::AppUpdateErrorName(op->error)));
        co_return;
    }
    const platform::UpdateAvailability availability = op->info.availability;
    Log::Info(Cat("__CheckForUpdate: UpdateAvailability = ",
                  platform::UpdateAvailabilityName(availability)));
    // Every availability other than UpdateAvailable ends the check here, before any update type is
    // chosen.
    if (availability != platform::UpdateAvailability::UpdateAvailable) {
        Log::Info("__CheckForUpdate: Update is unavailable");
        co_return;
    }
    const UpdateType type =
        IsImmediateUpdateRequired(requiredVersion) ? UpdateType::Immediate : UpdateType::Flexible;
    Log::Info(Cat("__CheckForUpdate: updateType = ", UpdateTypeName(type)));
    Log::Info("__CheckForUpdate: Update is available");
    // The chosen routine is awaited, so this one ends only after it. Each takes the info by value
    // and does not depend on the operation held in this frame.
    if (type == UpdateType::Immediate) {
        co_await StartImmediateUpdate(op->info);
    } else {
        co_await StartFlexibleUpdate(op->info);
    }
}

// Starts the request, waits for it to end and logs the outcome. An error appears only in that
// line, and no further step follows.
engine::Routine AutoUpdateManager::StartImmediateUpdate(platform::AppUpdateInfo info) {
    auto request = _appUpdateManager->StartUpdate(info, platform::AppUpdateKind::Immediate);
    co_await engine::WaitUntil([r = request.get()] { return r->isDone; });
    Log::Info(Cat("__CheckForUpdate: __StartImmediateUpdate: isDone = ", request->isDone,
                  ", status = ", platform::AppUpdateStatusName(request->status),
                  ", error = ", platform::AppUpdateErrorName(request->error),
                  ", downloadProgress = ", request->downloadProgress));
}

// Works in two stages, each with its own wait: the download request first, then the completion
// request.
engine::Routine AutoUpdateManager::StartFlexibleUpdate(platform::AppUpdateInfo info) {
    Log::Info("__CheckForUpdate: __StartFlexibleUpdate: ");
    auto request = _appUpdateManager->StartUpdate(info, platform::AppUpdateKind::Flexible);
    Log::Info(
        "__CheckForUpdate: __StartFlexibleUpdate: Wait for update to be downloaded in the "
        "background");
    while (!request->isDone) co_await engine::NextFrame();
    Log::Info("__CheckForUpdate: __StartFlexibleUpdate: Update is downloaded");
    Log::Info(Cat("__CheckForUpdate: __StartFlexibleUpdate: isDone = ", request->isDone,
                  ", downloadProgress = ", request->downloadProgress,
                  ", error = ", platform::AppUpdateErrorName(request->error)));
    auto complete = _appUpdateManager->CompleteUpdate();
    co_await engine::WaitUntil([c = complete.get()] { return c->isDone; });
    // The completion request reports failure through its error once it is done, so success is
    // worked out here and not taken from isDone.
    const bool succeeded = complete->error == platform::AppUpdateError::NoError;
    Log::Info(Cat("__CheckForUpdate: __StartFlexibleUpdate: CompleteUpdate isDone = ",
                  complete->isDone, ", succeeded = ", succeeded));
    if (!succeeded) {
        Log::Error(Cat("__CheckForUpdate: __StartFlexibleUpdate: CompleteUpdate failed! Error = ",
                       platform::AppUpdateErrorName(complete->error)));
    }
}

}  // namespace Commons
