/*
 * Drives coroutines through entries that record what each routine waits for and which of its
 * nested coroutines to continue. Start runs a routine up to its first wait; an awaiter then notes
 * the wait in the entry, and a timer or one of the per-frame passes calls Resume once it is over.
 * Stopping just marks an entry, and Sweep later destroys the frames of marked entries that are not
 * running. Steps may start or stop other routines, so the loops here expect the entry list to
 * change under them.
 */
#include "engine/routine.h"

#include <exception>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/tween.h"

namespace engine {
namespace {
// The entry being resumed on this thread. Resume saves and restores it, because a step may start
// another routine inside its own.
thread_local RoutineEntry* tCurrent = nullptr;

RoutineEntry* EntryOf(std::coroutine_handle<Routine::promise_type> h) {
    return h.promise().entry;
}
}  // namespace

// The error is logged and goes no further: the coroutine then ends as if it had returned, and a
// routine awaiting it carries on.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(Cat("__Routine: a step failed: ", e.what()));
    } catch (...) {
        Log::Error("__Routine: a step failed");
    }
}

std::coroutine_handle<> Routine::await_suspend(
    std::coroutine_handle<promise_type> caller) noexcept {
    RoutineEntry* e = caller.promise().entry;
    // The awaited routine shares the caller's entry, so its own waits suspend the whole chain. The
    // continuation leads back to the caller when it ends.
    _h.promise().entry = e;
    _h.promise().continuation = caller;
    if (e) e->leaf = _h;
    // Returning the handle starts the awaited routine at once, in place of the caller.
    return _h;
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineEntry* RoutineScheduler::Current() {
    return tCurrent;
}

RoutineId RoutineScheduler::Start(Routine routine, Component* owner) {
    // Ids count up from 1, so 0 can stand for nothing started.
    if (!routine.valid()) return 0;
    auto entry = std::make_unique<RoutineEntry>();
    RoutineEntry* e = entry.get();
    e->id = _nextId++;
    e->root = routine.release();
    e->root.promise().entry = e;
    e->leaf = e->root;
    if (owner) {
        e->owner = owner;
        e->ownerLife = owner->Life();
        e->hasOwner = true;
    }
    _entries.push_back(std::move(entry));
    // Copied first, since a routine that finishes in its first step is freed by the Sweep below.
    const RoutineId id = e->id;
    Resume(e);
    Sweep();
    return id;
}

void RoutineScheduler::Resume(RoutineEntry* e) {
    if (e->stopped || e->running || !e->leaf || e->root.done()) return;
    if (e->hasOwner && e->ownerLife.expired()) {
        e->stopped = true;
        return;
    }
    // The old wait is cleared before the step runs, because the step records its next wait in
    // these same fields.
    e->wait = WaitKind::None;
    e->until = nullptr;
    e->operation.reset();
    RoutineEntry* previous = tCurrent;
    tCurrent = e;
    // Keeps Sweep from destroying a frame while its code runs, and keeps the routine from being
    // resumed inside itself. A routine that stops itself therefore runs on to its next wait and is
    // freed afterwards.
    e->running = true;
    std::coroutine_handle<> leaf = e->leaf;
    {
        RunningCodeScope running(e->hasOwner ? e->owner : nullptr);
        leaf.resume();
    }
    e->running = false;
    tCurrent = previous;
    if (e->root.done()) e->stopped = true;
}

void RoutineScheduler::ArmTimer(RoutineEntry* e, double seconds, bool realTime) {
    e->wait = realTime ? WaitKind::RealSeconds : WaitKind::Seconds;
    auto timer = std::make_shared<Tweener>(0.0f, nullptr, nullptr);
    // The timer remembers the id and not the pointer, as the entry may be freed before the delay
    // is over. An id that is no longer listed resumes nothing.
    const RoutineId id = e->id;
    timer->SetDelay(static_cast<float>(seconds))->SetRealTime(realTime);
    if (e->hasOwner) timer->SetLink(e->ownerLife);
    timer->OnComplete([this, id] {
        for (size_t i = 0; i < _entries.size(); ++i) {
            RoutineEntry* entry = _entries[i].get();
            if (entry->id == id) {
                if (entry->wait == WaitKind::Seconds || entry->wait == WaitKind::RealSeconds) {
                    Resume(entry);
                }
                break;
            }
        }
        Sweep();
    });
    Runtime::Get().tweens().Add(timer);
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : _entries) {
        if (e->id == id) e->stopped = true;
    }
    Sweep();
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    bool any = false;
    for (auto& e : _entries) {
        if (e->hasOwner && e->owner == owner) {
            e->stopped = true;
            any = true;
        }
    }
    if (any) Sweep();
}

