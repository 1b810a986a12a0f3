#include "games/betting/poker/card_strength.h"

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "engine/art_cache.h"
#include "platform/worker_pool.h"
#include "shell/services/main_thread_dispatcher.h"

namespace Poker {
namespace {

std::atomic<platform::Executor*> gExecutor{nullptr};

void Post(std::function<void()> task) {
    if (platform::Executor* e = gExecutor.load()) {
        if (e->Post(task)) return;
    } else if (const engine::ArtCache::Post workers = engine::ArtCache::Workers()) {
        if (workers(task)) return;
    }
    task();
}

}  // namespace

void CardStrength::SetExecutor(platform::Executor* executor) {
    gExecutor = executor;
}

namespace {

// One estimate: sampled by whichever comes first, a worker or the main thread when the result
// is due, so it is never lost and never sampled twice.
struct EstimateJob {
    Cards cards;
    std::uint64_t seed = 0;
    std::atomic<int> stage{0};  // 0 waiting, 1 sampling, 2 done
    std::mutex lock;
    std::condition_variable done;
    double mean = 0;

    bool Claim() {
        int waiting = 0;
        return stage.compare_exchange_strong(waiting, 1);
    }
    void Run() {
        const double m = CardStrength::MeanEvaluation(cards, seed);
        {
            std::lock_guard guard(lock);
            mean = m;
            stage = 2;
        }
        done.notify_all();
    }
    double Result() {
        if (Claim()) {
            Run();
        } else {
            std::unique_lock guard(lock);
            done.wait(guard, [this] { return stage.load() == 2; });
        }
        std::lock_guard guard(lock);
        return mean;
    }
};

}  // namespace

void CardStrength::GetWinProbability(Cards cards, std::uint64_t seed, engine::GenerationToken token,
                                     std::function<void(int)> callback) {
    auto job = std::make_shared<EstimateJob>();
    job->cards = std::move(cards);
    job->seed = seed;
    // The result is due in the next frame's drain, whenever the worker finishes: a seeded run
    // sees every result in the same frame. By then the sampling (a fraction of a millisecond)
    // is done, so the main thread does not wait for it.
    if (!Commons::MainThreadDispatcher::TryEnqueue(token, [job, callback = std::move(callback)] {
            const double mean = job->Result();
            if (callback) callback(GetWinPercentage(mean));
        })) {
        return;
    }
    Post([job] {
        if (job->Claim()) job->Run();
    });
}

}  // namespace Poker
