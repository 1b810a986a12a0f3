// The persistent update check. Once analytics is ready it fetches the remote configuration, reads
// "RequiredVersion", asks the store whether an update is available and, if so, starts an
// immediate update when the installed version is below the required one, or a flexible one
// (downloaded while play goes on, then completed) otherwise. Each step runs once per app start;
// any failure is logged and ends the chain.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/application.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "platform/app_update_service.h"
#include "platform/remote_config.h"

namespace Commons {

enum class UpdateType { Flexible = 0, Immediate = 1 };
const char* UpdateTypeName(UpdateType type);

class AutoUpdateManager : public engine::Component {
public:
    static inline engine::Handle<AutoUpdateManager> instance;

    // The installed version text the check reads; the app's own unless a scene or test sets it.
    std::string mInstalledVersion = engine::Application::version();

    void Awake() override;

    void FetchRemoteConfig();
    bool IsImmediateUpdateRequired(float requiredVersion) const;
    // Immediate exactly when the version text reads as a decimal number (with "." whatever the
    // locale) and that number, narrowed to a float as the required version is, is below it.
    static bool IsImmediateUpdateRequired(std::string_view installedVersion, float requiredVersion);
    static std::optional<double> ReadDecimal(std::string_view text);

    // What tests look at and steer. None on a copy that removed itself.
    platform::RemoteConfig* remoteConfig() const { return _remoteConfig.get(); }
    platform::AppUpdateService* appUpdateManager() const { return _appUpdateManager.get(); }

private:
    void OnRemoteConfigFetchComplete(const platform::FetchTask& task);
    engine::Routine CheckForUpdate(float requiredVersion);
    engine::Routine StartImmediateUpdate(platform::AppUpdateInfo info);
    engine::Routine StartFlexibleUpdate(platform::AppUpdateInfo info);

    std::unique_ptr<platform::AppUpdateService> _appUpdateManager;
    std::unique_ptr<platform::RemoteConfig> _remoteConfig;
};

}  // namespace Commons
