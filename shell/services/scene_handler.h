// The persistent scene switcher. The overlay scene "HelperScene" is loaded once beside the
// splash and never unloaded; LoadScene replaces the one other scene (splash, lobby or a game):
// panels close, banners go, the curtain runs, the old scene unloads, music stops, the new scene
// loads additively, and the overlay and the orientation are told.
#pragma once

#include <string>
#include <string_view>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/scene.h"

namespace Commons {

class SceneOverlay;

inline constexpr const char* SplashSceneName = "SplashScene";
inline constexpr const char* LobbySceneName = "LobbyScene";
inline constexpr const char* HelperSceneName = "HelperScene";

class SceneHandler : public engine::Component {
public:
    static inline engine::Handle<SceneHandler> mInstance;

    // From the start of a replacement until the new scene is loaded and set up. A request made
    // meanwhile is ignored.
    bool mIsChangingScenes = false;

    void Awake() override;

    // Returns at once; the change runs over the following frames.
    void LoadScene(const std::string& sceneName);
    void LoadLobbyScene();
    // The same scene afresh; the overlay keeps the game's descriptor.
    void ReloadCurrentScene();
    // Starts the additive load of the overlay unless asked for already or it exists.
    void LoadUtilityScene();

    // These read the loaded scenes only, so they answer with or without an instance.
    // The first loaded scene, in load order, that is not the overlay; none when there is none.
    static engine::Scene* GetActiveScene();
    static std::string GetActiveSceneName();
    // An empty name means the current scene. False for the lobby and the splash only.
    static bool IsGameScene(std::string_view sceneName = {});
    // The current game scene's name with every "Scene" removed; empty in the lobby and splash.
    static std::string GetGameName();
    static bool IsSceneAlreadyLoaded(std::string_view sceneName);

    // Game-name rule on a given scene name.
    static std::string GameNameOf(std::string_view sceneName);

private:
    engine::Routine LoadSceneRoutine(std::string oldSceneName, std::string newSceneName);
    engine::Routine LoadUtilitySceneOnceArtIsReady();
    void StartHelperSceneLoad();

    bool _isHelperSceneLoadCalled = false;
    // The overlay's load waits for the workers to finish its art.
    bool _isAwaitingOverlayArt = false;
    engine::AsyncOperationPtr _helperSceneLoad;
    engine::Handle<SceneOverlay> _helperSceneManager;
    engine::AsyncOperationPtr _unloadOperation;
};

}  // namespace Commons
