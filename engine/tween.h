// Tweens: a value moved from its start to an end over a duration with an easing, after an
// optional delay, looped or not, with start, update, step, complete and kill callbacks.
//
// A tween never updates inside the call that made it: its first update is in the next frame,
// where a zero duration completes at once. A delayed tween reads its start value when the delay
// ends. Tweens on one property apply in creation order. A tween dies without calling back when
// its target or the object it is linked to is destroyed.
//
// A tween that is not linked to anything belongs to the scene whose code made it (see
// Runtime::RunningScene) and dies with that scene, so a scene reload leaves no stray callback.
// Code that outlives its scene (the persistent services) links its tweens to itself, or keeps
// them with KeepAcrossScenes.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ease.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/time.h"

namespace engine {

class Sequence;
class Tween;
class Tweener;
using TweenPtr = std::shared_ptr<Tween>;
using TweenerPtr = std::shared_ptr<Tweener>;
using SequencePtr = std::shared_ptr<Sequence>;

enum class LoopType { Restart, Yoyo, Incremental };

// When the next thing happens to a tween, in its own time; `animating` asks for frames.
struct TweenNextEvent {
    Micros dueIn = -1;  // -1: nothing timed
    bool animating = false;
    // One of the tweens animating is not calm (see Tween::Calm).
    bool brisk = false;
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return !_killed && !_paused && !_completed; }
    bool IsComplete() const { return _completed; }
    bool IsStarted() const { return _started; }
    bool IsPaused() const { return _paused; }
    bool IsRealTime() const { return _realTime; }
    float Delay() const { return static_cast<float>(ToSeconds(_delay)); }
    float Duration(bool includeLoops = true) const;
    float Elapsed() const { return static_cast<float>(ToSeconds(_elapsed)); }
    int CompletedLoops() const { return _completedLoops; }
    const void* target() const { return _target; }

    // Stops the tween; with complete, it first jumps to its end and runs its callbacks.
    void Kill(bool complete = false);
    // Jumps to the end (of the last loop) and calls back.
    void Complete();
    void Pause() { _paused = true; }
    void Play() { _paused = false; }

protected:
    friend class TweenManager;
    friend class Sequence;
    friend class Component;
    template <class>
    friend class TweenSettings;

    virtual void Startup() = 0;
    virtual void Render(Micros loopPos, int loopIndex) = 0;
    virtual void BeginLoop(int /*loopIndex*/) {}
    virtual TweenNextEvent NextEventInLoop() const;
    virtual bool IsSequence() const { return false; }

    void UpdateTopLevel(Micros dt);
    // Drives a tween nested in a sequence to time t from its own start (its delay included).
    void DriveNested(Micros t, bool forward);
    void RewindNested();
    TweenNextEvent NextEvent() const;
    bool LinksAlive() const;
    void KillQuietly() { _killed = true; }
    void LinkToOwner(LifeRef life, const SceneObject& owner);
    void Fire(const std::function<void()>& fn) {
        if (fn && !_killed) fn();
    }
    Micros FullDuration() const;
    int LoopCount() const { return _loops < 0 ? -1 : (_loops == 0 ? 1 : _loops); }
    // Motion that looks the same at a lower frame rate: it loops without end (a turn glow, a
    // bobbing pointer) or runs evenly for seconds (a turn's countdown bar).
    bool Calm() const;
    void Advance(Micros dt);
    void Finish();
    void InitOnce() {
        if (!_initialized) {
            _initialized = true;
            Startup();
        }
    }

    // settings
    Micros _delay = 0;
    Micros _duration = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = kDefaultEase;
    float _overshoot = kDefaultOvershoot;
    bool _realTime = false;
    bool _autoKill = true;
    bool _paused = false;
    bool _isInvoke = false;
    const void* _target = nullptr;
    LifeRef _targetLife;
    bool _hasTargetLife = false;
    LifeRef _linkLife;
    bool _hasLink = false;
    bool _sceneLink = false;  // the link is the default one, to the making code's scene
    bool _keepAcross = false;
    LifeRef _homeScene;  // the scene its callbacks run as
    std::function<void()> _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;

    // state
    Micros _delayElapsed = 0;
    Micros _loopPos = 0;
    Micros _elapsed = 0;
    Micros _nestedLast = -1;
    int _completedLoops = 0;
    bool _initialized = false;
    bool _started = false;
    bool _completed = false;
    bool _killed = false;
    bool _nested = false;
    std::uint64_t _createdFrame = 0;
};

