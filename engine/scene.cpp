/*
 * Builds scenes from registered builders and tears them down, either at once or on a later frame.
 * Asynchronous requests are stamped with the current frame and queued; ProcessPending carries them
 * out in a later frame and then finishes their operations. Build holds back component activation
 * until the builder has returned, and DestroyScene passes each root to the runtime's DestroyNow,
 * so both need a current runtime.
 */
#include "engine/scene.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> fn) {
    if (!fn) return;
    if (_done) {
        fn();
    } else {
        _completed.push_back(std::move(fn));
    }
}

void AsyncOperation::Finish() {
    // Set before the callbacks run, so they see isDone() as true, and a callback that registers
    // another has it called at once.
    _done = true;
    auto callbacks = std::move(_completed);
    _completed.clear();
    for (auto& fn : callbacks) fn();
}

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(_roots.size());
    for (const auto& r : _roots) out.push_back(r.get());
    return out;
}

SceneManager::SceneManager() : _kept(std::make_unique<Scene>()) {
    _kept->_name = "KeptAcrossScenes";
    // Handles of built scenes count up from 1, so -1 cannot clash. This scene is kept out of
    // _scenes, so lookups by name do not find it and a Single load does not destroy it.
    _kept->_handle = -1;
    _kept->_loaded = true;
}

// Defined here because destroying the scenes needs the full SceneObject type, which the header
// only declares.
SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    // Registering a name again replaces its builder for later loads; scenes already built are not
    // touched.
    _builders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) const {
    return _builders.count(name) > 0;
}

std::vector<std::string> SceneManager::RegisteredNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : _builders) names.push_back(name);
    return names;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error(Cat("__LoadSceneAsync: Scene '", name, "' is not registered"));
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    _pending.push_back({true, name, mode, op, Time::frameCount()});
    return op;
}

Scene* SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error(Cat("__LoadSceneNow: Scene '", name, "' is not registered"));
        return nullptr;
    }
    // The old scenes go before the new one is built, which leaves no active scene, so Build makes
    // the new one active.
    if (mode == LoadSceneMode::Single) {
        while (!_scenes.empty()) DestroyScene(_scenes.front().get());
    }
    return Build(name);
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (!scene || scene->_unloading) return nullptr;
    // Works once: the name is cleared as it is used, and the scene is not marked as unloading, so
    // the next request can succeed.
    if (!_failUnload.empty() && _failUnload == name) {
        _failUnload.clear();
        return nullptr;
    }
    scene->_unloading = true;
    auto op = std::make_shared<AsyncOperation>();
    _pending.push_back({false, name, LoadSceneMode::Additive, op, Time::frameCount()});
    return op;
}

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) return nullptr;
    return _scenes[static_cast<size_t>(index)].get();
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& s : _scenes) {
        if (s->_name == name) return s.get();
    }
    return nullptr;
}

Scene* SceneManager::GetActiveScene() const {
    return _active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    // Only scenes in the loaded list are accepted, so null and the kept scene return false and
    // leave the active scene as it was.
    for (const auto& s : _scenes) {
        if (s.get() == scene) {
            _active = scene;
            return true;
        }
    }
    return false;
}

Scene* SceneManager::Build(const std::string& name) {
    auto owned = std::make_unique<Scene>();
    Scene* scene = owned.get();
    scene->_name = name;
    scene->_handle = _nextHandle++;
    // Listed before its builder runs, so the builder can already find the scene by name, though
    // isLoaded() is still false.
    _scenes.push_back(std::move(owned));
    if (!_active) _active = scene;
    Runtime& rt = Runtime::Get();
    // Saved because a builder may call LoadSceneNow, which builds another scene inside this one.
    Scene* previous = _building;
    _building = scene;
    rt.BeginDeferredActivation();
    // Indexing would insert an empty builder for an unknown name, and calling that throws; both
    // load methods check IsRegistered first.
    _builders[name](*scene);
    _building = previous;
    scene->_loaded = true;
    // Comes after _loaded is set and _building is restored, so Awake and OnEnable see a finished
    // scene.
    rt.EndDeferredActivation();
    return scene;
}

void SceneManager::DestroyScene(Scene* scene) {
    Runtime& rt = Runtime::Get();
    // Roots can destroy other roots in their hooks, so take them one at a time.
    while (!scene->_roots.empty()) {
        rt.DestroyNow(scene->_roots.back().get());
    }
    scene->_loaded = false;
    for (auto it = _scenes.begin(); it != _scenes.end(); ++it) {
        if (it->get() == scene) {
            _scenes.erase(it);
            break;
        }
    }
    // The oldest remaining scene takes over, or none if this was the last.
    if (_active == scene) _active = _scenes.empty() ? nullptr : _scenes.front().get();
    // What the scene left behind goes to disk now rather than after a pause for an earlier
    // failure; the frame does not wait for it.
    rt.store().Flush();
}

void SceneManager::ProcessPending() {
    const std::uint64_t frame = Time::frameCount();
    size_t i = 0;
    while (i < _pending.size()) {
        // A load asked for in frame 7 is stamped 7, is passed over while the count is 7 and runs
        // in frame 8.
        if (_pending[i].frame >= frame) {
            ++i;
            continue;
        }
        // Taken out of the queue before it runs, because builders, hooks and callbacks may queue
        // more and reallocate the vector. The index stays put, since the next entry has moved into
        // this place.
        Pending p = std::move(_pending[i]);
        _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(i));
        if (p.load) {
            if (p.mode == LoadSceneMode::Single) {
                while (!_scenes.empty()) DestroyScene(_scenes.front().get());
            }
            Build(p.name);
        } else if (Scene* s = GetSceneByName(p.name)) {
            DestroyScene(s);
        }
        // Finishes even when an unload found no scene by that name, for instance because a Single
        // load had removed it, so waiters are not left hanging.
        p.op->Finish();
    }
}

void SceneManager::DestroyAll() {
    // Dropped requests are not finished: their operations stay undone and their callbacks are not
    // called.
    _pending.clear();
    while (!_scenes.empty()) DestroyScene(_scenes.front().get());
    Runtime& rt = Runtime::Get();
    while (!_kept->_roots.empty()) rt.DestroyNow(_kept->_roots.back().get());
}

}  // namespace engine
