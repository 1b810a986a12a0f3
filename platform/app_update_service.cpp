/*
 * Plays out a store update as a small state machine whose answers arrive through shared operation
 * objects. Each request returns its object at once, and a delayed callback fills it in later, so
 * callers hold the pointer and watch isDone. An accepted StartUpdate sets _started, shows a panel
 * or a notice and runs a timed tween that ends by setting _downloaded. GetAppUpdateInfo reads the
 * first flag and CompleteUpdate the second, so the useful order is info, start, wait for the
 * download, complete.
 */
#include "platform/app_update_service.h"

#include "engine/screen.h"
#include "engine/tweens.h"
#include "engine/ui/graphic.h"
#include "platform/service_ui.h"

namespace platform {

const char* UpdateAvailabilityName(UpdateAvailability a) {
    switch (a) {
        case UpdateAvailability::Unknown:
            return "Unknown";
        case UpdateAvailability::UpdateNotAvailable:
            return "UpdateNotAvailable";
        case UpdateAvailability::UpdateAvailable:
            return "UpdateAvailable";
        case UpdateAvailability::UpdateInProgress:
            return "UpdateInProgress";
    }
    return "Unknown";
}

const char* AppUpdateStatusName(AppUpdateStatus s) {
    switch (s) {
        case AppUpdateStatus::Unknown:
            return "Unknown";
        case AppUpdateStatus::Pending:
            return "Pending";
        case AppUpdateStatus::Downloading:
            return "Downloading";
        case AppUpdateStatus::Downloaded:
            return "Downloaded";
        case AppUpdateStatus::Failed:
            return "Failed";
    }
    return "Unknown";
}

const char* AppUpdateErrorName(AppUpdateError e) {
    switch (e) {
        case AppUpdateError::NoError:
            return "NoError";
        case AppUpdateError::ErrorUnknown:
            return "ErrorUnknown";
        case AppUpdateError::ErrorApiNotAvailable:
            return "ErrorApiNotAvailable";
        case AppUpdateError::ErrorUpdateUnavailable:
            return "ErrorUpdateUnavailable";
        case AppUpdateError::ErrorUpdateInProgress:
            return "ErrorUpdateInProgress";
        case AppUpdateError::ErrorNoDownloadedUpdate:
            return "ErrorNoDownloadedUpdate";
    }
    return "ErrorUnknown";
}

namespace {
// Maps the configured store state to the value callers see. The return after the switch covers a
// number outside the enum, which reads as Unknown.
UpdateAvailability Reported(StoreUpdateAvailability a) {
    switch (a) {
        case StoreUpdateAvailability::None:
            return UpdateAvailability::UpdateNotAvailable;
        case StoreUpdateAvailability::Available:
            return UpdateAvailability::UpdateAvailable;
        case StoreUpdateAvailability::InProgress:
            return UpdateAvailability::UpdateInProgress;
        case StoreUpdateAvailability::Unknown:
            return UpdateAvailability::Unknown;
    }
    return UpdateAvailability::Unknown;
}

constexpr const char* kNoticeDownloading =
    "A new version of Cardroom is downloading in the background. Keep playing!";
constexpr const char* kNoticeReady =
    "The new version has downloaded and is installed the next time Cardroom starts.";
}  // namespace

AppUpdateService::AppUpdateService(AppUpdateSettings settings, Asker asker)
    : _settings(std::move(settings)), _asker(std::move(asker)) {}

// The overlays are scene objects held only by handle, so they are destroyed here; a handle whose
// object is already gone gives null and is skipped.
AppUpdateService::~AppUpdateService() {
    if (engine::SceneObject* o = _blocking.get()) engine::SceneObject::Destroy(o);
    if (engine::SceneObject* o = _notice.get()) engine::SceneObject::Destroy(o);
}

std::shared_ptr<const AppUpdateInfoOperation> AppUpdateService::GetAppUpdateInfo() {
    auto op = std::make_shared<AppUpdateInfoOperation>();
    const bool fails = _settings.infoFails;
    // Once an update has been accepted this reports UpdateInProgress whatever the settings say,
    // and it still does after the download has finished, because nothing here clears _started.
    const UpdateAvailability availability =
        _started ? UpdateAvailability::UpdateInProgress : Reported(_settings.availability);
    // The callback captures values and the operation but not the service, so it needs no check
    // that the service still exists. The outcome is the one that held at the call, not at
    // delivery.
    DeliverLater(_asker, _settings.latency, [op, fails, availability] {
        if (fails) {
            op->error = AppUpdateError::ErrorApiNotAvailable;
        } else {
            op->info.availability = availability;
        }
        op->isDone = true;
    });
    return op;
}

std::shared_ptr<const AppUpdateRequest> AppUpdateService::StartUpdate(const AppUpdateInfo& info,
                                                                      AppUpdateKind kind) {
    auto request = std::make_shared<AppUpdateRequest>();
    AppUpdateError refused = AppUpdateError::NoError;
    // _started is tested first, so an info object fetched before the first start cannot start a
    // second update, even if it still says UpdateAvailable. A default-constructed info is Unknown
    // and is refused with ErrorUpdateUnavailable.
    if (_started || info.availability == UpdateAvailability::UpdateInProgress) {
        refused = AppUpdateError::ErrorUpdateInProgress;
    } else if (info.availability != UpdateAvailability::UpdateAvailable) {
        refused = AppUpdateError::ErrorUpdateUnavailable;
    }
    if (refused != AppUpdateError::NoError) {
        // A refusal also arrives later: the caller first sees a Pending request, then Failed with
        // the reason. _started is left as it was, so a refused call does not block a later valid
        // one.
        DeliverLater(_asker, 0, [request, refused] {
            request->status = AppUpdateStatus::Failed;
            request->error = refused;
            request->isDone = true;
        });
        return request;
    }
    // Set now rather than in the callback, so a second call made before the first is delivered is
    // already refused.
    _started = true;
    // The asker's life and the service's life are separate, and the callbacks use this. The weak
    // pointer lets them notice that the service has gone and return without touching it; the
    // request then stays unfinished.
    std::weak_ptr<const int> alive = _life;
    DeliverLater(_asker, 0, [this, alive, kind, request] {
        if (alive.expired()) return;
        if (kind == AppUpdateKind::Immediate) {
            ShowBlockingPanel();
        } else {
            ShowNotice();
        }
        request->status = AppUpdateStatus::Downloading;
        // Linear progress over real seconds: with downloadSeconds at 10, downloadProgress is about
        // 0.4 after 4 seconds. The tween is linked to the service's own life, not the asker's.
        auto download = engine::tw::Float(0, 1, static_cast<float>(_settings.downloadSeconds),
                                          [request](float v) { request->downloadProgress = v; });
        download->SetEase(engine::Ease::Linear)->SetRealTime()->SetLink(engine::LifeRef(_life));
        // _downloaded is what lets CompleteUpdate succeed. isDone is set last, after progress and
        // status have their final values.
        download->OnComplete([this, alive, request] {
            if (alive.expired()) return;
            _downloaded = true;
            request->downloadProgress = 1;
            request->status = AppUpdateStatus::Downloaded;
            request->isDone = true;
        });
    });
    return request;
}

std::shared_ptr<const CompleteUpdateOperation> AppUpdateService::CompleteUpdate() {
    auto op = std::make_shared<CompleteUpdateOperation>();
    std::weak_ptr<const int> alive = _life;
    DeliverLater(_asker, _settings.latency, [this, alive, op] {
        if (alive.expired()) return;
        // These checks run at delivery, so a download that finishes during the latency still
        // counts. Called too early, the operation ends with ErrorNoDownloadedUpdate. If the notice
        // was dismissed or the update was immediate, it succeeds with no text to change.
        if (!_downloaded) {
            op->error = AppUpdateError::ErrorNoDownloadedUpdate;
        } else if (_settings.completeFails) {
            op->error = AppUpdateError::ErrorUnknown;
        } else if (engine::SceneObject* n = _notice.get()) {
            // The path follows the object names given in ShowNotice; renaming one there would
            // leave the old message in place without an error.
            if (engine::SceneObject* body = n->Find("Panel/Body/Text")) {
                body->GetComponent<engine::Text>()->text = kNoticeReady;
            }
        }
        op->isDone = true;
    });
    return op;
}

void AppUpdateService::DismissNotice() {
    if (engine::SceneObject* n = _notice.get()) engine::SceneObject::Destroy(n);
    // Emptying the handle makes isNoticeShown() false at once. The download goes on, since it does
    // not depend on the notice.
    _notice.reset();
}

void AppUpdateService::ShowBlockingPanel() {
    if (_blocking) return;
    engine::SceneObject* root = ui::CreateOverlay("UpdateRequired", kStoreSortingOrder);
    // The backdrop takes every touch: there is no way past this panel.
    ui::AddImage(ui::CreateStretched("Backdrop", root, -600), ui::kBackdrop);
    const bool portrait = engine::Screen::IsPortrait();
    const engine::Vec2 size = portrait ? engine::Vec2{900, 620} : engine::Vec2{1100, 560};
    engine::SceneObject* panel = ui::CreateBox("Panel", root, size);
    ui::AddPanel(panel);
    engine::SceneObject* title = ui::CreateBox("Title", panel, {size.x - 80, 130}, {0, 170});
    ui::AddText(title, "Text", "Update required", 84, ui::kPanelEdge, true);
    engine::SceneObject* body = ui::CreateBox("Body", panel, {size.x - 120, 260}, {0, -60});
    ui::AddText(body, "Text",
                "This version of Cardroom is no longer supported. Install the latest version to "
                "keep playing.",
                48, ui::kText);
    // Kept so that the destructor can remove the overlay and a second call returns early.
    _blocking = root;
}

void AppUpdateService::ShowNotice() {
    if (_notice) return;
    engine::SceneObject* root = ui::CreateOverlay("UpdateNotice", kStoreSortingOrder);
    const bool portrait = engine::Screen::IsPortrait();
    const engine::Vec2 size = portrait ? engine::Vec2{960, 440} : engine::Vec2{1200, 380};
    engine::SceneObject* panel = ui::CreateBox("Panel", root, size);
    // Anchor and pivot are both at the top centre, so the vertical offset below places the panel's
    // top edge, 200 units down in portrait and 140 in landscape.
    panel->transform().anchorMin = panel->transform().anchorMax = {0.5f, 1};
    panel->transform().pivot = {0.5f, 1};
    panel->transform().anchoredPosition = {0, portrait ? -200.0f : -140.0f};
    ui::AddPanel(panel);
    engine::SceneObject* title =
        ui::CreateBox("Title", panel, {size.x - 80, 90}, {0, size.y / 2 - 75});
    ui::AddText(title, "Text", "Update available", 60, ui::kPanelEdge, true);
    engine::SceneObject* body = ui::CreateBox("Body", panel, {size.x - 100, 150}, {0, 0});
    ui::AddText(body, "Text", kNoticeDownloading, 40, ui::kText);
    std::weak_ptr<const int> alive = _life;
    // The handler is held by the button, not by the service, so it checks the life token before
    // using this.
    ui::AddButton(panel, "Dismiss", "OK", {240, 90}, {0, -size.y / 2 + 70}, [this, alive] {
        if (!alive.expired()) DismissNotice();
    });
    _notice = root;
}

}  // namespace platform
