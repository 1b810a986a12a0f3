/*
 * Tests the queue that carries work from worker threads to the main thread. Actions, routines and
 * async tasks are enqueued and then run when rt->Frame drains the queue, so the tests enqueue,
 * call Frame and check order, thread, results and log. Others destroy the dispatcher or end a
 * generation while work is waiting, and check that the work is dropped and its tasks fail. The
 * last ones cover promised posts, which make a frame of the manual clock wait for a worker.
 */
#include "shell/services/main_thread_dispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/generation.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/tweens.h"
#include "platform/worker_pool.h"
#include "tests/support/engine_fixture.h"

namespace {

using Commons::DispatchTask;
using Commons::MainThreadDispatcher;
using engine::SceneObject;

class DispatcherTest : public testing_support::EngineTest {
protected:
    // Members are initialised in the order of declaration, so holder must stay above dispatcher,
    // which is added to it.
    SceneObject* holder = SceneObject::Create("Dispatcher");
    MainThreadDispatcher* dispatcher = holder->AddComponent<MainThreadDispatcher>();
};

TEST_F(DispatcherTest, WorkFromSeveralThreadsRunsOnTheMainThreadInQueueOrderOnTheNextDrain) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex orderLock;
    std::vector<int> queued, ran;
    bool ranOffTheMainThread = false;
    {
        platform::WorkerPool pool(4);
        std::atomic<int> posted{0};
        for (int t = 0; t < 4; ++t) {
            for (int i = 0; i < 25; ++i) {
                // id is copied because the loop variables change before the job may run. Steps of
                // 100 per outer round keep the ids distinct: 0 to 24, 100 to 124 and so on.
                pool.Post([&, id = t * 100 + i] {
                    // Queueing and noting it under one lock makes the noted order the queue's.
                    std::lock_guard lock(orderLock);
                    const bool ok = MainThreadDispatcher::TryEnqueue([&, id] {
                        ran.push_back(id);
                        ranOffTheMainThread |= std::this_thread::get_id() != mainThread;
                    });
                    if (ok) queued.push_back(id);
                    // Counted last, so once the main thread reads 100 each job has already noted
                    // its id in queued.
                    ++posted;
                });
            }
        }
        while (posted < 100) std::this_thread::yield();
    }
    ASSERT_EQ(queued.size(), 100u);
    EXPECT_TRUE(ran.empty()) << "nothing runs before the main thread drains";
    EXPECT_EQ(dispatcher->pendingCount(), 100);

    rt->Frame(0);
    EXPECT_EQ(ran, queued);
    EXPECT_FALSE(ranOffTheMainThread);
    EXPECT_EQ(dispatcher->pendingCount(), 0);
}

TEST_F(DispatcherTest, AnActionRunsInTheDrainAndItsWrappingRoutineEndsOneFrameLater) {
    int runs = 0;
    std::thread worker([&] { MainThreadDispatcher::TryEnqueue([&] { ++runs; }); });
    worker.join();
    const int before = rt->routines().Count();
    rt->Frame(0);
    EXPECT_EQ(runs, 1);
    // The additional routine is the one wrapped around the action. The next frame ends it without
    // running the action again.
    EXPECT_EQ(rt->routines().Count(), before + 1);
    rt->Frame(0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(rt->routines().Count(), before);
}

TEST_F(DispatcherTest, AnActionMayQueueMoreAndWaitForAWorkerThatQueues) {
    std::vector<int> order;
    dispatcher->Enqueue([&] {
        order.push_back(1);
        // This is queued before the worker starts, so 3 comes ahead of 4. Both wait until the
        // current action has returned, which puts 2 before them.
        dispatcher->Enqueue([&] { order.push_back(3); });
        // The action waits for a worker that is itself queueing: no lock is held meanwhile.
        std::thread worker([&] { MainThreadDispatcher::TryEnqueue([&] { order.push_back(4); }); });
        worker.join();
        order.push_back(2);
    });
    rt->Frame(0);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4})) << "what the drain queued runs in the drain";
}

TEST_F(DispatcherTest, AQueuedRoutineStartsInTheDrain) {
    std::vector<int> steps;
    // The vector is a parameter and not a capture: a coroutine keeps its parameters in its own
    // frame, while captures stay behind in the lambda object.
    auto steps2 = [](std::vector<int>& out) -> engine::Routine {
        out.push_back(1);
        co_await engine::NextFrame();
        out.push_back(2);
    };
    // Calling steps2 only creates the routine. Its body does not begin until the drain, and the
    // part after NextFrame runs one frame later.
    dispatcher->Enqueue(steps2(steps));
    EXPECT_TRUE(steps.empty());
    rt->Frame(0);
    EXPECT_EQ(steps, (std::vector<int>{1}));
    rt->Frame(0);
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
}

