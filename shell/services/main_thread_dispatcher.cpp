/*
 * Carries actions from other threads to the thread that runs Update, and reports outcomes through
 * shared state. An entry goes in through Push, waits in the queue, and is started as a routine by
 * Drain, where ActionWrapper settles its task. The static calls hold _registration while Push
 * takes _lock, so code that needs both must take them in that order. Tasks and promises share
 * ownership of their state, so they stay usable after the dispatcher is gone.
 */
#include "shell/services/main_thread_dispatcher.h"

#include <exception>
#include <utility>

#include "engine/handle.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace Commons {

using engine::Cat;
using engine::Log;

namespace {
constexpr const char* kDropped = "the dispatcher was destroyed before the action ran";
constexpr const char* kNoDispatcher = "no dispatcher is registered";
}  // namespace

// ---- DispatchTask ----

DispatchTask DispatchTask::Make() {
    DispatchTask t;
    t._state = std::make_shared<State>();
    return t;
}

// The first outcome wins and later calls change nothing. A null state is accepted, so callers can
// pass the task of an entry that nobody waits on.
void DispatchTask::Finish(const std::shared_ptr<State>& state, bool succeeded, std::string error) {
    if (!state) return;
    {
        std::lock_guard lock(state->lock);
        if (state->finished) return;
        state->finished = true;
        state->succeeded = succeeded;
        state->error = std::move(error);
    }
    state->done.notify_all();
}

bool DispatchTask::IsDone() const {
    // An empty task counts as done, so polling it ends, yet Wait and Succeeded return false for
    // it.
    if (!_state) return true;
    std::lock_guard lock(_state->lock);
    return _state->finished;
}

bool DispatchTask::Wait() const {
    if (!_state) return false;
    std::unique_lock lock(_state->lock);
    // The condition is tested before sleeping, so a task finished before this call returns at
    // once.
    _state->done.wait(lock, [this] { return _state->finished; });
    return _state->succeeded;
}

bool DispatchTask::WaitFor(std::chrono::milliseconds timeout) const {
    if (!_state) return true;
    std::unique_lock lock(_state->lock);
    // True means finished, not successful: a task whose action threw also gives true here.
    return _state->done.wait_for(lock, timeout, [this] { return _state->finished; });
}

bool DispatchTask::Succeeded() const {
    if (!_state) return false;
    std::lock_guard lock(_state->lock);
    return _state->finished && _state->succeeded;
}

std::string DispatchTask::error() const {
    if (!_state) return "no task";
    std::lock_guard lock(_state->lock);
    return _state->error;
}

// ---- ExpectedPost ----

ExpectedPost& ExpectedPost::operator=(ExpectedPost&& o) noexcept {
    if (this != &o) {
        // The promise held until now is given up first; overwriting it without this would leave
        // its count open.
        Close();
        _state = std::move(o._state);
    }
    return *this;
}

ExpectedPost::~ExpectedPost() {
    Close();
}

void ExpectedPost::Close() {
    if (!_state) return;
    {
        std::lock_guard lock(_state->lock);
        --_state->open;
    }
    _state->closed.notify_all();
    // Letting go of the state makes a second Close do nothing, so a Post followed by the
    // destructor lowers the count once, not twice.
    _state.reset();
}

// Good for one call: the promise closes even when the action is refused, and a second Post returns
// false.
bool ExpectedPost::Post(engine::GenerationToken token, std::function<void()> action) {
    if (!_state) return false;
    // Queued before the promise closes: a clock that stops waiting finds it in the queue.
    const bool queued = MainThreadDispatcher::TryEnqueue(std::move(token), std::move(action));
    Close();
    return queued;
}

bool ExpectedPost::Waits::WaitForNone(std::chrono::milliseconds timeout) {
    std::unique_lock guard(lock);
    return closed.wait_for(guard, timeout, [this] { return open <= 0; });
}

int ExpectedPost::Waits::Open() {
    std::lock_guard guard(lock);
    return open;
}

// ---- MainThreadDispatcher ----

std::mutex MainThreadDispatcher::_registration;
MainThreadDispatcher* MainThreadDispatcher::_instance = nullptr;

MainThreadDispatcher::~MainThreadDispatcher() {
    Close();
}

MainThreadDispatcher* MainThreadDispatcher::Instance() {
    std::lock_guard lock(_registration);
    return _instance;
}

bool MainThreadDispatcher::Exists() {
    return Instance() != nullptr;
}

bool MainThreadDispatcher::TryEnqueue(std::function<void()> action) {
    if (!action) return false;
    // Held while queueing, so the dispatcher cannot be closed and freed under us.
    std::lock_guard lock(_registration);
    // The trailing false marks an entry without a token, which Drain runs without a currency
    // check.
    return _instance && _instance->Push({std::move(action), {}, nullptr, {}, false});
}

bool MainThreadDispatcher::TryEnqueue(engine::GenerationToken token, std::function<void()> action) {
    if (!action) return false;
    std::lock_guard lock(_registration);
    return _instance && _instance->Push({std::move(action), {}, nullptr, std::move(token), true});
}

DispatchTask MainThreadDispatcher::TryEnqueueAsync(std::function<void()> action) {
    DispatchTask task = DispatchTask::Make();
    bool queued = false;
    {
        std::lock_guard lock(_registration);
        // An empty action is not refused here, unlike in TryEnqueue: ActionWrapper skips it and
        // the task succeeds.
        queued = _instance && _instance->Push({std::move(action), {}, task._state, {}, false});
    }
    if (!queued) DispatchTask::Finish(task._state, false, kNoDispatcher);
    return task;
}

