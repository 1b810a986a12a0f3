// Work off the main thread: a small pool of worker threads, and an inline executor that runs the
// same work at once so tests stay deterministic. Work never touches the engine; it hands its
// result to the main thread through the dispatcher.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class Executor {
public:
    virtual ~Executor() = default;
    // Runs the task some time later (or at once); false when the executor takes no more work.
    // A task that throws is an error line; the executor goes on.
    virtual bool Post(std::function<void()> task) = 0;
};

class WorkerPool final : public Executor {
public:
    // threads: 0 picks the machine's hardware threads less one, kept between 2 and 4.
    explicit WorkerPool(int threads = 0);
    // Shuts down: tasks not started yet are dropped, running ones finish first.
    ~WorkerPool() override;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    bool Post(std::function<void()> task) override;
    void Shutdown();
    int threadCount() const { return static_cast<int>(_threads.size()); }

    static int DefaultThreadCount();

private:
    void Run();

    std::mutex _lock;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _tasks;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

class InlineExecutor final : public Executor {
public:
    bool Post(std::function<void()> task) override;
};

}  // namespace platform
