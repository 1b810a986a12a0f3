/*
 * Keeps the tree of scene objects, their components and the active state that decides when
 * component hooks run. A parent's child list, or a scene's root list for objects without a parent,
 * owns each linked object, and moves between lists go through Detach. Changes to an active flag or
 * a parent end in RefreshActive, which carries the new state down the tree and hands components to
 * the Runtime to wake or put to sleep. Cloning builds and links the whole copy first, then remaps
 * references, and only then lets hooks run. Destroy only marks its target and queues it with the
 * Runtime.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/routine.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/tween.h"

namespace engine {

// ---- Component ----

Component::~Component() = default;

RectTransform& Component::transform() const {
    return _object->transform();
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _object && _object->activeInHierarchy() && !_destroyQueued;
}

// On an inactive object, or before the component has awoken, only the flag is stored and no hook
// runs. After that _live, not _enabled, decides whether a hook is due, so OnEnable is not repeated
// here for a component that is already live.
void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_object || !_object->_activeInHierarchy || !_awoken) return;
    Runtime& rt = Runtime::Get();
    RunningCodeScope running(this);
    if (enabled && !_live) {
        _live = true;
        OnEnable();
        rt.OnComponentLive(this);
    } else if (!enabled && _live) {
        _live = false;
        OnDisable();
        rt.OnComponentDead(this);
    }
}

// Returns 0 when the routine is refused. Only the object's active state and a pending destroy
// matter: a disabled component on an active object can still start routines.
RoutineId Component::StartRoutine(Routine routine) {
    if (!_object || !_object->activeInHierarchy() || _destroyQueued) {
        Log::Error(Cat("__StartRoutine: ", _object ? _object->name : std::string("?"),
                       " is inactive; the routine does not run"));
        return 0;
    }
    return Runtime::Get().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) {
    Runtime::Get().routines().Stop(id);
}

void Component::StopAllRoutines() {
    Runtime::Get().routines().StopOwnedBy(this);
}

// The delayed call is a tween with nothing to animate: its delay is the wait and its completion
// runs fn. The link and target tie it to this component.
void Component::Invoke(std::function<void()> fn, float delay, bool realTime) {
    auto t = std::make_shared<Tweener>(0.0f, nullptr, nullptr);
    t->SetDelay(delay)->SetRealTime(realTime)->SetLink(*this)->SetTarget(this)->OnComplete(
        std::move(fn));
    t->_isInvoke = true;
    Runtime::Get().tweens().Add(t);
}

void Component::CancelInvoke() {
    Runtime::Get().tweens().KillInvokes(this);
}

bool Component::IsInvoking() const {
    return Runtime::Get().tweens().HasInvokes(this);
}

// ---- SceneObject ----

namespace {
// Objects alive in this process, for tests that check a long run leaves nothing behind.
int gLiveObjects = 0;
}  // namespace

SceneObject::SceneObject(std::string n) : name(std::move(n)) {
    ++gLiveObjects;
}

int SceneObject::LiveCount() {
    return gLiveObjects;
}

SceneObject::~SceneObject() {
    --gLiveObjects;
}

namespace {
// The scene under construction comes before the active one, so objects created while a scene is
// being built land in that scene. The kept scene is the last resort, so there is a result even
// with no scene loaded.
Scene& RootSceneForNewObjects() {
    SceneManager& sm = Runtime::Get().scenes();
    if (Scene* s = sm.buildingScene()) return *s;
    if (Scene* s = sm.GetActiveScene()) return *s;
    return sm.keptScene();
}
}  // namespace

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    if (parent) {
        auto obj = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
        SceneObject* raw = obj.get();
        raw->_parent = parent;
        parent->_children.push_back(std::move(obj));
        // The flag can be copied without running hooks because the new object has no components
        // yet.
        raw->_activeInHierarchy = parent->_activeInHierarchy;
        return raw;
    }
    return CreateIn(std::move(name), RootSceneForNewObjects());
}

SceneObject* SceneObject::CreateIn(std::string name, Scene& scene) {
    auto obj = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
    SceneObject* raw = obj.get();
    raw->_scene = &scene;
    raw->_activeInHierarchy = true;
    scene._roots.push_back(std::move(obj));
    return raw;
}

// Only roots store their scene, so a child has to climb to its root. The result is null while that
// root is detached.
Scene* SceneObject::scene() const {
    const SceneObject* o = this;
    while (o->_parent) o = o->_parent;
    return o->_scene;
}

Component* SceneObject::AttachComponent(std::unique_ptr<Component> c, unsigned hooks,
                                        std::unique_ptr<Component> (*cloner)(const Component&)) {
    Component* raw = c.get();
    raw->_object = this;
    raw->_hooks = hooks;
    raw->_cloner = cloner;
    _componentKinds |= raw->_kinds;
    _components.push_back(std::move(c));
    Runtime& rt = Runtime::Get();
    // While activation is deferred the component is queued whatever its object's active state.
    // Otherwise, on an active object, it is activated before AddComponent returns, so settings
    // made through the returned pointer come after that.
    if (rt._deferActivation > 0) {
        rt._deferred.push_back(raw);
    } else if (_activeInHierarchy) {
        rt.Activate(raw);
    }
    return raw;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActive(_parent ? _parent->_activeInHierarchy : true);
}

// Stops where the effective state does not change, which leaves out whole subtrees: a child that
// is switched off itself stays inactive when its parent wakes, and so does everything below it. An
// object's own components are handled before its children.
void SceneObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && _activeSelf;
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    Runtime& rt = Runtime::Get();
    // During deferred activation only the flags change; no hooks run and no routines are stopped
    // here.
    if (rt._deferActivation == 0) {
        // Hooks can add or remove components; index, and re-check the size each step.
        for (size_t i = 0; i < _components.size(); ++i) {
            Component* c = _components[i].get();
            if (now) {
                rt.Activate(c);
            } else {
                rt.Deactivate(c);
                rt.routines().StopOwnedBy(c);
            }
            // The nested call has already carried the newer state through the components and
            // children, so going on would apply the outdated one.
            if (_activeInHierarchy != now) return;  // a hook flipped it again
        }
    }
    for (size_t i = 0; i < _children.size(); ++i) {
        _children[i]->RefreshActive(now);
    }
}

SceneObject* SceneObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<size_t>(index)].get();
}

// Searches the owning list, so the cost grows with the number of siblings. A detached object also
// gives 0.
int SceneObject::GetSiblingIndex() const {
    if (_parent) {
        for (size_t i = 0; i < _parent->_children.size(); ++i) {
            if (_parent->_children[i].get() == this) return static_cast<int>(i);
        }
    } else if (_scene) {
        for (size_t i = 0; i < _scene->_roots.size(); ++i) {
            if (_scene->_roots[i].get() == this) return static_cast<int>(i);
        }
    }
    return 0;
}

// The index is the final position, counted after the object has been taken out. Moving B to 3 in A
// B C D leaves A C D after the erase, and the insert at 3 gives A C D B.
void SceneObject::SetSiblingIndex(int index) {
    std::vector<std::unique_ptr<SceneObject>>* list =
        _parent ? &_parent->_children : (_scene ? &_scene->_roots : nullptr);
    if (!list || list->empty()) return;
    const int from = GetSiblingIndex();
    const int last = static_cast<int>(list->size()) - 1;
    const int to = std::clamp(index, 0, last);
    if (from == to) return;
    // Ownership is taken out first, so the erase removes an empty slot and does not delete the
    // object.
    auto moving = std::move((*list)[static_cast<size_t>(from)]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(moving));
}

void SceneObject::SetAsLastSibling() {
    // Clamping turns any index beyond the end into the last position.
    SetSiblingIndex(1 << 30);
}

// An object counts as a child of itself, which is how SetParent also refuses to put an object
// under itself.
bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = this; o; o = o->_parent) {
        if (o == ancestor) return true;
    }
    return false;
}

// Each name is matched against direct children only, and the first match is final. If two children
// are called A and only the second holds B, "A/B" finds nothing. An empty path gives null.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : cur->_children) {
            if (child->name == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return cur == this ? nullptr : const_cast<SceneObject*>(cur);
}

// Hands ownership to the caller: dropping the result deletes the object and its subtree. Active
// flags are left alone, so a caller that links it elsewhere must refresh them if the new parent's
// state differs.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    std::vector<std::unique_ptr<SceneObject>>* list =
        _parent ? &_parent->_children : (_scene ? &_scene->_roots : nullptr);
    std::unique_ptr<SceneObject> self;
    if (list) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (it->get() == this) {
                self = std::move(*it);
                list->erase(it);
                break;
            }
        }
    }
    _parent = nullptr;
    _scene = nullptr;
    return self;
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == _parent && (newParent || _scene)) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error(Cat("__SetParent: ", name, " cannot become a child of its own descendant"));
        return;
    }
    // The world placement and the scene depend on the parent chain, so they are read before Detach
    // clears it.
    const Vec3 worldPos = _transform.position();
    const Vec3 worldEuler = _transform.eulerAngles();
    const Vec3 worldScale = _transform.lossyScale();
    Scene* oldScene = scene();
    std::unique_ptr<SceneObject> self = Detach();
    if (!self) return;
    if (newParent) {
        _parent = newParent;
        newParent->_children.push_back(std::move(self));
    } else {
        Scene* target = oldScene ? oldScene : &RootSceneForNewObjects();
        _scene = target;
        target->_roots.push_back(std::move(self));
    }
    if (worldPositionStays) {
        const Vec3 parentScale = newParent ? newParent->_transform.lossyScale() : Vec3::One();
        // A parent scale of zero cannot be divided out, so that axis takes the world scale as it
        // is. Otherwise a world scale of 2 under a parent scale of 4 becomes a local 0.5.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        _transform.localScale = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                                 div(worldScale.z, parentScale.z)};
        _transform.SetEulerAngles(worldEuler);
        _transform.SetPosition(worldPos);
    }
    // Comes last because it can run hooks, which then see the new parent and placement.
    RefreshActive(newParent ? newParent->_activeInHierarchy : true);
}

// Returning false skips only the children of that object; its siblings are still visited. Indexing
// keeps the loop valid when fn appends children.
void SceneObject::Walk(const std::function<bool(SceneObject&)>& fn) {
    if (!fn(*this)) return;
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->Walk(fn);
}

// Builds the copy without running hooks and records each source and copy pair in the map.
// Effective active flags stay false until Clone settles them. With no parent, the returned pointer
// owns the tree and the caller must take it over.
SceneObject* SceneObject::CloneTree(const SceneObject& src, SceneObject* parent, CloneMap& map) {
    auto obj = std::unique_ptr<SceneObject>(new SceneObject(src.name));
    SceneObject* raw = obj.get();
    raw->tag = src.tag;
    raw->_activeSelf = src._activeSelf;
    raw->_transform.CopyFrom(src._transform);
    map._objects[&src] = raw;
    if (parent) {
        raw->_parent = parent;
        parent->_children.push_back(std::move(obj));
    } else {
        // Held by the caller's root slot below.
        raw->_parent = nullptr;
        obj.release();
    }
    for (const auto& c : src._components) {
        if (c->_destroyQueued) continue;
        if (!c->_cloner) {
            Log::Error(Cat("__Clone: a component of ", src.name, " cannot be copied; skipped"));
            continue;
        }
        std::unique_ptr<Component> copy = c->_cloner(*c);
        // Component's copy constructor carries over only the enabled flag, so the links and type
        // data are set by hand. Without _cloner, for example, a clone of this clone would lose the
        // component.
        copy->_object = raw;
        copy->_hooks = c->_hooks;
        copy->_kinds = c->_kinds;
        copy->_cloner = c->_cloner;
        map._components[c.get()] = copy.get();
        raw->_componentKinds |= copy->_kinds;
        raw->_components.push_back(std::move(copy));
    }
    for (const auto& child : src._children) {
        if (child->_destroyQueued) continue;
        CloneTree(*child, raw, map);
    }
    return raw;
}

SceneObject* SceneObject::Clone(const SceneObject& source, SceneObject* parent,
                                bool worldPositionStays) {
    CloneMap map;
    Runtime& rt = Runtime::Get();
    // The tree is finished before it is linked to parent. If parent were the source itself,
    // linking first would change the child list while it is being copied.
    SceneObject* raw = CloneTree(source, nullptr, map);
    std::unique_ptr<SceneObject> owned(raw);
    const Vec3 worldPos = source._transform.position();
    if (parent) {
        raw->_parent = parent;
        parent->_children.push_back(std::move(owned));
    } else {
        Scene& target = source.scene() ? *source.scene() : RootSceneForNewObjects();
        raw->_scene = &target;
        target._roots.push_back(std::move(owned));
    }
    if (worldPositionStays) raw->_transform.SetPosition(worldPos);
    // Active flags first, without hooks; then references; then wake in tree order.
    std::vector<Component*> created;
    std::function<void(SceneObject*, bool)> settle = [&](SceneObject* o, bool parentActive) {
        o->_activeInHierarchy = parentActive && o->_activeSelf;
        for (auto& c : o->_components) created.push_back(c.get());
        for (auto& ch : o->_children) settle(ch.get(), o->_activeInHierarchy);
    };
    settle(raw, parent ? parent->_activeInHierarchy : true);
    // Every reference is remapped before any hook runs, so a waking component does not act on the
    // source's parts by mistake.
    for (Component* c : created) c->RemapReferences(map);
    if (rt._deferActivation > 0) {
        for (Component* c : created) rt._deferred.push_back(c);
    } else {
        // A hook may destroy components that are still waiting their turn. Handles then read as
        // none, where raw pointers would dangle; the active check likewise catches objects
        // switched off by an earlier hook.
        std::vector<Handle<Component>> handles(created.begin(), created.end());
        for (auto& h : handles) {
            Component* c = h.get();
            if (c && c->_object->_activeInHierarchy) rt.Activate(c);
        }
    }
    return raw;
}

// The mark hides the object from FindByName at once and makes repeated calls harmless. It stays in
// its parent's list until the queue is processed, so childCount, GetChild and Find still see it.
void SceneObject::Destroy(SceneObject* object) {
    if (!object || object->_destroyQueued) return;
    object->_destroyQueued = true;
    Runtime::Get().QueueDestroy(object);
}

void SceneObject::Destroy(Component* component) {
    if (!component || component->_destroyQueued) return;
    component->_destroyQueued = true;
    Runtime::Get().QueueDestroy(component);
}

void SceneObject::DestroyImmediate(SceneObject* object) {
    if (!object) return;
    Runtime::Get().DestroyNow(object);
}

SceneObject* SceneObject::FindByName(std::string_view n) {
    SceneManager& sm = Runtime::Get().scenes();
    SceneObject* found = nullptr;
    auto search = [&](Scene& s) {
        for (SceneObject* root : s.GetRootObjects()) {
            if (found) return;
            root->Walk([&](SceneObject& o) {
                // Returning false ends only this branch of the walk, so found is tested again to
                // keep a later sibling from replacing the first match. Below an inactive object
                // nothing is active, so its subtree can be skipped.
                if (found || !o._activeInHierarchy || o._destroyQueued) return false;
                if (o.name == n) {
                    found = &o;
                    return false;
                }
                return true;
            });
        }
    };
    for (int i = 0; i < sm.sceneCount() && !found; ++i) search(*sm.GetSceneAt(i));
    if (!found) search(sm.keptScene());
    return found;
}

// Given a child, moves the whole tree it belongs to, because only roots sit in a scene's list.
// Active state is unchanged and no hooks run.
void SceneObject::KeepAcrossScenes(SceneObject* object) {
    if (!object) return;
    SceneObject* root = object;
    while (root->_parent) root = root->_parent;
    Scene& kept = Runtime::Get().scenes().keptScene();
    if (root->_scene == &kept) return;
    std::unique_ptr<SceneObject> self = root->Detach();
    if (!self) return;
    // Detach cleared the scene; it must name the list that owns the root, since scene() and later
    // detaching rely on it.
    root->_scene = &kept;
    kept._roots.push_back(std::move(self));
}

// ---- CloneMap ----

SceneObject* CloneMap::Map(const SceneObject* o) const {
    // Null means the object was not part of the copy. Remap then leaves the handle alone, so a
    // reference to something outside the cloned subtree still points at the original target.
    auto it = _objects.find(o);
    return it == _objects.end() ? nullptr : it->second;
}

Component* CloneMap::Map(const Component* c) const {
    auto it = _components.find(c);
    return it == _components.end() ? nullptr : it->second;
}

}  // namespace engine
