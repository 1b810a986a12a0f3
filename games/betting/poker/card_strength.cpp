#include "games/betting/poker/card_strength.h"

#include <atomic>
#include <memory>

#include "engine/log.h"
#include "platform/worker_pool.h"
#include "shell/services/main_thread_dispatcher.h"

namespace Poker {
namespace {

std::atomic<platform::Executor*> gExecutor{nullptr};

// The estimates' own worker, started on first use: one thread, so results come back in the
// order they were asked for, and never behind the art jobs of the shared workers.
platform::Executor& EstimateWorker() {
    static platform::WorkerPool worker(1);
    return worker;
}

}  // namespace

void CardStrength::SetExecutor(platform::Executor* executor) {
    gExecutor = executor;
}

void CardStrength::GetWinProbability(Cards cards, std::uint64_t seed, engine::GenerationToken token,
                                     std::function<void(int)> callback) {
    Commons::ExpectedPost promise = Commons::MainThreadDispatcher::Expect();
    // No dispatcher: nothing could take the result back to the main thread.
    if (!promise.valid()) return;
    // The task owns the promise: run, it posts the result; dropped unrun, it lets the clock go.
    auto job = std::make_shared<Commons::ExpectedPost>(std::move(promise));
    auto task = [job, cards = std::move(cards), seed, token = std::move(token),
                 callback = std::move(callback)]() mutable {
        const int percentage = GetWinPercentage(MeanEvaluation(cards, seed));
        job->Post(std::move(token), [percentage, callback = std::move(callback)] {
            if (callback) callback(percentage);
        });
    };
    platform::Executor* executor = gExecutor.load();
    if (!executor) executor = &EstimateWorker();
    if (!executor->Post(std::move(task)))
        engine::Log::Error("__GetWinProbability: the worker takes no more work; no estimate");
}

}  // namespace Poker
