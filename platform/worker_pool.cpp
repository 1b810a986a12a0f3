/*
 * Runs posted tasks on worker threads, or at once on the caller's thread with InlineExecutor.
 * Workers share one queue and a stop flag under a single lock, and sleep on the condition variable
 * while there is nothing to do. Both executors go through RunTask, so a throwing task is logged
 * the same way.
 */
#include "platform/worker_pool.h"

#include <algorithm>
#include <exception>

#include "engine/log.h"

namespace platform {

namespace {
void RunTask(const std::function<void()>& task) {
    // An exception leaving a thread's function would end the whole process.
    try {
        task();
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Cat("__WorkerPool: a task failed: ", e.what()));
    } catch (...) {
        engine::Log::Error("__WorkerPool: a task failed");
    }
}
}  // namespace

int WorkerPool::DefaultThreadCount() {
    const int hardware = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0 when the count is unknown; that gives -1 and is raised to
    // 2. Four threads give 3, and sixteen give 4.
    return std::clamp(hardware - 1, 2, 4);
}

WorkerPool::WorkerPool(int threads) {
    const int count = threads > 0 ? threads : DefaultThreadCount();
    _threads.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) _threads.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() {
    Shutdown();
}

bool WorkerPool::Post(std::function<void()> task) {
    if (!task) return false;
    {
        std::lock_guard lock(_lock);
        if (_stopping) return false;
        _tasks.push_back(std::move(task));
    }
    _wake.notify_one();
    return true;
}

// Must not be called from one of the pool's own tasks, as a worker cannot join itself. A repeated
// call after the threads are gone returns early, so the destructor may follow an explicit
// Shutdown.
void WorkerPool::Shutdown() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(_lock);
        if (_stopping && _threads.empty()) return;
        _stopping = true;
        dropped.swap(_tasks);
    }
    _wake.notify_all();
    for (std::thread& t : _threads) {
        if (t.joinable()) t.join();
    }
    _threads.clear();
    // Dropped tasks are destroyed here, outside the lock, in case their captures do work.
}

void WorkerPool::Run() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(_lock);
            _wake.wait(lock, [this] { return _stopping || !_tasks.empty(); });
            // Tested before taking a task, so nothing still queued starts after the stop.
            if (_stopping) return;
            task = std::move(_tasks.front());
            _tasks.pop_front();
        }
        // Runs without the lock, so other workers can go on and the task itself may call Post.
        RunTask(task);
    }
}

bool InlineExecutor::Post(std::function<void()> task) {
    if (!task) return false;
    // The task has finished by the time Post returns, and the answer is true even if it threw.
    RunTask(task);
    return true;
}

}  // namespace platform