TEST_F(DispatcherTest, AThrowingActionIsLoggedAndTheRestOfTheDrainRuns) {
    std::vector<int> ran;
    dispatcher->Enqueue([&] { ran.push_back(1); });
    dispatcher->Enqueue([] { throw std::runtime_error("boom"); });
    dispatcher->Enqueue([&] { ran.push_back(3); });
    DispatchTask failing = dispatcher->EnqueueAsync([] { throw std::runtime_error("async boom"); });
    DispatchTask fine = dispatcher->EnqueueAsync([&] { ran.push_back(5); });
    EXPECT_FALSE(failing.IsDone());

    rt->Frame(0);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 5}));
    // Two actions threw but one error is logged: the plain action has nobody to tell, while the
    // async one hands its error to the task.
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    EXPECT_TRUE(engine::Log::Contains("boom"));
    ASSERT_TRUE(failing.IsDone());
    EXPECT_FALSE(failing.Succeeded());
    EXPECT_EQ(failing.error(), "async boom") << "the task carries the error, not the log";
    EXPECT_TRUE(fine.Wait());
}

TEST_F(DispatcherTest, AWorkerWaitingOnAnAsyncActionHearsWhenTheMainThreadRanIt) {
    std::atomic<bool> done{false};
    bool succeeded = false;
    bool ran = false;
    std::thread worker([&] {
        DispatchTask task = MainThreadDispatcher::TryEnqueueAsync([&] { ran = true; });
        succeeded = task.Wait();
        done = true;
    });
    // A single frame could drain before the worker has queued anything, so frames go on until it
    // reports back. Joining first would hang, because the worker waits for a drain that only this
    // thread makes.
    while (!done) {
        rt->Frame(0);
        std::this_thread::yield();
    }
    // After the join the worker's plain write to succeeded can be read here without a lock.
    worker.join();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(succeeded);
}

TEST_F(DispatcherTest, OnlyTheFirstDispatcherRegistersAndOnlyItClearsTheRegistration) {
    SceneObject* other = SceneObject::Create("Other");
    // The second component finds a dispatcher registered and leaves it in place, so its own
    // removal must not clear that registration.
    other->AddComponent<MainThreadDispatcher>();
    EXPECT_EQ(MainThreadDispatcher::Instance(), dispatcher);
    SceneObject::DestroyImmediate(other);
    EXPECT_EQ(MainThreadDispatcher::Instance(), dispatcher)
        << "a copy going away leaves the registered dispatcher registered";
    SceneObject::DestroyImmediate(holder);
    EXPECT_FALSE(MainThreadDispatcher::Exists());
}

TEST_F(DispatcherTest, DestroyingItDropsQueuedWorkFailsItsTasksAndRefusesLaterWork) {
    bool ran = false;
    dispatcher->Enqueue([&] { ran = true; });
    DispatchTask task = MainThreadDispatcher::TryEnqueueAsync([&] { ran = true; });

    // A worker keeps posting while the dispatcher goes away.
    std::atomic<bool> stop{false};
    std::atomic<int> refused{0};
    // The posted action sets ran, so a single action that slipped through the teardown and still
    // ran would fail the test.
    std::thread poster([&] {
        while (!stop) {
            if (!MainThreadDispatcher::TryEnqueue([&] { ran = true; })) ++refused;
        }
    });
    while (dispatcher->pendingCount() < 10) std::this_thread::yield();
    // At least ten entries are waiting at this point, so the teardown meets a filled queue and a
    // thread that is still adding to it.
    SceneObject::DestroyImmediate(holder);
    while (refused == 0) std::this_thread::yield();
    // A refusal has been counted by now, so the running worker has also tried to post after the
    // registration was gone.
    stop = true;
    poster.join();

    rt->Frame(0);
    EXPECT_FALSE(ran);
    ASSERT_TRUE(task.IsDone()) << "a dropped task fails instead of never completing";
    EXPECT_FALSE(task.Succeeded());
    EXPECT_NE(task.error().find("destroyed"), std::string::npos) << task.error();
    EXPECT_EQ(MainThreadDispatcher::Instance(), nullptr);
    // No drain will come for this task, so it is handed back already failed. Left open, it would
    // block a caller of Wait for good.
    DispatchTask late = MainThreadDispatcher::TryEnqueueAsync([&] { ran = true; });
    EXPECT_TRUE(late.IsDone());
    EXPECT_FALSE(late.Succeeded());
}

TEST_F(DispatcherTest, AnActionThatDestroysTheDispatcherDropsTheRestOfItsDrain) {
    bool later = false;
    // The action runs from the queue of the very dispatcher it destroys, so the drain has to stop
    // there and not go on to the next entry.
    dispatcher->Enqueue([&] { SceneObject::DestroyImmediate(holder); });
    DispatchTask task = dispatcher->EnqueueAsync([&] { later = true; });
    rt->Frame(0);
    EXPECT_FALSE(later);
    EXPECT_TRUE(task.IsDone());
    EXPECT_FALSE(task.Succeeded());
}

