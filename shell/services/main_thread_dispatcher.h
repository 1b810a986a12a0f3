// Lets work on a background thread hand an action to the main thread: actions queue from any
// thread and run, in the order they were queued, in the next frame's drain. The first dispatcher
// created is the registered one; it lives as long as the scene that carries it.
//
// A worker posts through the static TryEnqueue and TryEnqueueAsync, which reach the registered
// dispatcher under the registration lock, so a dispatcher being destroyed is never touched and
// work posted after it is gone is dropped. Instance is for the main thread.
//
// A result for work asked for by a scene or a hand carries that asker's generation token and
// runs only if the token is still current when its turn comes: a late result for a scene or hand
// that has moved on is dropped. Queued work counts as due for the manual clock, so AdvanceBy runs
// it on the next frame.
//
// Work handed to a worker that will post its result takes a promise first (Expect): until the
// worker posts or drops it, a manual clock waits before each frame (the runtime's frame gate),
// so the result comes in the frame after it was asked for however long the worker takes, and a
// seeded run replays alike. A real-time loop never waits for it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/generation.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace Commons {

// The outcome of an action queued with EnqueueAsync, readable and awaitable from any thread. It
// fails with the action's error if the action throws, and fails too if the action is dropped
// (the dispatcher went away before running it), so a waiter never waits forever.
class DispatchTask {
public:
    DispatchTask() = default;

    bool valid() const { return static_cast<bool>(_state); }
    bool IsDone() const;
    // Blocks until done; true when the action ran without error.
    bool Wait() const;
    // false when not done within the timeout.
    bool WaitFor(std::chrono::milliseconds timeout) const;
    bool Succeeded() const;
    std::string error() const;

private:
    friend class MainThreadDispatcher;
    struct State {
        std::mutex lock;
        std::condition_variable done;
        bool finished = false;
        bool succeeded = false;
        std::string error;
    };
    static DispatchTask Make();
    static void Finish(const std::shared_ptr<State>& state, bool succeeded, std::string error);

    std::shared_ptr<State> _state;
};

// A worker's promise to post one action to the registered dispatcher. While it is open a
// manual clock waits for it before its next frame. Posting closes it, and so does dropping it
// (destroyed unposted), so a clock never waits on work that will not come.
class ExpectedPost {
public:
    ExpectedPost() = default;
    ExpectedPost(const ExpectedPost&) = delete;
    ExpectedPost& operator=(const ExpectedPost&) = delete;
    ExpectedPost(ExpectedPost&& o) noexcept : _state(std::move(o._state)) {}
    ExpectedPost& operator=(ExpectedPost&& o) noexcept;
    ~ExpectedPost();

    // False when no dispatcher took the promise: nothing would receive the result.
    bool valid() const { return static_cast<bool>(_state); }
    // From any thread: queues the action as TryEnqueue (token, action) does, then closes the
    // promise. False when it was dropped.
    bool Post(engine::GenerationToken token, std::function<void()> action);

    // What a dispatcher keeps of its open promises.
    struct Waits {
        std::mutex lock;
        std::condition_variable closed;
        int open = 0;
        // Blocks until no promise is open, or timeout passes (then false).
        bool WaitForNone(std::chrono::milliseconds timeout);
        int Open();
    };

private:
    friend class MainThreadDispatcher;
    void Close();
    std::shared_ptr<Waits> _state;
};

class MainThreadDispatcher : public engine::Component {
public:
    MainThreadDispatcher() = default;
    // A cloned dispatcher starts with an empty queue of its own.
    MainThreadDispatcher(const MainThreadDispatcher& o) : engine::Component(o) {}
    ~MainThreadDispatcher() override;

    // The registered dispatcher, or none. For the main thread.
    static MainThreadDispatcher* Instance();
    static bool Exists();
    // From any thread: queue on the registered dispatcher; false (the action dropped) when none.
    static bool TryEnqueue(std::function<void()> action);
    // From any thread: as TryEnqueue, and dropped in the drain unless token is still current.
    static bool TryEnqueue(engine::GenerationToken token, std::function<void()> action);
    // From any thread; the task fails at once when there is no dispatcher.
    static DispatchTask TryEnqueueAsync(std::function<void()> action);
    // From any thread: a promise to post one action later (see ExpectedPost); not valid when
    // there is no dispatcher.
    static ExpectedPost Expect();
    // How long a manual clock waits for an open promise before it goes on without it.
    static constexpr std::chrono::milliseconds kExpectedWait{5000};

    // Queue an action; it runs wrapped in a routine that then waits one frame.
    void Enqueue(std::function<void()> action);
    void Enqueue(engine::GenerationToken token, std::function<void()> action);
    // Queue a step routine, started on this dispatcher in the drain.
    void Enqueue(engine::Routine routine);
    DispatchTask EnqueueAsync(std::function<void()> action);

    // Entries waiting for the next drain.
    int pendingCount() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Entry {
        std::function<void()> action;
        engine::Routine routine;
        std::shared_ptr<DispatchTask::State> task;
        engine::GenerationToken token;
        bool hasToken = false;
    };
    // False when this dispatcher no longer takes work (it is being destroyed).
    bool Push(Entry entry);
    void Drain();
    void Close();
    static engine::Routine ActionWrapper(std::function<void()> action,
                                         std::shared_ptr<DispatchTask::State> task);

    std::shared_ptr<ExpectedPost::Waits> _waits = std::make_shared<ExpectedPost::Waits>();
    mutable std::mutex _lock;  // guards _executionQueue and _closed
    std::deque<Entry> _executionQueue;
    bool _closed = false;

    static std::mutex _registration;  // guards _instance
    static MainThreadDispatcher* _instance;
};

}  // namespace Commons
