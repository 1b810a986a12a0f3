// The store's in-app update stand-in. What the store reports (no update, one available, one in
// progress, or unknown) comes from the settings. An immediate update shows a blocking panel that
// says an update is required, with no way past it; a flexible one "downloads" for
// downloadSeconds of real time behind a notice the player can dismiss. Nothing is downloaded or
// installed on this desktop. Every answer comes on a later frame while the asker lives.
#pragma once

#include <memory>
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "platform/deliver.h"
#include "platform/service_settings.h"

namespace platform {

enum class UpdateAvailability { Unknown, UpdateNotAvailable, UpdateAvailable, UpdateInProgress };
enum class AppUpdateStatus { Unknown, Pending, Downloading, Downloaded, Failed };
enum class AppUpdateError {
    NoError,
    ErrorUnknown,
    ErrorApiNotAvailable,
    ErrorUpdateUnavailable,
    ErrorUpdateInProgress,
    ErrorNoDownloadedUpdate,
};
enum class AppUpdateKind { Flexible, Immediate };

const char* UpdateAvailabilityName(UpdateAvailability a);
const char* AppUpdateStatusName(AppUpdateStatus s);
const char* AppUpdateErrorName(AppUpdateError e);

struct AppUpdateInfo {
    UpdateAvailability availability = UpdateAvailability::Unknown;
};

// An answer that arrives later: done, and with an error unless it succeeded.
struct AppUpdateInfoOperation {
    bool isDone = false;
    AppUpdateError error = AppUpdateError::NoError;
    AppUpdateInfo info;
};

struct AppUpdateRequest {
    bool isDone = false;
    AppUpdateStatus status = AppUpdateStatus::Pending;
    float downloadProgress = 0;
    AppUpdateError error = AppUpdateError::NoError;
};

struct CompleteUpdateOperation {
    bool isDone = false;
    AppUpdateError error = AppUpdateError::NoError;
};

class AppUpdateService {
public:
    AppUpdateService(AppUpdateSettings settings, Asker asker);
    ~AppUpdateService();
    AppUpdateService(const AppUpdateService&) = delete;
    AppUpdateService& operator=(const AppUpdateService&) = delete;

    AppUpdateSettings& settings() { return _settings; }

    std::shared_ptr<const AppUpdateInfoOperation> GetAppUpdateInfo();
    std::shared_ptr<const AppUpdateRequest> StartUpdate(const AppUpdateInfo& info,
                                                        AppUpdateKind kind);
    std::shared_ptr<const CompleteUpdateOperation> CompleteUpdate();

    bool isBlockingPanelShown() const { return static_cast<bool>(_blocking); }
    bool isNoticeShown() const { return static_cast<bool>(_notice); }
    // As the notice's button does.
    void DismissNotice();
    engine::SceneObject* blockingPanel() const { return _blocking.get(); }
    engine::SceneObject* notice() const { return _notice.get(); }

private:
    void ShowBlockingPanel();
    void ShowNotice();

    AppUpdateSettings _settings;
    Asker _asker;
    bool _downloaded = false;
    bool _started = false;
    engine::Handle<engine::SceneObject> _blocking;
    engine::Handle<engine::SceneObject> _notice;
    engine::LifeToken _life = engine::MakeLifeToken();
};

}  // namespace platform
