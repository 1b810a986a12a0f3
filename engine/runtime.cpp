/*
 * Runs the component lifecycle and the frame loop, and keeps the pointer through which static
 * accessors find the current runtime. Going live puts a component's raw pointer into the start
 * queue and the per-hook lists; going dead blanks those entries, and RunList later closes the
 * gaps. Destruction is queued as handles and carried out near the end of a frame, so hooks can ask
 * for it while a list is being walked. AdvanceBy and RunUntil drive FrameMicros by hand, with
 * NextStep choosing each length from what NextEventIn reports.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/physics2d.h"
#include "engine/random.h"

namespace engine {
namespace {
// Top of a chain linked through _previous: a runtime made while another exists hides it until the
// newer one is destroyed.
Runtime* gCurrent = nullptr;
}  // namespace

Runtime::Runtime(RuntimeOptions options) : _store(std::move(options.store)) {
    _previous = gCurrent;
    // The members are already built here, so a member constructor that called Get() would reach
    // the previous runtime or assert.
    gCurrent = this;
    if (!_store) _store = Store::OpenMemory();
    _screen.width = options.screenWidth;
    _screen.height = options.screenHeight;
    Random::Seed(options.seed);
    Input::Reset();
    Physics2D::Reset();
}

Runtime::~Runtime() {
    // Scenes going away at the end raise no trigger exits and no pointer events.
    Input::Reset();
    Physics2D::Reset();
    // Cleared here and again after DestroyAll, because OnDisable and OnDestroy hooks can start
    // routines while the scenes go.
    _routines.Clear();
    _scenes.DestroyAll();
    _tweens.KillAll();
    _routines.Clear();
    // Restored last, because DestroyAll reaches this runtime through Get(). Nested runtimes have
    // to end in reverse order of creation, or this would bring back a pointer to one already gone.
    gCurrent = _previous;
}

Runtime& Runtime::Get() {
    assert(gCurrent && "no engine runtime is running");
    return *gCurrent;
}

Runtime* Runtime::TryGet() {
    return gCurrent;
}

void Runtime::SetStore(std::unique_ptr<Store> store) {
    if (store) _store = std::move(store);
}

// ---- component lifecycle ----

void Runtime::Activate(Component* c) {
    if (!c || c->_destroyQueued || !c->_object->_activeInHierarchy) return;
    RunningCodeScope running(c);
    if (!c->_awoken) {
        c->_awoken = true;
        // Awake may destroy its own component or switch its object off, so the handle is checked
        // before c is touched again. _awoken stays set, so a later activation goes straight to
        // OnEnable.
        Handle<Component> h(c);
        c->Awake();
        if (!h || !c->_object->_activeInHierarchy) return;
    }
    if (c->_enabled && !c->_live) {
        // Set before OnEnable, so a nested Activate from inside the hook does not call it a second
        // time.
        c->_live = true;
        c->OnEnable();
        OnComponentLive(c);
    }
}

void Runtime::Deactivate(Component* c) {
    if (!c || !c->_live) return;
    // Cleared before OnDisable, so a nested Deactivate returns at once.
    c->_live = false;
    {
        RunningCodeScope running(c);
        c->OnDisable();
    }
    OnComponentDead(c);
}

void Runtime::OnComponentLive(Component* c) {
    // _started outlives disabling, so a component that is enabled again goes back into the update
    // lists but does not get a second Start.
    if (!c->_started && !c->_startQueued) {
        c->_startQueued = true;
        _pendingStart.push_back(c);
    }
    auto enlist = [c](std::vector<Component*>& list, int& slot) {
        // The slot is the component's index in that list, and -1 means it is not in it; this makes
        // enlisting twice harmless and removal possible without a search.
        if (slot >= 0) return;
        slot = static_cast<int>(list.size());
        list.push_back(c);
    };
    if (c->_hooks & hooks::kUpdate) enlist(_updates, c->_updateSlot);
    if (c->_hooks & hooks::kFixedUpdate) enlist(_fixedUpdates, c->_fixedSlot);
    if (c->_hooks & hooks::kLateUpdate) enlist(_lateUpdates, c->_lateSlot);
    if ((c->_hooks & hooks::kQuit) &&
        std::find(_quitters.begin(), _quitters.end(), c) == _quitters.end()) {
        _quitters.push_back(c);
    }
}

void Runtime::OnComponentDead(Component* c) {
    auto delist = [](std::vector<Component*>& list, int& slot) {
        if (slot < 0) return;
        // The entry is blanked, not erased, because RunList may be walking this list and the other
        // components' slots must stay true. If B leaves [A, B, C], the list is [A, null, C] and C
        // keeps slot 2 until RunList compacts it to [A, C] and gives C slot 1.
        list[static_cast<size_t>(slot)] = nullptr;
        slot = -1;
    };
    delist(_updates, c->_updateSlot);
    delist(_fixedUpdates, c->_fixedSlot);
    delist(_lateUpdates, c->_lateSlot);
    std::replace(_quitters.begin(), _quitters.end(), c, static_cast<Component*>(nullptr));
    std::replace(_pendingStart.begin(), _pendingStart.end(), c, static_cast<Component*>(nullptr));
    // Lets a component that was disabled before its Start be queued again when it is next enabled.
    c->_startQueued = false;
}

void Runtime::EndDeferredActivation() {
    // Builds can nest, so only the outermost end wakes the deferred components; an inner one just
    // lowers the count.
    if (--_deferActivation > 0) return;
    // Everything a scene builder made wakes together, once the whole scene exists.
    auto deferred = std::move(_deferred);
    _deferred.clear();
    for (auto& h : deferred) {
        Component* c = h.get();
        if (c && c->_object->_activeInHierarchy) Activate(c);
    }
}

void Runtime::RunStarts() {
    // The queue is moved out first, so a component that goes live during a Start lands in the
    // fresh queue and gets its own Start on the next call, one frame later.
    auto pending = std::move(_pendingStart);
    _pendingStart.clear();
    for (Component* c : pending) {
        if (!c) continue;
        c->_startQueued = false;
        if (!c->_live || c->_started) continue;
        // Set even when there is no Start hook, because RunList skips components that have not
        // started.
        c->_started = true;
        if (c->_hooks & hooks::kStart) {
            RunningCodeScope running(c);
            c->Start();
        }
    }
}

void Runtime::RunList(std::vector<Component*>& list, unsigned hook) {
    // The count is taken once, so components enlisted during the pass wait for the next one.
    // Indexing is needed because such a push_back may reallocate the list.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->_started || !c->_live) continue;
        RunningCodeScope running(c);
        switch (hook) {
            case hooks::kUpdate:
                c->Update();
                break;
            case hooks::kFixedUpdate:
                c->FixedUpdate();
                break;
            case hooks::kLateUpdate:
                c->LateUpdate();
                break;
            default:
                break;
        }
    }
    // Close the gaps left by components that went away.
    size_t w = 0;
    // Runs over the full current size, not n, so that entries appended during the pass are kept
    // and renumbered too.
    for (size_t r = 0; r < list.size(); ++r) {
        Component* c = list[r];
        if (!c) continue;
        int& slot = hook == hooks::kUpdate        ? c->_updateSlot
                    : hook == hooks::kFixedUpdate ? c->_fixedSlot
                                                  : c->_lateSlot;
        slot = static_cast<int>(w);
        list[w++] = c;
    }
    list.resize(w);
}

// ---- destroying ----

void Runtime::QueueDestroy(SceneObject* o) {
    // Held as a handle, so an object queued twice, or already gone with its parent, is skipped by
    // RunDestroys.
    _destroyObjects.emplace_back(o);
}
void Runtime::QueueDestroy(Component* c) {
    _destroyComponents.emplace_back(c);
}

void Runtime::DestroyComponentNow(Component* c) {
    SceneObject* o = c->_object;
    // Set first, because Activate refuses a component with this flag and so a hook cannot bring it
    // back to life.
    c->_destroyQueued = true;
    Deactivate(c);
    if (c->_awoken) {
        RunningCodeScope running(c);
        c->OnDestroy();
    }
    _routines.StopOwnedBy(c);
    // Deactivate returns early for a component that was not live, so this call makes sure that no
    // list keeps its raw pointer.
    OnComponentDead(c);
    // Expires the life references before the erase below frees the component; c must not be used
    // after that.
    c->_life.reset();
    auto& comps = o->_components;
    for (auto it = comps.begin(); it != comps.end(); ++it) {
        if (it->get() == c) {
            comps.erase(it);
            break;
        }
    }
}

void Runtime::DestroyNow(SceneObject* o) {
    if (!o || !o->_life) return;
    o->_destroyQueued = true;
    Handle<SceneObject> h(o);
    // Disable then destroy every component of the subtree, parents before children.
    std::vector<SceneObject*> tree;
    // The subtree is flattened first so each stage can finish for all of it before the next
    // begins: every OnDisable, then every OnDestroy, then the life tokens.
    o->Walk([&tree](SceneObject& x) {
        tree.push_back(&x);
        return true;
    });
    for (SceneObject* x : tree) {
        x->_destroyQueued = true;
        for (auto& c : x->_components) Deactivate(c.get());
        x->_activeInHierarchy = false;
    }
    for (SceneObject* x : tree) {
        // Walks by index because OnDestroy may add a component, which can reallocate the vector.
        for (size_t i = 0; i < x->_components.size(); ++i) {
            Component* c = x->_components[i].get();
            c->_destroyQueued = true;
            if (c->_awoken && c->_life) {
                RunningCodeScope running(c);
                c->OnDestroy();
            }
            _routines.StopOwnedBy(c);
            OnComponentDead(c);
        }
    }
    for (SceneObject* x : tree) {
        // Reset only after the whole subtree has had its OnDestroy, so those hooks can still
        // follow life references to one another's objects.
        for (auto& c : x->_components) c->_life.reset();
        x->_life.reset();
    }
    // Detach hands ownership to this function. DestroyScene depends on the object leaving its
    // scene's roots here, as its loop runs until that list is empty.
    std::unique_ptr<SceneObject> owned = o->Detach();
    owned.reset();
}

void Runtime::RunDestroys() {
    // OnDestroy hooks may queue more, so both queues are moved out and run again until neither
    // gets new entries.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        auto comps = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& h : comps) {
            if (Component* c = h.get()) DestroyComponentNow(c);
        }
        auto objs = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (auto& h : objs) {
            if (SceneObject* o = h.get()) DestroyNow(o);
        }
    }
}

// ---- the frame ----

void Runtime::Frame(double seconds) {
    FrameMicros(ToMicros(seconds));
}

void Runtime::FrameMicros(Micros dt) {
    if (dt < 0) dt = 0;
    if (!realTime) {
        for (const FrameGate& g : _frameGates) {
            if (!g.owner.expired() && g.wait) g.wait();
        }
    }
    // The first frame has zero length whatever was passed: Frame(0.5) on a new runtime leaves time
    // at 0, and only the second call moves the clock.
    if (_firstFrame) {
        _firstFrame = false;
        dt = 0;
    }
    ++_time.frameCount;
    const std::uint64_t frame = _time.frameCount;
    // Game time is rounded to whole microseconds: 16667 at scale 0.5 gives 8333.5, which becomes
    // 8334. Scale 1 skips the trip through floating point.
    const Micros scaled =
        _time.timeScale == 1.0
            ? dt
            : static_cast<Micros>(std::llround(static_cast<double>(dt) * _time.timeScale));
    _time.unscaledDeltaTime = dt;
    _time.unscaledTime += dt;
    _time.deltaTime = scaled;
    _time.time += scaled;

    if (_inputHook) _inputHook();
    Input::ProcessFrame();
    // Runs before RunStarts, so components of a scene built here get their Start in this same
    // frame.
    _scenes.ProcessPending();
    for (auto& hook : _earlyHooks) hook();
    RunStarts();

    // Fixed steps catch up with game time, but never more than a third of a second of them.
    _fixedAccumulator = std::min<Micros>(_fixedAccumulator + scaled, 333'333);
    const Micros keepTime = _time.time;
    const Micros keepDelta = _time.deltaTime;
    // With a step of 20000 microseconds the cap allows at most 16 steps: a one-second frame leaves
    // 333333 in the accumulator, runs 16 and carries 13333 over. The rest of the second is dropped
    // for fixed steps.
    while (_fixedAccumulator >= _time.fixedDeltaTime) {
        _fixedAccumulator -= _time.fixedDeltaTime;
        _time.fixedTime += _time.fixedDeltaTime;
        _time.inFixedStep = true;
        // FixedUpdate reads the fixed step as its deltaTime; the frame's own value is put back
        // before Update.
        _time.deltaTime = _time.fixedDeltaTime;
        RunList(_fixedUpdates, hooks::kFixedUpdate);
        _time.inFixedStep = false;
    }
    _time.time = keepTime;
    _time.deltaTime = keepDelta;

    RunList(_updates, hooks::kUpdate);
    _tweens.Update(scaled, dt, frame);
    _routines.ResumeFrameWaits(frame);
    RunList(_lateUpdates, hooks::kLateUpdate);
    for (auto& hook : _lateHooks) hook();
    Physics2D::CheckTriggers();
    _routines.ResumeEndOfFrame(frame);
    // Comes before the draw hook, so what was queued during this frame is gone when it is drawn.
    RunDestroys();
    if (_drawHook) _drawHook();
    std::erase_if(_dueProbes, [](const DueProbe& p) { return p.owner.expired(); });
    std::erase_if(_frameGates, [](const FrameGate& g) { return g.owner.expired(); });
}

Micros Runtime::NextEventIn(bool* wantsFrames) const {
    const TweenNextEvent t = _tweens.NextEvent(_time.timeScale);
    bool frames = t.animating || _routines.WantsFrames() || _scenes.HasPending() ||
                  !_pendingStart.empty() || !_destroyObjects.empty();
    // Written before the probes are asked, so the caller gets it even when a probe returns early
    // with 0.
    if (wantsFrames) *wantsFrames = frames;
    for (const DueProbe& p : _dueProbes) {
        if (!p.owner.expired() && p.due && p.due()) return 0;
    }
    return t.dueIn;
}

bool Runtime::OnlyCalmMotion() const {
    const TweenNextEvent t = _tweens.NextEvent(_time.timeScale);
    // Negates the conditions that NextEventIn uses for wanting frames, so a new reason added there
    // belongs here too.
    return t.animating && !t.brisk && !_routines.WantsFrames() && !_scenes.HasPending() &&
           _pendingStart.empty() && _destroyObjects.empty();
}

void Runtime::AddDueProbe(LifeRef owner, std::function<bool()> due) {
    if (due) _dueProbes.push_back({std::move(owner), std::move(due)});
}

void Runtime::AddFrameGate(LifeRef owner, std::function<void()> wait) {
    if (wait) _frameGates.push_back({std::move(owner), std::move(wait)});
}

// Takes the smallest of the time left, maxStep if something wants frames, and the next due time.
// With 1000000 left, maxStep 16667 and a timer due in 250000, the step is 250000 when nothing
// animates and 16667 when something does.
Micros Runtime::NextStep(Micros end, Micros maxStep, int& zeroFrames) const {
    bool wants = false;
    const Micros due = NextEventIn(&wants);
    Micros step = end - _time.unscaledTime;
    if (wants) step = std::min(step, maxStep);
    if (due >= 0) step = std::min(step, due);
    if (step <= 0) {
        // Something is due now; a few zero-length frames let chains of instant tweens run.
        if (++zeroFrames > 64) step = std::min(maxStep, end - _time.unscaledTime);
    } else {
        // Only a positive step resets the count. Once it has passed 64, each further zero step is
        // replaced by a forced one until something is no longer due at once.
        zeroFrames = 0;
    }
    return std::max<Micros>(step, 0);
}

int Runtime::AdvanceBy(double seconds, double maxFrame) {
    const Micros end = _time.unscaledTime + ToMicros(seconds);
    // At least one microsecond, since a maxFrame of 0 would otherwise give zero-length steps for
    // ever while something animates.
    const Micros maxStep = std::max<Micros>(1, ToMicros(maxFrame));
    int frames = 0;
    int zeroFrames = 0;
    // Spends the zero-length first frame before any step is measured. AdvanceBy(0) therefore
    // returns 1 on a new runtime and 0 afterwards.
    if (_firstFrame) {
        FrameMicros(0);
        ++frames;
    }
    while (_time.unscaledTime < end && !_quitRequested) {
        FrameMicros(NextStep(end, maxStep, zeroFrames));
        ++frames;
    }
    return frames;
}

bool Runtime::RunUntil(const std::function<bool()>& done, double limitSeconds, double maxFrame) {
    const Micros end = _time.unscaledTime + ToMicros(limitSeconds);
    const Micros maxStep = std::max<Micros>(1, ToMicros(maxFrame));
    if (_firstFrame) FrameMicros(0);
    if (done()) return true;
    int zeroFrames = 0;
    while (_time.unscaledTime < end && !_quitRequested) {
        FrameMicros(NextStep(end, maxStep, zeroFrames));
        if (done()) return true;
    }
    // Reached on timeout or quit, where done() may be asked twice in a row, so it should tolerate
    // repeated calls.
    return done();
}

void Runtime::NotifyQuit() {
    if (_quitNotified) return;
    _quitNotified = true;
    auto list = _quitters;
    // Handles, because one component's quit handler may destroy another that is still to be told.
    std::vector<Handle<Component>> handles(list.begin(), list.end());
    for (auto& h : handles) {
        if (Component* c = h.get()) {
            RunningCodeScope running(c);
            c->OnApplicationQuit();
        }
    }
}

// ---- running code ----

LifeRef Runtime::RunningScene() const {
    if (Scene* s = _scenes.buildingScene()) return s->Life();
    // The component is a raw pointer and its hook may have destroyed it, so its life is checked
    // before it is followed.
    if (_running.component && !_running.componentLife.expired()) {
        if (Scene* s = _running.component->gameObject().scene()) return s->Life();
    }
    if (_running.hasScene) return _running.scene;
    if (Scene* s = _scenes.GetActiveScene()) return s->Life();
    return _scenes.keptScene().Life();
}

RunningCodeScope::RunningCodeScope(const Component* component) {
    Runtime* rt = Runtime::TryGet();
    if (!rt || !component) return;
    _set = true;
    // Scopes nest like a stack: each saves the outer entry and its destructor puts it back. With
    // no runtime or a null component nothing is changed, and _set stays false.
    _saved = std::move(rt->_running);
    rt->_running = {component, component->Life(), {}, false};
}

RunningCodeScope::RunningCodeScope(LifeRef scene) {
    Runtime* rt = Runtime::TryGet();
    if (!rt) return;
    _set = true;
    _saved = std::move(rt->_running);
    // hasScene stays true even if that scene has died, so RunningScene returns its expired life
    // instead of falling through to the active scene.
    rt->_running = {nullptr, {}, std::move(scene), true};
}

RunningCodeScope::~RunningCodeScope() {
    if (!_set) return;
    if (Runtime* rt = Runtime::TryGet()) rt->_running = std::move(_saved);
}

// ---- static accessors ----

float Time::time() {
    // A float gets coarse as time grows: after three hours its steps are about a millisecond.
    // State() gives the exact microseconds.
    return static_cast<float>(ToSeconds(Runtime::Get().time().time));
}
float Time::deltaTime() {
    return static_cast<float>(ToSeconds(Runtime::Get().time().deltaTime));
}
float Time::unscaledTime() {
    return static_cast<float>(ToSeconds(Runtime::Get().time().unscaledTime));
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(ToSeconds(Runtime::Get().time().unscaledDeltaTime));
}
float Time::fixedDeltaTime() {
    return static_cast<float>(ToSeconds(Runtime::Get().time().fixedDeltaTime));
}
float Time::timeScale() {
    return static_cast<float>(Runtime::Get().time().timeScale);
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, so game time does not run backwards. At 0 fixed steps stop
    // accumulating as well, while unscaled time goes on.
    Runtime::Get().time().timeScale = scale < 0 ? 0 : scale;
}
std::uint64_t Time::frameCount() {
    Runtime* rt = Runtime::TryGet();
    // Gives 0 without a runtime, where the other accessors assert.
    return rt ? rt->time().frameCount : 0;
}
const TimeState& Time::State() {
    return Runtime::Get().time();
}

}  // namespace engine
