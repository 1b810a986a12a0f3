/*
 * Builds the first scene in code. The service objects are created first, then a canvas with the
 * felt backdrop and a hidden logo object, and last the splash manager that is given the logo. The
 * logo's sprite is drawn on a worker when one takes the job and handed over through a shared,
 * locked record; otherwise it is drawn before the build returns.
 */
#include "shell/splash_scene.h"

#include <memory>
#include <mutex>

#include "engine/art_cache.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "shell/ad_manager.h"
#include "shell/analytics_manager.h"
#include "shell/art/ui_art.h"
#include "shell/audio_manager.h"
#include "shell/auto_update_manager.h"
#include "shell/felt_backdrop.h"
#include "shell/notification_manager.h"
#include "shell/orientation_manager.h"
#include "shell/safe_area.h"
#include "shell/scene_handler.h"
#include "shell/splash_manager.h"
#include "shell/table/profile_widgets.h"

namespace Commons {

namespace {

// Gives each service its own named object in the scene. The returned component lets the caller set
// fields on it, as is done for the reminders.
template <class T>
T* AddService(engine::Scene& scene, const char* name) {
    return engine::SceneObject::CreateIn(name, scene)->AddComponent<T>();
}

}  // namespace

void BuildSplashScene(engine::Scene& scene) {
    // The services that outlive every scene start here, so they run before the lobby opens.
    AddService<SceneHandler>(scene, "SceneHandler");
    AddService<OrientationManager>(scene, "OrientationManager");
    AddService<SafeAreaPropsManager>(scene, "SafeAreaPropsManager");
    AddService<AudioManager>(scene, "AudioManager");
    AddService<AdManager>(scene, "AdManager");
    AddService<AnalyticsManager>(scene, "AnalyticsManager");
    AddService<AutoUpdateManager>(scene, "AutoUpdateManager");
    AddService<NotificationManager>(scene, "NotificationManager")->notificationList =
        NotificationManager::AppReminders();
    BuildPlayerProfilesManager();

    engine::SceneObject* root = engine::SceneObject::CreateIn("SplashCanvas", scene);
    root->AddComponent<engine::Canvas>();
    BuildFeltBackdrop(root);

    engine::SceneObject* logo = engine::SceneObject::Create("Logo", root);
    logo->transform().sizeDelta = {800, 480};
    logo->transform().anchoredPosition = {0, 80};
    logo->transform().localScale = {0.9f, 0.9f, 0.9f};
    auto* image = logo->AddComponent<engine::Image>();
    image->preserveAspect = true;
    // The logo is decoration and must not catch taps.
    image->raycastTarget = false;
    logo->AddComponent<engine::CanvasGroup>()->alpha = 0;

    auto* manager = root->AddComponent<SplashManager>();
    manager->mLogo = logo;
    // The felt shows at once; the logo (hidden for the first moments) follows when drawn.
    auto pending = std::make_shared<SplashManager::PendingLogo>();
    // The job holds only the shared record, not the scene's objects, so it can finish even after
    // the splash is gone.
    auto draw = [pending] {
        engine::SpritePtr sprite = UiArt::SplashLogo();
        // Locked only after the slow drawing is done, so a reader never waits for it. Sprite and
        // flag change under one lock, so ready is not seen without its sprite.
        std::lock_guard lock(pending->lock);
        pending->sprite = std::move(sprite);
        pending->ready = true;
    };
    const engine::ArtCache::Post post = engine::ArtCache::Workers();
    // Workers may have no post function, or it may refuse the job; both cases lead to drawing
    // here.
    if (post && post(draw)) {
        manager->AwaitLogo(pending);
    } else {
        image->sprite = UiArt::SplashLogo();
    }
}

}  // namespace Commons
