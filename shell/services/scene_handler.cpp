#include "shell/services/scene_handler.h"
#include "shell/services/first_instance.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "shell/art/prepare_art.h"
#include "shell/services/ad_manager.h"
#include "shell/services/audio_manager.h"
#include "shell/services/scene_overlay.h"

namespace Commons {

using engine::Cat;
using engine::Log;

namespace {

engine::SceneManager& Scenes() {
    return engine::Runtime::Get().scenes();
}

// The most recently loaded scene of that name: after a reload beside a scene that would not
// unload, the new one.
engine::Scene* LastSceneNamed(const std::string& name) {
    engine::SceneManager& scenes = Scenes();
    for (int i = scenes.sceneCount() - 1; i >= 0; --i) {
        engine::Scene* s = scenes.GetSceneAt(i);
        if (s->name() == name) return s;
    }
    return nullptr;
}

}  // namespace

void SceneHandler::Awake() {
    if (!KeepFirstInstance(mInstance, this)) return;
}

void SceneHandler::LoadScene(const std::string& sceneName) {
    const std::string activeSceneName = GetActiveSceneName();
    Log::Info(Cat("__LoadScene: activeSceneName = ", activeSceneName));
    // A second change beside a running one would unload and load twice: a held key, a double
    // tap on a tile or on a panel's yes.
    if (mIsChangingScenes) {
        Log::Info(Cat("__LoadScene: a scene change is running; ", sceneName, " is ignored"));
        return;
    }
    // Going on would unload the current scene and leave nothing in its place.
    if (!Scenes().IsRegistered(sceneName)) {
        Log::Error(
            Cat("__LoadScene: no scene named '", sceneName, "'; staying in ", activeSceneName));
        return;
    }

    SceneOverlay* overlay = SceneOverlay::Current.get();
    if (activeSceneName.empty() || !overlay) {
        StartRoutine(LoadSceneRoutine(activeSceneName, sceneName));
        return;
    }
    engine::Handle<SceneHandler> self(this);
    overlay->CloseAllPanels([self, activeSceneName, sceneName] {
        if (self) self->StartRoutine(self->LoadSceneRoutine(activeSceneName, sceneName));
    });
}

void SceneHandler::LoadLobbyScene() {
    LoadScene(LobbySceneName);
}

void SceneHandler::ReloadCurrentScene() {
    LoadScene(GetActiveSceneName());
}

void SceneHandler::LoadUtilityScene() {
    if (_isHelperSceneLoadCalled || SceneOverlay::Current) return;
    _isHelperSceneLoadCalled = true;
    // In a window the frames (and the splash's clock) go on while the workers finish the
    // overlay's art; building the overlay first would hold one frame for all of that drawing.
    // A manual clock builds it at once, so a seeded run sees the same frames every time.
    if (engine::Runtime::Get().realTime && !OverlayArtReady()) {
        _isAwaitingOverlayArt = true;
        StartRoutine(LoadUtilitySceneOnceArtIsReady());
        return;
    }
    StartHelperSceneLoad();
}

engine::Routine SceneHandler::LoadUtilitySceneOnceArtIsReady() {
    co_await engine::WaitUntil(OverlayArtReady);
    _isAwaitingOverlayArt = false;
    StartHelperSceneLoad();
}

void SceneHandler::StartHelperSceneLoad() {
    Log::Info("__LoadUtilityScene: Load HelperScene in additive");
    _helperSceneLoad = Scenes().LoadSceneAsync(HelperSceneName, engine::LoadSceneMode::Additive);
}

engine::Routine SceneHandler::LoadSceneRoutine(std::string oldSceneName, std::string newSceneName) {
    Log::Info(Cat("__LoadSceneRoutine: oldSceneName = ", oldSceneName,
                  ", newSceneName = ", newSceneName));
    engine::SceneManager& scenes = Scenes();

    // The splash can ask for the lobby before the overlay it started loading is there; a plain
    // load then would replace the overlay's load and leave the app without it for good.
    if (!SceneOverlay::Current &&
        (_isAwaitingOverlayArt || (_helperSceneLoad && !_helperSceneLoad->isDone()))) {
        mIsChangingScenes = true;
        Log::Info("__LoadSceneRoutine: waiting for HelperScene to load");
        if (_isAwaitingOverlayArt) {
            co_await engine::WaitUntil([this] { return !_isAwaitingOverlayArt; });
        }
        engine::AsyncOperationPtr overlayLoad = _helperSceneLoad;
        if (overlayLoad) co_await engine::WaitFor(overlayLoad);
    }

    if (!SceneOverlay::Current) {
        Log::Info(Cat("__LoadSceneRoutine: no HelperScene; load ", newSceneName, " alone"));
        mIsChangingScenes = true;
        engine::AsyncOperationPtr plainLoad = scenes.LoadSceneAsync(newSceneName);
        co_await engine::WaitFor(plainLoad);
        mIsChangingScenes = false;
        co_return;
    }

    mIsChangingScenes = true;
    _helperSceneManager = SceneOverlay::Current;
    if (AdManager::Instance) AdManager::Instance->DestroyBannerAds();
    _helperSceneManager->BeforeSceneChange(nullptr);
    if (IsGameScene(oldSceneName) && !IsGameScene(newSceneName)) {
        _helperSceneManager->RemoveGame();
    }

    co_await engine::WaitSeconds(0.35);

    bool unloadFailed = false;
    if (!oldSceneName.empty() && IsSceneAlreadyLoaded(oldSceneName)) {
        Log::Info(Cat("__LoadSceneRoutine: Unload ", oldSceneName));
        _unloadOperation = scenes.UnloadSceneAsync(oldSceneName);
        if (!_unloadOperation) {
            Log::Error(Cat("__LoadSceneRoutine: Failed Unloading Scene, oldSceneName = ",
                           oldSceneName, ", newSceneName = ", newSceneName));
            unloadFailed = true;
        }
    }
    while (_unloadOperation && !_unloadOperation->isDone()) {
        Log::Info(Cat("__LoadSceneRoutine: Unloading ", oldSceneName, " is not done yet"));
        co_await engine::NextFrame();
    }

    if (AudioManager::Instance) AudioManager::Instance->OnSceneChange();

    // Behind the curtain and before the new scene is built: its canvases, layout and Start
    // then read the size it is shown at, not the one of the scene it replaces.
    if (SceneOrientation* orientation = SceneOrientation::Current.get()) {
        orientation->TurnScreen(_helperSceneManager ? _helperSceneManager->CurrentGameDescriptor()
                                                    : nullptr);
    }

    Log::Info(Cat("__LoadSceneRoutine: Load ", newSceneName, " in additive"));
    engine::AsyncOperationPtr load =
        scenes.LoadSceneAsync(newSceneName, engine::LoadSceneMode::Additive);
    co_await engine::WaitFor(load);

    // Stopping behind the curtain would strand the player; the new scene is in, so try the old
    // one once more, or it would stay the current scene.
    if (unloadFailed) {
        _unloadOperation = scenes.UnloadSceneAsync(oldSceneName);
        if (_unloadOperation) {
            engine::AsyncOperationPtr retry = _unloadOperation;
            co_await engine::WaitFor(retry);
        } else {
            Log::Error(Cat("__LoadSceneRoutine: ", oldSceneName, " is still loaded beside ",
                           newSceneName));
        }
    }
    // Objects a scene creates at run time belong to it, not to the overlay.
    if (engine::Scene* loaded = LastSceneNamed(newSceneName)) scenes.SetActiveScene(loaded);

    SceneOverlay* overlay = _helperSceneManager.get();
    if (overlay) {
        overlay->OnSceneChange(newSceneName);
        if (const MiniGameDescriptor* d = overlay->CurrentGameDescriptor()) {
            overlay->ToggleTopUiButtons(d->mIsNavbarOn, d->mIsNavbarEmojiButtonEnabled);
        }
    }
    if (SceneOrientation* orientation = SceneOrientation::Current.get()) {
        const MiniGameDescriptor* d = overlay ? overlay->CurrentGameDescriptor() : nullptr;
        Log::Info(Cat("__LoadSceneRoutine: is miniGameDescriptor set = ", d != nullptr));
        orientation->ChangeOrientation(d);
    }

    mIsChangingScenes = false;
    _helperSceneManager.reset();
    _unloadOperation.reset();
    Log::Info(Cat("__LoadSceneRoutine: ", newSceneName, " is loaded"));
}

engine::Scene* SceneHandler::GetActiveScene() {
    engine::SceneManager& scenes = Scenes();
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        engine::Scene* s = scenes.GetSceneAt(i);
        if (s->name() != HelperSceneName) return s;
    }
    return nullptr;
}

std::string SceneHandler::GetActiveSceneName() {
    engine::Scene* s = GetActiveScene();
    return s ? s->name() : std::string();
}

bool SceneHandler::IsGameScene(std::string_view sceneName) {
    const std::string name = sceneName.empty() ? GetActiveSceneName() : std::string(sceneName);
    return name != LobbySceneName && name != SplashSceneName;
}

std::string SceneHandler::GetGameName() {
    const std::string name = GetActiveSceneName();
    return IsGameScene(name) ? GameNameOf(name) : std::string();
}

bool SceneHandler::IsSceneAlreadyLoaded(std::string_view sceneName) {
    engine::SceneManager& scenes = Scenes();
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        if (scenes.GetSceneAt(i)->name() == sceneName) return true;
    }
    return false;
}

std::string SceneHandler::GameNameOf(std::string_view sceneName) {
    std::string name(sceneName);
    constexpr std::string_view kScene = "Scene";
    for (size_t at = name.find(kScene); at != std::string::npos; at = name.find(kScene, at)) {
        name.erase(at, kScene.size());
    }
    return name;
}

}  // namespace Commons
