/*
 * Moves tweens through time and keeps the list of them. TweenManager::Update hands scaled or real
 * time to top-level tweens, which use up their delay and then step through loops, rendering and
 * calling back. Tweens inside a sequence are instead placed at an absolute time by DriveNested. A
 * callback may kill its own tween, so _killed is checked again after callbacks. Killing only sets
 * a flag; the list is swept when no update is walking it.
 */
#include "engine/tween.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/sequence.h"

namespace engine {

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return static_cast<float>(ToSeconds(_duration));
    if (_loops < 0) return -1;
    return static_cast<float>(ToSeconds(FullDuration()));
}

// An endless tween counts as one loop here; three loops of 500,000 give 1,500,000.
Micros Tween::FullDuration() const {
    const int n = LoopCount();
    return _duration * (n < 0 ? 1 : n);
}

// The flags are tested first, so a tween that was never bound or linked counts as alive.
bool Tween::LinksAlive() const {
    if (_hasTargetLife && _targetLife.expired()) return false;
    if (_hasLink && _linkLife.expired()) return false;
    return true;
}

void Tween::LinkToOwner(LifeRef life, const SceneObject& owner) {
    _linkLife = std::move(life);
    _hasLink = true;
    _sceneLink = false;
    // Its callbacks run as the owner's code, so the timers they make die with the owner's scene.
    if (const Scene* s = owner.scene()) _homeScene = s->Life();
}

void Tween::Kill(bool complete) {
    if (_killed) return;
    if (complete) Complete();
    // Completing may already have killed it, through auto-kill or a callback, and _onKill must not
    // run twice.
    if (_killed) return;
    _killed = true;
    // Called directly because Fire does nothing once _killed is set.
    if (_onKill) _onKill();
}

void Tween::Complete() {
    if (_killed || _completed) return;
    if (!LinksAlive()) {
        KillQuietly();
        return;
    }
    if (!_started) {
        _started = true;
        // The rest of the delay is skipped, but the start value is still read before rendering.
        _delayElapsed = _delay;
        InitOnce();
        Fire(_onStart);
        if (_killed) return;
    }
    const int n = LoopCount();
    // With three loops the last index is 2. An endless tween ends with the loop it is in.
    const int last = n < 0 ? _completedLoops : n - 1;
    _loopPos = _duration;
    Render(_duration, last);
    _completedLoops = last + 1;
    Fire(_onUpdate);
    Fire(_onStepComplete);
    Finish();
}

void Tween::Finish() {
    if (_killed) return;
    _completed = true;
    Fire(_onComplete);
    // Without auto-kill the tween stays in the list, completed, and updates pass over it until it
    // is killed or its links go.
    if (_autoKill && !_killed) Kill();
}

void Tween::UpdateTopLevel(Micros dt) {
    if (_killed) return;
    // A paused or finished tween still goes with what it is linked to.
    if (!LinksAlive()) {
        KillQuietly();
        return;
    }
    if (_paused || _completed) return;
    if (!_started) {
        if (_delayElapsed < _delay) {
            // Time left over from the delay goes into the first loop: with 10 ms of delay left, a
            // 16 ms frame plays 6 ms.
            const Micros use = std::min(dt, _delay - _delayElapsed);
            _delayElapsed += use;
            dt -= use;
            if (_delayElapsed < _delay) return;
        }
        _started = true;
        InitOnce();
        BeginLoop(0);
        Fire(_onStart);
        if (_killed) return;
    }
    Advance(dt);
}

void Tween::Advance(Micros dt) {
    const int n = LoopCount();
    for (;;) {
        // With no length, dt would never be used up and an endless tween would loop here forever.
        // It goes straight to its last loop and finishes, even when endless.
        if (_duration <= 0) {
            const int last = n < 0 ? _completedLoops : n - 1;
            Render(0, last);
            _completedLoops = last + 1;
            Fire(_onUpdate);
            Fire(_onStepComplete);
            Finish();
            return;
        }
        const Micros toEnd = _duration - _loopPos;
        if (dt < toEnd) {
            _loopPos += dt;
            _elapsed += dt;
            Render(_loopPos, _completedLoops);
            Fire(_onUpdate);
            return;
        }
        // A long frame can cross several loops, each with its own callbacks: 250 ms over 100 ms
        // loops ends two and leaves 50 ms for the third.
        dt -= toEnd;
        _elapsed += toEnd;
        _loopPos = _duration;
        Render(_duration, _completedLoops);
        ++_completedLoops;
        Fire(_onUpdate);
        Fire(_onStepComplete);
        if (_killed) return;
        if (n >= 0 && _completedLoops >= n) {
            Finish();
            return;
        }
        _loopPos = 0;
        BeginLoop(_completedLoops);
        // Landing exactly on a loop's end leaves the end value showing for this frame; going round
        // again would render the next loop's start over it.
        if (dt == 0) return;
    }
}

