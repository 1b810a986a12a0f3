// Step routines: C++ coroutines that wait between steps (seconds of game or real time, a frame,
// the end of the frame, an asynchronous operation, a condition) and belong to a component.
//
//   engine::Routine ShowLogo() {
//       co_await engine::WaitSeconds(0.15);
//       ...
//   }
//   StartRoutine(ShowLogo());
//
// A routine that awaits another runs it to its end first. Stopping a routine, or destroying its
// component, drops it without running any further step.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace engine {

class Component;
struct RoutineEntry;

class Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto c = h.promise().continuation) return c;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(_h); }
    bool done() const { return !_h || _h.done(); }

    // Awaiting a routine runs it as a step of the caller.
    bool await_ready() const noexcept { return !_h || _h.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) noexcept;
    void await_resume() noexcept {}

    Handle release() { return std::exchange(_h, {}); }

private:
    void Reset() {
        if (_h) _h.destroy();
        _h = {};
    }
    Handle _h;
};

// What a suspended routine waits for.
enum class WaitKind { None, Seconds, RealSeconds, Frame, EndOfFrame, Until, Operation };

struct RoutineEntry {
    RoutineId id = 0;
    Routine::Handle root;
    std::coroutine_handle<> leaf;  // the innermost suspended coroutine
    Component* owner = nullptr;
    LifeRef ownerLife;
    bool hasOwner = false;
    WaitKind wait = WaitKind::None;
    std::uint64_t waitFrame = 0;
    std::function<bool()> until;
    AsyncOperationPtr operation;
    bool running = false;
    bool stopped = false;
    bool timerDue = false;
};

// Runs routines: started ones, due ones and stopped ones.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineId Start(Routine routine, Component* owner);
    void Stop(RoutineId id);
    void StopOwnedBy(const Component* owner);
    // Resumes routines waiting for a frame, a condition or an operation. The frame loop calls it
    // after the updates; timed waits resume from their timers in the tween update.
    void ResumeFrameWaits(std::uint64_t frame);
    void ResumeEndOfFrame(std::uint64_t frame);
    bool WantsFrames() const;
    int Count() const;
    void Clear();

    // Used by the awaiters.
    static RoutineEntry* Current();
    void ArmTimer(RoutineEntry* e, double seconds, bool realTime);
    void Resume(RoutineEntry* e);

private:
    void Sweep();
    std::vector<std::unique_ptr<RoutineEntry>> _entries;
    RoutineId _nextId = 1;
    bool _sweeping = false;
};

// ---- awaitables ----

struct WaitAwaiterBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

struct WaitSeconds : WaitAwaiterBase {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
};
struct WaitRealSeconds : WaitAwaiterBase {
    explicit WaitRealSeconds(double s) : seconds(s) {}
    double seconds;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
};
struct NextFrame : WaitAwaiterBase {
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
};
struct EndOfFrame : WaitAwaiterBase {
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    std::function<bool()> pred;
    bool await_ready() const { return !pred || pred(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};
struct WaitFor {
    explicit WaitFor(AsyncOperationPtr o) : op(std::move(o)) {}
    AsyncOperationPtr op;
    bool await_ready() const { return !op || op->isDone(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

}  // namespace engine