// A table that asks workers for estimates and keeps the answer of its current hand only.
struct Estimator : engine::Component {
    engine::Generation hand;
    std::vector<int> answers;
    void Ask(platform::Executor& workers, int question) {
        // The token is taken when the question is asked, not when the worker gets to it, and so
        // ties the answer to the hand of that moment. out points into this component and may be
        // used only while the token is current, which is checked before the queued action runs.
        workers.Post([token = hand.Token(), question, out = &answers] {
            MainThreadDispatcher::TryEnqueue(token, [out, question] { out->push_back(question); });
        });
    }
};

TEST_F(DispatcherTest, ALateResultForAHandOrSceneThatMovedOnIsDropped) {
    SceneObject* table = SceneObject::Create("Table");
    auto* estimator = table->AddComponent<Estimator>();
    {
        platform::WorkerPool pool(2);
        estimator->Ask(pool, 1);
        estimator->Ask(pool, 2);
        while (dispatcher->pendingCount() < 2) std::this_thread::yield();
    }
    estimator->hand.Advance();  // the next hand began before the answers were drained
    {
        platform::WorkerPool pool(2);
        estimator->Ask(pool, 3);
        while (dispatcher->pendingCount() < 3) std::this_thread::yield();
    }
    // The three answers are all in the queue here, the two stale ones included. They are sorted
    // out in the drain and not when they are posted.
    rt->Frame(0);
    EXPECT_EQ(estimator->answers, (std::vector<int>{3}));

    std::vector<int> lost;
    // The token is held outside the table and survives it. Destroying the table ends the
    // generation behind it, so the queued action is skipped.
    const engine::GenerationToken token = estimator->hand.Token();
    std::thread worker(
        [&] { MainThreadDispatcher::TryEnqueue(token, [&] { lost.push_back(4); }); });
    worker.join();
    SceneObject::DestroyImmediate(table);  // the scene went while the answer waited
    rt->Frame(0);
    EXPECT_TRUE(lost.empty());
}

TEST_F(DispatcherTest, AQueuedActionRunsOnTheNextFrameOfAdvanceBy) {
    rt->Frame(0);  // the dispatcher is started
    double ranAt = -1;
    const double start = Now();
    bool timer = false;
    // Gives the clock a distant event to jump to. If the queued action did not count as due at
    // once, Advance could pass over the 5 s first and drain afterwards.
    engine::tw::DelayedCall(5, [&] { timer = true; });
    std::thread worker(
        [&] { MainThreadDispatcher::TryEnqueue([&] { ranAt = engine::Time::unscaledTime(); }); });
    worker.join();
    Advance(5);
    EXPECT_NEAR(ranAt, start, 1e-6) << "not 5 s later, after a jump over the idle time";
    EXPECT_TRUE(timer);
}

}  // namespace

namespace {

// A worker's promise holds a manual clock's next frame until the result is posted, so it comes
// in that frame; a window's frames never wait; a dropped promise lets the clock go at once.
TEST_F(DispatcherTest, APromisedResultHoldsTheManualClockUntilTheWorkerPostsIt) {
    engine::Generation owner;
    std::vector<int> got;
    {
        Commons::ExpectedPost promise = MainThreadDispatcher::Expect();
        ASSERT_TRUE(promise.valid());
        std::thread worker([&, p = std::move(promise)]() mutable {
            // The delay lets the frame below normally start before the result is posted, so the
            // result can be there after one frame only if that frame waits.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            p.Post(owner.Token(), [&got] { got.push_back(1); });
        });
        bool wants = false;
        EXPECT_EQ(rt->NextEventIn(&wants), 0) << "promised work is due at once";
        rt->Frame(0);
        EXPECT_EQ(got, std::vector<int>{1});
        worker.join();
    }
    {
        // Dropped unposted: nothing waits for it.
        Commons::ExpectedPost dropped = MainThreadDispatcher::Expect();
    }
    bool wants = false;
    // A negative time means that nothing is due: neither the promise already posted nor the
    // dropped one counts any longer.
    EXPECT_LT(rt->NextEventIn(&wants), 0);

    rt->realTime = true;
    // This promise stays open through a whole frame, which returns without the result. The frame
    // after Post then delivers it.
    Commons::ExpectedPost open = MainThreadDispatcher::Expect();
    rt->Frame(1.0 / 60);
    EXPECT_LT(rt->NextEventIn(&wants), 0) << "a window's frames are not held by it";
    EXPECT_TRUE(open.Post(owner.Token(), [&got] { got.push_back(2); }));
    rt->Frame(1.0 / 60);
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST(DispatcherPromise, WithoutADispatcherThereIsNoPromise) {
    // This test has no fixture and so no dispatcher. The caller gets an empty promise instead of
    // an error, and posting to it returns false.
    Commons::ExpectedPost none = MainThreadDispatcher::Expect();
    EXPECT_FALSE(none.valid());
    EXPECT_FALSE(none.Post({}, [] {}));
}

}  // namespace