void Tween::DriveNested(Micros t, bool forward) {
    if (_killed) return;
    if (!LinksAlive()) {
        // Its target went while the sequence plays: it must not write to it.
        KillQuietly();
        return;
    }
    // The parent sequence places a nested tween at its start plus its delay.
    t -= _delay;
    const Micros full = FullDuration();
    // Before its start the tween is left untouched. Once started, an earlier time clamps to 0 and
    // renders the start.
    if (t < 0 && !_started) return;
    const Micros c = std::clamp<Micros>(t, 0, full);
    // _nestedLast begins at -1, so the first drive at time 0 still gets through.
    if (c == _nestedLast) return;
    _nestedLast = c;
    if (!_started) {
        _started = true;
        InitOnce();
        BeginLoop(0);
        Fire(_onStart);
        if (_killed) return;
    }
    if (_duration <= 0) {
        Render(0, LoopCount() < 0 ? 0 : LoopCount() - 1);
    } else {
        int loop = static_cast<int>(c / _duration);
        Micros pos = c % _duration;
        // At the very end the division points one loop too far: 300 over loops of 100 gives loop 3
        // at 0, corrected to loop 2 at 100.
        if (c == full && c > 0) {
            loop = static_cast<int>(full / _duration) - 1;
            pos = _duration;
        }
        if (loop != _completedLoops && IsSequence()) BeginLoop(loop);
        _completedLoops = loop;
        _loopPos = pos;
        Render(pos, loop);
    }
    _elapsed = c;
    Fire(_onUpdate);
    // Completion is reported only when playing forward, and without Finish, so auto-kill does not
    // remove a tween the sequence may play again.
    if (forward && c == full && !_completed) {
        _completed = true;
        _completedLoops = std::max(1, LoopCount());
        Fire(_onStepComplete);
        Fire(_onComplete);
    }
}

// Makes the tween ready to be driven and completed again. _started and _initialized stay set, so
// the start value is not read again and _onStart does not repeat.
void Tween::RewindNested() {
    if (_killed) return;
    if (_started && LinksAlive()) {
        Render(0, 0);
    }
    _completed = false;
    _nestedLast = -1;
    _completedLoops = 0;
}

TweenNextEvent Tween::NextEventInLoop() const {
    TweenNextEvent e;
    e.dueIn = _duration - _loopPos;
    e.animating = _duration > 0;
    return e;
}

TweenNextEvent Tween::NextEvent() const {
    TweenNextEvent e;
    if (_killed || _paused || _completed) return e;
    if (!_started && _delayElapsed < _delay) {
        e.dueIn = _delay - _delayElapsed;
        return e;
    }
    if (!_started) {
        // While animating, frames are wanted anyway, so no time is given; a zero duration is due
        // at once.
        e.dueIn = _duration > 0 ? -1 : 0;
        e.animating = _duration > 0;
        return e;
    }
    return NextEventInLoop();
}

Tweener::Tweener(float duration, StartupFn startup, ApplyFn apply)
    : _startup(std::move(startup)), _apply(std::move(apply)) {
    _duration = ToMicros(duration < 0 ? 0 : duration);
}

void Tweener::Render(Micros loopPos, int loopIndex) {
    if (!_apply) return;
    float t =
        _duration > 0
            ? static_cast<float>(static_cast<double>(loopPos) / static_cast<double>(_duration))
            : 1.0f;
    // Flipped before easing, so the way back retraces the same curve: 0.25 into an odd loop is
    // eased as 0.75.
    if (_loopType == LoopType::Yoyo && (loopIndex % 2) == 1) t = 1 - t;
    float k = EaseValue(_ease, t, _overshoot);
    if (_from) k = 1 - k;
    // Finished loops add whole steps: an eased 0.5 in loop index 2 applies 2.5.
    if (_loopType == LoopType::Incremental) k += static_cast<float>(loopIndex);
    _apply(k);
}

bool Tween::Calm() const {
    constexpr Micros kLongCountdown = 5'000'000;
    return LoopCount() < 0 || (_ease == Ease::Linear && _duration >= kLongCountdown);
}

// ---- manager ----

void TweenManager::Add(const TweenPtr& t) {
    // Update compares this with its own frame number to skip tweens made in the same frame.
    t->_createdFrame = Time::frameCount();
    if (Runtime* rt = Runtime::TryGet()) {
        t->_homeScene = rt->RunningScene();
        // The scene is only the default link; one set earlier, or KeepAcrossScenes, takes
        // precedence.
        if (!t->_hasLink && !t->_keepAcross) {
            t->_linkLife = t->_homeScene;
            t->_hasLink = true;
            t->_sceneLink = true;
        }
    }
    _tweens.push_back(t);
}

