/*
 * Runs the splash as two routines side by side: one times the logo's entrance and the move to the
 * lobby, the other waits for a logo still being drawn. Neither waits for the other, so a slow
 * drawing doesn't hold up the lobby. AwaitLogo has to be called before Start, which looks for a
 * pending logo once.
 */
#include "shell/lobby/splash_manager.h"

#include "engine/application.h"
#include "engine/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "shell/services/scene_handler.h"

namespace Commons {

void SplashManager::Start() {
    engine::Application::SetTargetFrameRate(300);
    StartRoutine(ShowLogo());
    if (_pendingLogo) StartRoutine(AttachLogo());
    if (SceneHandler::mInstance) SceneHandler::mInstance->LoadUtilityScene();
}

void SplashManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mLogo);
}

engine::Routine SplashManager::ShowLogo() {
    engine::Handle<engine::CanvasGroup> logoCg(mLogo ? mLogo->GetComponent<engine::CanvasGroup>()
                                                     : nullptr);
    co_await engine::WaitSeconds(0.15);
    if (logoCg) engine::tw::Fade(*logoCg, 1, 0.35f);
    if (mLogo) engine::tw::Scale(mLogo->transform(), engine::Vec3{1.25f, 1.25f, 1.35f}, 0.45f);
    co_await engine::WaitSeconds(1);
    if (SceneHandler::mInstance) SceneHandler::mInstance->LoadLobbyScene();
}

engine::Routine SplashManager::AttachLogo() {
    // This copy keeps the mutex alive: the reset at the end drops the member's share while the
    // lock is still held.
    std::shared_ptr<PendingLogo> pending = _pendingLogo;
    auto ready = [pending] {
        std::lock_guard lock(pending->lock);
        return pending->ready;
    };
    co_await engine::WaitUntil(ready);
    engine::Image* image = mLogo ? mLogo->GetComponent<engine::Image>() : nullptr;
    std::lock_guard lock(pending->lock);
    if (image) image->sprite = std::move(pending->sprite);
    _pendingLogo.reset();
}

}  // namespace Commons
