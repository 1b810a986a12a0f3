/*
 * Starts the app directly in a named scene. StartInScene checks the name, builds the persistent
 * services and leaves a SceneOpener object in the kept scene. That object's routine waits for the
 * overlay, hands it the game's descriptor, loads the scene and then destroys its object.
 * IsSceneOpen takes the object's presence as a sign that the opening is still under way.
 */
#include "shell/lobby/direct_start.h"

#include <utility>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "shell/lobby/splash_scene.h"
#include "shell/overlay/helper_scene_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_descriptors.h"
#include "shell/services/scene_handler.h"

namespace Commons {
namespace {

// Does what the splash's controller does, without the logo: caps the frame rate, starts the
// overlay's load, and asks for the scene once the overlay is there to take its descriptor.
class SceneOpener : public engine::Component {
public:
    std::string mSceneName;
    std::string mGameName;

    void Start() override {
        engine::Application::SetTargetFrameRate(300);
        if (SceneHandler::mInstance) SceneHandler::mInstance->LoadUtilityScene();
        StartRoutine(Open());
    }

    engine::Routine Open() {
        auto overlayIsThere = [] { return static_cast<bool>(HelperSceneManager::Instance); };
        co_await engine::WaitUntil(overlayIsThere);
        if (!SceneHandler::mInstance) {
            engine::Log::Error(
                engine::Cat("__StartInScene: no scene handler; ", mSceneName, " is not opened"));
            co_return;
        }
        // The overlay keeps the descriptor of the game it shows, as when a tile opened it.
        for (const MiniGameDescriptorPtr& d : GameDescriptors()) {
            // An empty game name accepts the first descriptor with this scene; a given one tells
            // apart games that share a scene. With no match the overlay is given no game, but the
            // scene still loads.
            if (d && d->mSceneName == mSceneName &&
                (mGameName.empty() || d->mGameName == mGameName)) {
                HelperSceneManager::Instance->SetGame(d);
                break;
            }
        }
        SceneHandler::mInstance->LoadScene(mSceneName);
        const std::string name = mSceneName;
        auto opened = [name] {
            const SceneHandler* h = SceneHandler::mInstance.get();
            // A handler that has gone also ends the wait, which could otherwise never finish.
            return !h || (!h->mIsChangingScenes && SceneHandler::GetActiveSceneName() == name);
        };
        co_await engine::WaitUntil(opened);
        if (AutoplaySeat::IsOn() && !AutoplaySeat::Instance) {
            engine::Log::Info(engine::Cat("__Autoplay: ", name,
                                          " has no autoplay; the human seat waits for input"));
        }
        engine::SceneObject::Destroy(&gameObject());
    }
};

}  // namespace

// True means the start is under way, not that the scene is open: IsSceneOpen tells that. False
// means that nothing was built or loaded.
bool StartInScene(engine::SceneManager& scenes, const std::string& sceneName,
                  const std::string& gameName) {
    if (!scenes.IsRegistered(sceneName)) {
        engine::Log::Error(engine::Cat("__StartInScene: no scene named '", sceneName, "'"));
        return false;
    }
    if (sceneName == HelperSceneName) {
        engine::Log::Error(engine::Cat("__StartInScene: ", sceneName,
                                       " is the overlay, which opens beside every scene"));
        return false;
    }
    if (sceneName == SplashSceneName) {
        // The splash is loaded at once, with no services built here and no opener.
        scenes.LoadSceneNow(sceneName);
        return true;
    }
    engine::Log::Info(engine::Cat("__StartInScene: starting the services, then ", sceneName));
    BuildPersistentServices(scenes.keptScene());
    engine::SceneObject* opener = engine::SceneObject::CreateIn("SceneOpener", scenes.keptScene());
    auto* start = opener->AddComponent<SceneOpener>();
    start->mSceneName = sceneName;
    start->mGameName = gameName;
    return true;
}

bool IsSceneOpen(const std::string& sceneName) {
    const SceneHandler* handler = SceneHandler::mInstance.get();
    // No handler counts as no change under way, so the active scene's name and the opener's
    // absence decide.
    return SceneHandler::GetActiveSceneName() == sceneName &&
           (!handler || !handler->mIsChangingScenes) &&
           !engine::SceneObject::FindByName("SceneOpener");
}

}  // namespace Commons