void TweenManager::Update(Micros scaledDt, Micros realDt, std::uint64_t frame) {
    _updating = true;
    // Callbacks may append tweens, so the count is fixed and access is by index, which survives
    // the vector growing. Nothing is erased while _updating is set, so earlier indices stay valid.
    const size_t n = _tweens.size();
    for (size_t i = 0; i < n; ++i) {
        Tween* t = _tweens[i].get();
        if (t->_killed || t->_nested || t->_createdFrame == frame) continue;
        RunningCodeScope running(t->_homeScene);
        t->UpdateTopLevel(t->_realTime ? realDt : scaledDt);
    }
    _updating = false;
    std::erase_if(_tweens, [](const TweenPtr& t) { return t->_killed || t->_nested; });
}

int TweenManager::Kill(const void* target, bool complete) {
    if (!target) return 0;
    int count = 0;
    // Completing can run callbacks that add tweens, so walk a snapshot.
    std::vector<TweenPtr> hits;
    for (const TweenPtr& t : _tweens) {
        if (!t->_killed && !t->_nested && t->_target == target && !t->_isInvoke) hits.push_back(t);
    }
    for (const TweenPtr& t : Nested()) {
        if (t->_target == target) hits.push_back(t);
    }
    for (const TweenPtr& t : hits) {
        // Killing an earlier hit may have killed this one through its callbacks; it is then not
        // counted.
        if (t->_killed) continue;
        t->Kill(complete);
        ++count;
    }
    if (!_updating) std::erase_if(_tweens, [](const TweenPtr& t) { return t->_killed; });
    return count;
}

// Sets the flag without running _onKill and leaves the entry for the next sweep.
int TweenManager::KillInvokes(const void* target) {
    int count = 0;
    for (const TweenPtr& t : _tweens) {
        if (!t->_killed && t->_isInvoke && t->_target == target) {
            t->KillQuietly();
            ++count;
        }
    }
    return count;
}

bool TweenManager::HasInvokes(const void* target) const {
    for (const TweenPtr& t : _tweens) {
        if (!t->_killed && t->_isInvoke && t->_target == target) return true;
    }
    return false;
}

void TweenManager::KillAll(bool complete) {
    std::vector<TweenPtr> all = _tweens;
    for (const TweenPtr& t : all) {
        if (!t->_nested) t->Kill(complete);
    }
    if (!_updating) _tweens.clear();
}

// A paused tween counts as tweening; one that completed but was kept does not.
bool TweenManager::IsTweening(const void* target) const {
    for (const TweenPtr& t : _tweens) {
        if (!t->_killed && !t->_nested && t->_target == target && !t->_isInvoke && !t->_completed &&
            t->LinksAlive())
            return true;
    }
    for (const TweenPtr& t : Nested()) {
        if (t->_target == target && !t->_completed && t->LinksAlive()) return true;
    }
    return false;
}

// Walks the sequences with an explicit stack, so any depth is reached. A killed inner sequence is
// skipped together with its contents.
std::vector<TweenPtr> TweenManager::Nested() const {
    std::vector<TweenPtr> out;
    std::vector<const Sequence*> open;
    for (const TweenPtr& t : _tweens) {
        if (!t->_killed && !t->_nested && !t->_completed && t->IsSequence() && t->LinksAlive()) {
            open.push_back(static_cast<const Sequence*>(t.get()));
        }
    }
    while (!open.empty()) {
        const Sequence* s = open.back();
        open.pop_back();
        for (const Sequence::Entry& e : s->_entries) {
            if (!e.tween || e.tween->_killed) continue;
            out.push_back(e.tween);
            if (e.tween->IsSequence()) open.push_back(static_cast<const Sequence*>(e.tween.get()));
        }
    }
    return out;
}

int TweenManager::Count() const {
    int n = 0;
    for (const TweenPtr& t : _tweens) {
        if (!t->_killed && !t->_nested) ++n;
    }
    return n;
}

TweenNextEvent TweenManager::NextEvent(double timeScale) const {
    TweenNextEvent best;
    for (const TweenPtr& t : _tweens) {
        if (t->_killed || t->_nested) continue;
        TweenNextEvent e = t->NextEvent();
        if (!t->_realTime) {
            // Game time stands still, so a scaled tween asks for neither a wake-up nor frames.
            if (timeScale <= 0) continue;
            if (e.dueIn > 0 && timeScale != 1.0) {
                // Converts to real time, rounding up so the wake-up is not early: 1000 at scale
                // 0.3 becomes 3334.
                e.dueIn = static_cast<Micros>(static_cast<double>(e.dueIn) / timeScale + 0.999);
            }
        }
        if (e.animating) {
            best.animating = true;
            if (!t->Calm()) best.brisk = true;
        }
        // -1 means nothing timed, so it never wins and any real time replaces it.
        if (e.dueIn >= 0 && (best.dueIn < 0 || e.dueIn < best.dueIn)) best.dueIn = e.dueIn;
    }
    return best;
}

}  // namespace engine
