// Scenes: named builders that create a scene's objects, loaded singly or beside others and
// unloaded, each asynchronously (the work is done on a later frame and can be waited on).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"

namespace engine {

class SceneObject;

// A started load or unload; done on a later frame.
class AsyncOperation {
public:
    bool isDone() const { return _done; }
    float progress() const { return _done ? 1.0f : 0.0f; }
    // Runs fn when the operation is done (at once if it already is).
    void OnCompleted(std::function<void()> fn);

private:
    friend class SceneManager;
    void Finish();
    bool _done = false;
    std::vector<std::function<void()>> _completed;
};
using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

class Scene {
public:
    const std::string& name() const { return _name; }
    int handle() const { return _handle; }
    bool isLoaded() const { return _loaded; }
    LifeRef Life() const { return _life; }
    int rootCount() const { return static_cast<int>(_roots.size()); }
    std::vector<SceneObject*> GetRootObjects() const;

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class Runtime;
    std::string _name;
    int _handle = 0;
    bool _loaded = false;
    bool _unloading = false;
    LifeToken _life = MakeLifeToken();
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void Register(const std::string& name, SceneBuilder builder);
    bool IsRegistered(const std::string& name) const;
    std::vector<std::string> RegisteredNames() const;

    // Starts a load; none (and an error line) for a name that is not registered.
    AsyncOperationPtr LoadSceneAsync(const std::string& name,
                                     LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at once: for the first scene of a run and for tests.
    Scene* LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Starts an unload; none when no loaded scene has that name (or it is already unloading).
    AsyncOperationPtr UnloadSceneAsync(const std::string& name);

    // Loaded scenes in load order (the scene that survives scene changes is not among them).
    int sceneCount() const { return static_cast<int>(_scenes.size()); }
    Scene* GetSceneAt(int index) const;
    Scene* GetSceneByName(const std::string& name) const;
    // Where new root objects go outside scene building: the first loaded scene unless set.
    Scene* GetActiveScene() const;
    bool SetActiveScene(Scene* scene);
    Scene& keptScene() { return *_kept; }
    const Scene& keptScene() const { return *_kept; }
    // The scene whose builder is running, if any.
    Scene* buildingScene() const { return _building; }

    // Test steering: the next unload of that scene fails to start.
    void FailNextUnload(const std::string& name) { _failUnload = name; }

    // Runs the loads and unloads started before this frame. Called by the frame loop.
    void ProcessPending();
    bool HasPending() const { return !_pending.empty(); }
    // Destroys every scene, the kept one included.
    void DestroyAll();

private:
    struct Pending {
        bool load;
        std::string name;
        LoadSceneMode mode;
        AsyncOperationPtr op;
        std::uint64_t frame;
    };
    Scene* Build(const std::string& name);
    void DestroyScene(Scene* scene);

    std::map<std::string, SceneBuilder> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _kept;
    Scene* _active = nullptr;
    Scene* _building = nullptr;
    std::vector<Pending> _pending;
    std::string _failUnload;
    int _nextHandle = 1;
};

}  // namespace engine