// Fluent settings that return the tween's own type, so calls chain.
template <class Self>
class TweenSettings : public Tween {
public:
    std::shared_ptr<Self> SetDelay(float seconds) {
        _delay = ToMicros(seconds < 0 ? 0 : seconds);
        return self();
    }
    // loops: a count, or -1 for endless.
    std::shared_ptr<Self> SetLoops(int loops, LoopType type = LoopType::Restart) {
        _loops = loops;
        _loopType = type;
        return self();
    }
    std::shared_ptr<Self> SetEase(Ease ease, float overshoot = kDefaultOvershoot) {
        _ease = ease == Ease::Unset ? kDefaultEase : ease;
        _overshoot = overshoot;
        return self();
    }
    // Runs on real (unscaled) time instead of game time.
    std::shared_ptr<Self> SetRealTime(bool realTime = true) {
        _realTime = realTime;
        return self();
    }
    std::shared_ptr<Self> SetAutoKill(bool autoKill) {
        _autoKill = autoKill;
        return self();
    }
    // The tween dies with this object or component instead of with the scene that made it.
    std::shared_ptr<Self> SetLink(const SceneObject& owner);
    std::shared_ptr<Self> SetLink(const Component& owner);
    std::shared_ptr<Self> SetLink(LifeRef life) {
        _linkLife = std::move(life);
        _hasLink = true;
        _sceneLink = false;
        return self();
    }
    // The tween outlives the scene that made it: it ends when it completes, its target goes or
    // it is killed.
    std::shared_ptr<Self> KeepAcrossScenes() {
        _linkLife.reset();
        _hasLink = false;
        _sceneLink = false;
        _keepAcross = true;
        return self();
    }
    std::shared_ptr<Self> SetTarget(const void* target) {
        _target = target;
        return self();
    }
    std::shared_ptr<Self> OnStart(std::function<void()> fn) {
        _onStart = std::move(fn);
        return self();
    }
    std::shared_ptr<Self> OnUpdate(std::function<void()> fn) {
        _onUpdate = std::move(fn);
        return self();
    }
    std::shared_ptr<Self> OnStepComplete(std::function<void()> fn) {
        _onStepComplete = std::move(fn);
        return self();
    }
    std::shared_ptr<Self> OnComplete(std::function<void()> fn) {
        _onComplete = std::move(fn);
        return self();
    }
    std::shared_ptr<Self> OnKill(std::function<void()> fn) {
        _onKill = std::move(fn);
        return self();
    }

protected:
    std::shared_ptr<Self> self() { return std::static_pointer_cast<Self>(shared_from_this()); }
};

// A single value tween: startup reads the start value, apply writes the value at progress k
// (the eased fraction, plus the number of finished loops for incremental loops).
class Tweener : public TweenSettings<Tweener> {
public:
    using StartupFn = std::function<void()>;
    using ApplyFn = std::function<void(float k)>;
    Tweener(float duration, StartupFn startup, ApplyFn apply);

    // The target whose destruction ends the tween, and under which Kill(target) finds it.
    TweenerPtr Bind(const void* target, LifeRef life) {
        _target = target;
        _targetLife = std::move(life);
        _hasTargetLife = true;
        return self();
    }
    // Tweens from the given progress back to the current value (k runs 1 to 0).
    TweenerPtr From() {
        _from = true;
        return self();
    }

protected:
    void Startup() override {
        if (_startup) _startup();
    }
    void Render(Micros loopPos, int loopIndex) override;

private:
    friend class TweenManager;
    StartupFn _startup;
    ApplyFn _apply;
    bool _from = false;
};

// Every live top-level tween, updated once a frame in creation order.
class TweenManager {
public:
    // Registers a new tween; it is first updated in the next frame.
    void Add(const TweenPtr& t);
    void Update(Micros scaledDt, Micros realDt, std::uint64_t frame);
    // Kills the tweens of a target, those nested in sequences too (the sequence plays on
    // without them); returns how many.
    int Kill(const void* target, bool complete = false);
    int KillInvokes(const void* target);
    bool HasInvokes(const void* target) const;
    void KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    int Count() const;
    // The live top-level tweens, in creation order (for checks of what still runs).
    const std::vector<TweenPtr>& Live() const { return _tweens; }
    // Seconds of real time until the next due event (-1: none) and whether frames are wanted.
    TweenNextEvent NextEvent(double timeScale) const;

private:
    // The live tweens nested (at any depth) in the live top-level sequences.
    std::vector<TweenPtr> Nested() const;

    std::vector<TweenPtr> _tweens;
    bool _updating = false;
};

template <class Self>
std::shared_ptr<Self> TweenSettings<Self>::SetLink(const SceneObject& owner) {
    LinkToOwner(owner.Life(), owner);
    return self();
}
template <class Self>
std::shared_ptr<Self> TweenSettings<Self>::SetLink(const Component& owner) {
    LinkToOwner(owner.Life(), owner.gameObject());
    return self();
}

}  // namespace engine