ExpectedPost MainThreadDispatcher::Expect() {
    ExpectedPost promise;
    std::lock_guard lock(_registration);
    if (!_instance) return promise;
    // The promise shares the counter rather than pointing at the dispatcher, so closing it later
    // is valid even if the dispatcher has been destroyed.
    promise._state = _instance->_waits;
    std::lock_guard count(promise._state->lock);
    ++promise._state->open;
    return promise;
}

void MainThreadDispatcher::Awake() {
    {
        std::lock_guard lock(_registration);
        // A later dispatcher leaves the registered one in place; its own queue is still served by
        // its own Update.
        if (!_instance) _instance = this;
    }
    // Queued work is due at once, and so is promised work on a manual clock: the clock must
    // not jump past it.
    engine::Runtime::Get().AddDueProbe(Life(), [this] {
        if (!isActiveAndEnabled()) return false;
        return pendingCount() > 0 || (!engine::Runtime::Get().realTime && _waits->Open() > 0);
    });
    // The gate captures the shared counter, not this, so waiting does not touch the dispatcher
    // itself.
    engine::Runtime::Get().AddFrameGate(Life(), [waits = _waits] {
        if (!waits->WaitForNone(kExpectedWait)) {
            Log::Error(Cat("__MainThreadDispatcher: a worker's result is ", kExpectedWait.count(),
                           " ms late; the frame goes on without it"));
        }
    });
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    if (action) Push({std::move(action), {}, nullptr, {}, false});
}

void MainThreadDispatcher::Enqueue(engine::GenerationToken token, std::function<void()> action) {
    if (action) Push({std::move(action), {}, nullptr, std::move(token), true});
}

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
    if (routine.valid()) Push({nullptr, std::move(routine), nullptr, {}, false});
}

DispatchTask MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
    DispatchTask task = DispatchTask::Make();
    if (!Push({std::move(action), {}, task._state, {}, false})) {
        DispatchTask::Finish(task._state, false, kDropped);
    }
    return task;
}

bool MainThreadDispatcher::Push(Entry entry) {
    std::lock_guard lock(_lock);
    if (_closed) return false;
    _executionQueue.push_back(std::move(entry));
    return true;
}

int MainThreadDispatcher::pendingCount() const {
    std::lock_guard lock(_lock);
    return static_cast<int>(_executionQueue.size());
}

void MainThreadDispatcher::Update() {
    Drain();
}

// Exceptions stop here, so a throwing action does not end the drain. With a task the error text
// goes to the waiter and is not logged; without one the log is the only trace.
engine::Routine MainThreadDispatcher::ActionWrapper(std::function<void()> action,
                                                    std::shared_ptr<DispatchTask::State> task) {
    std::string error;
    bool failed = false;
    try {
        if (action) action();
    } catch (const std::exception& e) {
        failed = true;
        error = e.what();
    } catch (...) {
        failed = true;
        error = "an unknown error";
    }
    if (task) {
        DispatchTask::Finish(task, !failed, error);
    } else if (failed) {
        Log::Error(Cat("__MainThreadDispatcher: an action failed: ", error));
    }
    co_await engine::NextFrame();
}

void MainThreadDispatcher::Drain() {
    // Entries are taken under the lock and run outside it, so an action may queue more (those
    // run in this same drain) and a worker never waits on a running action.
    engine::Handle<MainThreadDispatcher> self(this);
    // Repeats until a swap finds the queue empty: if A queues B while running, the first round
    // runs A and the second runs B.
    for (;;) {
        std::deque<Entry> batch;
        {
            std::lock_guard lock(_lock);
            if (_closed) return;
            batch.swap(_executionQueue);
        }
        if (batch.empty()) return;
        while (!batch.empty()) {
            Entry entry = std::move(batch.front());
            batch.pop_front();
            // self is tested first because _closed is a member and may be read only while the
            // dispatcher lives.
            if (!self || _closed) {
                // An action destroyed the dispatcher: the rest of the batch is dropped.
                DispatchTask::Finish(entry.task, false, kDropped);
                continue;
            }
            // Checked at its turn: the asker may have moved on after the result was queued.
            if (entry.hasToken && !entry.token.IsCurrent()) continue;
            if (entry.routine.valid()) {
                StartRoutine(std::move(entry.routine));
            } else {
                StartRoutine(ActionWrapper(std::move(entry.action), std::move(entry.task)));
            }
        }
        // The next round would lock a member, so the loop must end here if the last action
        // destroyed the dispatcher.
        if (!self) return;
    }
}

void MainThreadDispatcher::OnDestroy() {
    Close();
}

// Runs from both OnDestroy and the destructor; the second call finds _closed set and returns.
void MainThreadDispatcher::Close() {
    {
        // Unregistering comes first: once this lock is released, static calls no longer reach this
        // dispatcher, and a post already under way has finished its Push.
        std::lock_guard lock(_registration);
        if (_instance == this) _instance = nullptr;
    }
    std::deque<Entry> dropped;
    {
        std::lock_guard lock(_lock);
        if (_closed) return;
        _closed = true;
        dropped.swap(_executionQueue);
    }
    // Done outside the lock, on entries moved out of the queue, so woken waiters and the
    // destructors of captured values do not run into a held _lock.
    for (Entry& e : dropped) DispatchTask::Finish(e.task, false, kDropped);
}

}  // namespace Commons
