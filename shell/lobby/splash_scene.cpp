/*
 * Builds the splash scene: the long-lived services first, then a canvas with the felt and a hidden
 * logo, and the SplashManager that animates it. The logo's picture is drawn on a worker where one
 * takes the job and handed over through a shared PendingLogo; otherwise it is drawn here before
 * the scene is finished.
 */
#include "shell/lobby/splash_scene.h"

#include <memory>
#include <mutex>

#include "engine/art_cache.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "shell/art/ui_art.h"
#include "shell/lobby/splash_manager.h"
#include "shell/overlay/orientation_manager.h"
#include "shell/overlay/safe_area.h"
#include "shell/services/ad_manager.h"
#include "shell/services/analytics_manager.h"
#include "shell/services/audio_manager.h"
#include "shell/services/auto_update_manager.h"
#include "shell/services/notification_manager.h"
#include "shell/services/player_profiles_manager.h"
#include "shell/services/scene_handler.h"
#include "shell/ui/felt_backdrop.h"

namespace Commons {

namespace {

// Gives each service an object of its own, and returns the component so that the caller can fill
// in its fields.
template <class T>
T* AddService(engine::Scene& scene, const char* name) {
    return engine::SceneObject::CreateIn(name, scene)->AddComponent<T>();
}

}  // namespace

void BuildPersistentServices(engine::Scene& scene) {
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
}

void BuildSplashScene(engine::Scene& scene) {
    // The services that outlive every scene start here, so they run before the lobby opens.
    BuildPersistentServices(scene);

    engine::SceneObject* root = engine::SceneObject::CreateIn("SplashCanvas", scene);
    root->AddComponent<engine::Canvas>();
    BuildFeltBackdrop(root);

    engine::SceneObject* logo = engine::SceneObject::Create("Logo", root);
    logo->transform().sizeDelta = {800, 480};
    logo->transform().anchoredPosition = {0, 80};
    // The logo starts a little small and, through the alpha below, invisible;
    // SplashManager::ShowLogo grows it to 1.25 and fades it in.
    logo->transform().localScale = {0.9f, 0.9f, 0.9f};
    auto* image = logo->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    logo->AddComponent<engine::CanvasGroup>()->alpha = 0;

    auto* manager = root->AddComponent<SplashManager>();
    manager->mLogo = logo;
    // The felt shows at once; the logo (hidden for the first moments) follows when drawn.
    auto pending = std::make_shared<SplashManager::PendingLogo>();
    // The job shares ownership of pending, so it can finish even if the splash has gone. Drawing
    // happens before the lock is taken, so the main thread's checks of ready never wait for it;
    // sprite and ready then change together under the lock.
    auto draw = [pending] {
        engine::SpritePtr sprite = UiArt::SplashLogo();
        std::lock_guard lock(pending->lock);
        pending->sprite = std::move(sprite);
        pending->ready = true;
    };
    const engine::ArtCache::Post post = engine::ArtCache::Workers();
    // Either no worker hook or a refused job leads to drawing on this thread, so the logo gets its
    // picture in both cases.
    if (post && post(draw)) {
        manager->AwaitLogo(pending);
    } else {
        image->sprite = UiArt::SplashLogo();
    }
}

}  // namespace Commons
