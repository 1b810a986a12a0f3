// Scene objects and the components attached to them.
//
// An object owns its children and its components. Destroying is deferred to the end of the
// frame; from then on every handle to the object, its transform or its components reads as none,
// and its tweens, delayed calls and routines are gone without calling back.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/handle.h"
#include "engine/transform.h"

namespace engine {

class Component;
class Scene;
class SceneObject;
class Routine;
class CloneMap;

using RoutineId = std::uint64_t;

// Kinds of component the walks over every object in each frame (drawing, the hit test) look
// for without a dynamic_cast: a class names its kind with `static constexpr unsigned kKind`,
// and its subclasses inherit it.
namespace kinds {
enum : unsigned {
    kGraphic = 1,
    kCanvasGroup = 2,
    kRectMask = 4,
    kImage = 8,
    kText = 16,
    kParticleBurst = 32,
};

template <class T>
constexpr unsigned Of() {
    if constexpr (requires { T::kKind; }) {
        return T::kKind;
    } else {
        return 0;
    }
}
}  // namespace kinds

class Component {
public:
    Component() = default;
    // A clone copies the settings a scene author sets, never the identity or life state.
    Component(const Component& o) : _enabled(o._enabled) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    SceneObject& gameObject() const { return *_object; }
    RectTransform& transform() const;
    LifeRef Life() const { return _life; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Whether the component is of that kind (kinds::kGraphic, ...).
    bool IsKind(unsigned kind) const { return (_kinds & kind) != 0; }

    template <class T>
    T* GetComponent() const;

    // Hooks. Only the ones a class overrides are called; Start runs once, before the first
    // Update, in the first frame the component is enabled on an active object.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    // After a clone, points references into the cloned subtree at their copies.
    virtual void RemapReferences(const CloneMap&) {}

    // Step routines owned by this component; they stop when it is destroyed or its object
    // is deactivated. The routine runs at once up to its first wait.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Calls fn after delay seconds (scaled time unless realTime), unless the component is
    // gone by then or CancelInvoke ran.
    void Invoke(std::function<void()> fn, float delay, bool realTime = false);
    template <class T>
    void Invoke(void (T::*method)(), float delay) {
        T* self = static_cast<T*>(this);
        Invoke([self, method] { (self->*method)(); }, delay);
    }
    void CancelInvoke();
    bool IsInvoking() const;

private:
    friend class SceneObject;
    friend class Runtime;

    SceneObject* _object = nullptr;
    LifeToken _life = MakeLifeToken();
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;
    bool _live = false;  // OnEnable has run and OnDisable has not
    bool _destroyQueued = false;
    unsigned _hooks = 0;
    unsigned _kinds = 0;
    int _updateSlot = -1, _fixedSlot = -1, _lateSlot = -1;
    std::unique_ptr<Component> (*_cloner)(const Component&) = nullptr;
};

namespace hooks {
enum : unsigned { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4, kStart = 8, kQuit = 16 };

template <class T>
constexpr unsigned Of() {
    unsigned h = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) h |= kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        h |= kFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        h |= kLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>) h |= kStart;
    if constexpr (!std::is_same_v<decltype(&T::OnApplicationQuit), void (Component::*)()>)
        h |= kQuit;
    return h;
}
}  // namespace hooks

class SceneObject {
public:
    // A new active object: under parent when given, else a root of the scene being built or
    // of the active scene.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    static SceneObject* CreateIn(std::string name, Scene& scene);
    // A deep copy of a subtree (objects, transforms, components). References between parts
    // of the subtree are pointed at the copies; active copies wake at once.
    static SceneObject* Clone(const SceneObject& source, SceneObject* parent,
                              bool worldPositionStays = false);
    // Deferred to the end of the frame.
    static void Destroy(SceneObject* object);
    static void Destroy(Component* component);
    static void DestroyImmediate(SceneObject* object);
    // The first active object of that name in any loaded scene.
    static SceneObject* FindByName(std::string_view name);
    // Moves a root object into the scene that survives scene changes.
    static void KeepAcrossScenes(SceneObject* object);