void RoutineScheduler::ResumeFrameWaits(std::uint64_t frame) {
    // Counted before the first resume, and the size is tested again each round, because a step may
    // append entries or cause some to be erased.
    const size_t n = _entries.size();
    for (size_t i = 0; i < n && i < _entries.size(); ++i) {
        RoutineEntry* e = _entries[i].get();
        if (e->stopped) continue;
        if (e->hasOwner && e->ownerLife.expired()) {
            e->stopped = true;
            continue;
        }
        switch (e->wait) {
            case WaitKind::Frame:
                // A routine that began waiting in frame 7 is passed over in frame 7 and resumes in
                // frame 8 at the earliest.
                if (e->waitFrame < frame) Resume(e);
                break;
            case WaitKind::Until:
                // The condition was already tested once at the co_await, so the next test waits
                // for a later frame.
                if (e->waitFrame < frame && (!e->until || e->until())) Resume(e);
                break;
            case WaitKind::Operation:
                // No frame test here: an operation that finishes in the frame the wait began can
                // resume the routine in that same frame.
                if (!e->operation || e->operation->isDone()) Resume(e);
                break;
            default:
                break;
        }
    }
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame(std::uint64_t frame) {
    const size_t n = _entries.size();
    for (size_t i = 0; i < n && i < _entries.size(); ++i) {
        RoutineEntry* e = _entries[i].get();
        // With <=, a routine that asks in frame 7 resumes at the end of frame 7.
        if (!e->stopped && e->wait == WaitKind::EndOfFrame && e->waitFrame <= frame) Resume(e);
    }
    Sweep();
}

// Timed waits do not count, since their timers resume them and not the frame passes.
bool RoutineScheduler::WantsFrames() const {
    for (const auto& e : _entries) {
        if (e->stopped) continue;
        if (e->wait == WaitKind::Frame || e->wait == WaitKind::Until ||
            e->wait == WaitKind::Operation || e->wait == WaitKind::EndOfFrame)
            return true;
    }
    return false;
}

int RoutineScheduler::Count() const {
    int n = 0;
    for (const auto& e : _entries) n += e->stopped ? 0 : 1;
    return n;
}

void RoutineScheduler::Sweep() {
    // Destroying a frame runs the destructors of its locals, which may call back into the
    // scheduler. A nested call returns here and leaves the list to the outer loop.
    if (_sweeping) return;
    _sweeping = true;
    for (size_t i = 0; i < _entries.size();) {
        RoutineEntry* e = _entries[i].get();
        if (e->stopped && !e->running) {
            // Destroying the outermost frame destroys the routines it awaits, too.
            auto root = e->root;
            // Erasing frees the entry, which is why the root handle was copied. The entry leaves
            // the list before the frame is destroyed, so code run by that destruction no longer
            // finds it.
            _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
            if (root) root.destroy();
        } else {
            ++i;
        }
    }
    _sweeping = false;
}

void RoutineScheduler::Clear() {
    for (auto& e : _entries) e->stopped = true;
    for (auto& e : _entries) e->running = false;
    Sweep();
}

// ---- awaiters ----

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineEntry* e = EntryOf(h);
    if (!e) return;
    // Must be set at every wait: after an awaited routine has ended, leaf still names that
    // finished coroutine and not the caller that went on.
    e->leaf = h;
    Runtime::Get().routines().ArmTimer(e, seconds, false);
}

void WaitRealSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineEntry* e = EntryOf(h);
    if (!e) return;
    e->leaf = h;
    Runtime::Get().routines().ArmTimer(e, seconds, true);
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineEntry* e = EntryOf(h);
    if (!e) return;
    e->leaf = h;
    e->wait = WaitKind::Frame;
    e->waitFrame = Time::frameCount();
}

void EndOfFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineEntry* e = EntryOf(h);
    if (!e) return;
    e->leaf = h;
    e->wait = WaitKind::EndOfFrame;
    e->waitFrame = Time::frameCount();
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineEntry* e = EntryOf(h);
    if (!e) return;
    e->leaf = h;
    e->wait = WaitKind::Until;
    // The condition moves into the entry, where the frame pass can test it. Resume drops it before
    // the routine continues.
    e->until = std::move(pred);
    e->waitFrame = Time::frameCount();
}

void WaitFor::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineEntry* e = EntryOf(h);
    if (!e) return;
    e->leaf = h;
    e->wait = WaitKind::Operation;
    e->operation = std::move(op);
}

}  // namespace engine
