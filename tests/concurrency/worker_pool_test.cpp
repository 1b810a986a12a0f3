/*
 * Checks how posted tasks are run, failed and refused, both on a pool of threads and on the inline
 * executor. The pool tests meet their workers through atomics and promises, never sleeps, so a
 * slow machine delays them without changing the outcome. Thrown exceptions are looked for in the
 * shared engine log, which is why those tests clear it first.
 */
#include "platform/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "engine/log.h"

namespace {

using platform::InlineExecutor;
using platform::WorkerPool;

TEST(WorkerPool, HasTwoToFourThreadsUnlessToldAndRunsWorkOffTheCallingThread) {
    EXPECT_GE(WorkerPool::DefaultThreadCount(), 2);
    EXPECT_LE(WorkerPool::DefaultThreadCount(), 4);
    WorkerPool pool(3);
    EXPECT_EQ(pool.threadCount(), 3);

    std::mutex lock;
    std::set<std::thread::id> threads;
    std::atomic<int> done{0};
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(pool.Post([&] {
            std::lock_guard guard(lock);
            threads.insert(std::this_thread::get_id());
            ++done;
        }));
    }
    while (done < 200) std::this_thread::yield();
    // The last task raises the count while still holding the lock, so taking it here waits for
    // that task to let go before the set is read.
    std::lock_guard guard(lock);
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
    EXPECT_LE(threads.size(), 3u);
}

TEST(WorkerPool, AThrowingTaskIsAnErrorLineAndThePoolGoesOn) {
    engine::Log::ClearLines();
    WorkerPool pool(2);
    std::promise<void> after;
    pool.Post([] { throw std::runtime_error("estimate failed"); });
    pool.Post([&] { after.set_value(); });
    // Shutdown drops tasks that have not started, so it may only be called once the second task
    // has run.
    after.get_future().wait();
    pool.Shutdown();
    EXPECT_TRUE(engine::Log::Contains("estimate failed"));
}

TEST(WorkerPool, ShutdownFinishesRunningTasksDropsWaitingOnesAndRefusesMore) {
    WorkerPool pool(2);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> started{0}, finished{0}, waiting{0};
    for (int i = 0; i < 2; ++i) {
        pool.Post([&] {
            ++started;
            released.wait();
            ++finished;
        });
    }
    while (started < 2) std::this_thread::yield();
    for (int i = 0; i < 10; ++i) pool.Post([&] { ++waiting; });

    std::thread stopper([&] { pool.Shutdown(); });
    while (pool.Post([] {})) std::this_thread::yield();  // refused once shutdown has begun
    release.set_value();
    stopper.join();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(waiting, 0);
    EXPECT_FALSE(pool.Post([] {}));
}

TEST(InlineExecutor, RunsAtOnceOnTheCallingThreadAndLogsAThrow) {
    engine::Log::ClearLines();
    InlineExecutor inline_;
    std::thread::id ranOn;
    ASSERT_TRUE(inline_.Post([&] { ranOn = std::this_thread::get_id(); }));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(inline_.Post([] { throw std::runtime_error("inline failure"); }));
    EXPECT_TRUE(engine::Log::Contains("inline failure"));
}

}  // namespace