    ~SceneObject();
    // Scene objects alive now, in every scene (a count for leak tests).
    static int LiveCount();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    std::string tag;

    LifeRef Life() const { return _life; }
    RectTransform& transform() { return _transform; }
    const RectTransform& transform() const { return _transform; }
    Scene* scene() const;
    bool isDestroyPending() const { return _destroyQueued; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    SceneObject* parent() const { return _parent; }
    // Reparents; keeps the world placement when worldPositionStays. nullptr makes it a root
    // of its current scene.
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(_children.size()); }
    SceneObject* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the sibling range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const SceneObject* ancestor) const;
    // A descendant by name or by a path of names separated by '/', inactive ones included.
    SceneObject* Find(std::string_view path) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // Calls fn on each live component of type T in order, gathering nothing (for checks run
    // every frame); stops early when fn returns false.
    template <class T, class Fn>
    void EachComponent(Fn&& fn) const {
        for (const auto& c : _components) {
            if (c->_destroyQueued) continue;
            if (auto* t = dynamic_cast<T*>(c.get()); t && !fn(*t)) return;
        }
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    // Whether a component of one of these kinds may be here (one ever added, destroyed or not):
    // walks run every frame pass by objects that surely hold none.
    bool MayHold(unsigned kinds) const { return (_componentKinds & kinds) != 0; }

    // Depth-first walk in sibling order (the drawing order); stops descending where fn
    // returns false.
    void Walk(const std::function<bool(SceneObject&)>& fn);

private:
    friend class Scene;
    friend class SceneManager;
    friend class Runtime;
    friend class Component;

    explicit SceneObject(std::string name);
    Component* AttachComponent(std::unique_ptr<Component> c, unsigned hooks,
                               std::unique_ptr<Component> (*cloner)(const Component&));
    void RefreshActive(bool parentActive);
    std::unique_ptr<SceneObject> Detach();
    static SceneObject* CloneTree(const SceneObject& source, SceneObject* parent, CloneMap& map);

    LifeToken _life = MakeLifeToken();
    RectTransform _transform{this};
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyQueued = false;
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;  // set on roots
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    unsigned _componentKinds = 0;
};

// What a clone made of what: lets components point their references at the copies.
class CloneMap {
public:
    SceneObject* Map(const SceneObject* o) const;
    Component* Map(const Component* c) const;
    template <class T>
    void Remap(Handle<T>& h) const {
        T* p = h.get();
        if (!p) return;
        if constexpr (std::is_same_v<T, SceneObject>) {
            if (SceneObject* m = Map(p)) h = Handle<T>(m);
        } else if constexpr (std::is_same_v<T, RectTransform>) {
            if (SceneObject* m = Map(&p->gameObject())) h = Handle<T>(&m->transform());
        } else {
            if (Component* m = Map(static_cast<const Component*>(p))) {
                h = Handle<T>(static_cast<T*>(m));
            }
        }
    }
    template <class T>
    void Remap(std::vector<Handle<T>>& v) const {
        for (auto& h : v) Remap(h);
    }

private:
    friend class SceneObject;
    std::unordered_map<const SceneObject*, SceneObject*> _objects;
    std::unordered_map<const Component*, Component*> _components;
};

// ---- templates ----

template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->_kinds = kinds::Of<T>();
    std::unique_ptr<Component> (*cloner)(const Component&) = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) {
        cloner = [](const Component& src) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(src));
        };
    }
    return static_cast<T*>(AttachComponent(std::move(c), hooks::Of<T>(), cloner));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : _components) {
        if (c->_destroyQueued) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components) {
        if (c->_destroyQueued) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : _children) {
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    std::function<void(const SceneObject&)> visit = [&](const SceneObject& o) {
        if (!includeInactive && !o._activeInHierarchy) return;
        for (T* t : o.GetComponents<T>()) out.push_back(t);
        for (const auto& child : o._children) visit(*child);
    };
    visit(*this);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->_parent) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace engine
