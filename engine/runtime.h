// The runtime: one frame loop over the scene graph, with the time, tweens, routines, scenes,
// screen and settings store it drives. One runtime is current at a time; the static accessors
// of the engine (Time, Screen, Prefs, tweens) reach it.
//
// A frame: time advances; input (the input hook, then the queued pointer and key events are
// routed); scene loads and unloads started before this frame finish; Start of new components;
// fixed steps of 0.02 s; Update; tweens, delayed calls and timed routine waits; routines waiting
// for a frame, a condition or an operation; LateUpdate; late hooks; trigger overlaps; routines
// waiting for the end of the frame; deferred destroys; drawing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/application.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/store.h"
#include "engine/time.h"
#include "engine/tween.h"

namespace engine {

// The code running now, so that a timer made without an owner dies with that code's scene.
struct RunningCode {
    const Component* component = nullptr;  // a hook, handler or routine of this component
    LifeRef componentLife;
    LifeRef scene;  // else the scene of the timer calling back
    bool hasScene = false;
};

// Marks the code run inside it as belonging to a component or to a scene.
class RunningCodeScope {
public:
    explicit RunningCodeScope(const Component* component);
    explicit RunningCodeScope(LifeRef scene);
    ~RunningCodeScope();
    RunningCodeScope(const RunningCodeScope&) = delete;
    RunningCodeScope& operator=(const RunningCodeScope&) = delete;

private:
    RunningCode _saved;
    bool _set = false;
};

struct RuntimeOptions {
    std::optional<std::uint64_t> seed;
    std::unique_ptr<Store> store;  // none: an in-memory store
    int screenWidth = 540;
    int screenHeight = 960;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Get();
    static Runtime* TryGet();

    SceneManager& scenes() { return _scenes; }
    TweenManager& tweens() { return _tweens; }
    RoutineScheduler& routines() { return _routines; }
    TimeState& time() { return _time; }
    ScreenState& screen() { return _screen; }
    Store& store() { return *_store; }
    void SetStore(std::unique_ptr<Store> store);

    // One frame of the given real length (scaled by the time scale for game time).
    void Frame(double seconds);
    void FrameMicros(Micros unscaledDt);
    // Runs frames for this much real time. Frames land exactly on due timers, tween ends and
    // routine waits, and are at most maxFrame long; with nothing due and nothing animating the
    // clock jumps straight on. Returns the frames run.
    int AdvanceBy(double seconds, double maxFrame = 1.0 / 60.0);
    // Advances until done() holds (checked after each frame) or limit seconds pass.
    bool RunUntil(const std::function<bool()>& done, double limitSeconds,
                  double maxFrame = 1.0 / 60.0);
    // Microseconds of real time until the next due event (-1: none), and whether something
    // animates and wants frames.
    Micros NextEventIn(bool* wantsFrames) const;
    // Whether the only things wanting frames are calm tweens (Tween::Calm): what a screen
    // waiting for the player shows, which needs fewer frames than the display's rate.
    bool OnlyCalmMotion() const;
    // Work queued from outside the frame loop (a dispatcher's queue): while due() holds and the
    // owner lives, the next frame is due at once, so the manual clock does not jump past it.
    void AddDueProbe(LifeRef owner, std::function<bool()> due);
    // Results another thread owes the frame loop (a worker's answer on its way to a dispatcher):
    // unless the loop runs in real time, each frame first calls wait(), which returns once
    // they have been delivered, so a seeded run sees every result in the frame after it was
    // asked for however long the worker takes. A real-time loop never waits: a result comes in
    // whichever frame follows its delivery.
    void AddFrameGate(LifeRef owner, std::function<void()> wait);
    // Set by a loop that follows the wall clock (a window).
    bool realTime = false;

    // The scene whose code is running: the scene being built, else that of the running
    // component, else the scene of the timer calling back, else the active scene. Timers made
    // without an owner die with it.
    LifeRef RunningScene() const;

    // Backends plug in here: input is read at the start of a frame, drawing ends it.
    void SetInputHook(std::function<void()> fn) { _inputHook = std::move(fn); }
    void SetDrawHook(std::function<void()> fn) { _drawHook = std::move(fn); }
    // Extra work early in each frame, after input (canvas layout, colliders).
    void AddEarlyHook(std::function<void()> fn) { _earlyHooks.push_back(std::move(fn)); }
    void AddLateHook(std::function<void()> fn) { _lateHooks.push_back(std::move(fn)); }

    void RequestQuit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }
    // Tells every live component OnApplicationQuit (once).
    void NotifyQuit();

    // Application settings held by the loop.
    int targetFrameRate = -1;
    std::function<bool(const std::string&)> urlOpener;
    std::function<bool(const std::string&, std::string&)> clipboardWriter;
    HapticMotor hapticMotor;
    std::string dataPath;
    // A data file could not be written (Application::ReportFailedWrite).
    bool writeFailed = false;
    // The audio layer's state (engine/audio.h): made on first use, dropped with the runtime.
    std::shared_ptr<void> audioState;

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneManager;

    void Activate(Component* c);
    void Deactivate(Component* c);
    void OnComponentLive(Component* c);
    void OnComponentDead(Component* c);
    void DestroyNow(SceneObject* o);
    void DestroyComponentNow(Component* c);
    void BeginDeferredActivation() { ++_deferActivation; }
    void EndDeferredActivation();
    void QueueDestroy(SceneObject* o);
    void QueueDestroy(Component* c);
    void RunDestroys();
    void RunStarts();
    void RunList(std::vector<Component*>& list, unsigned hook);
    // The length of the next frame of a manual run that ends at end.
    Micros NextStep(Micros end, Micros maxStep, int& zeroFrames) const;
    friend class RunningCodeScope;

    TimeState _time;
    ScreenState _screen;
    std::unique_ptr<Store> _store;
    SceneManager _scenes;
    TweenManager _tweens;
    RoutineScheduler _routines;
    std::vector<Component*> _updates, _fixedUpdates, _lateUpdates, _quitters;
    std::vector<Component*> _pendingStart;
    std::vector<Handle<SceneObject>> _destroyObjects;
    std::vector<Handle<Component>> _destroyComponents;
    std::vector<std::function<void()>> _earlyHooks, _lateHooks;
    struct DueProbe {
        LifeRef owner;
        std::function<bool()> due;
    };
    std::vector<DueProbe> _dueProbes;
    struct FrameGate {
        LifeRef owner;
        std::function<void()> wait;
    };
    std::vector<FrameGate> _frameGates;
    RunningCode _running;
    std::function<void()> _inputHook, _drawHook;
    std::vector<Handle<Component>> _deferred;
    int _deferActivation = 0;
    Micros _fixedAccumulator = 0;
    bool _quitRequested = false;
    bool _quitNotified = false;
    bool _firstFrame = true;
    Runtime* _previous = nullptr;
};

}  // namespace engine
