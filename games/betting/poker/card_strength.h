// The win estimate (its arithmetic in rules/win_estimate.h) as the table asks for it: the
// sampling runs on a worker, never on the main thread, and the worker posts the result to the
// main thread through the dispatcher, carrying the asker's generation token so that a result
// for a hand or a scene that has moved on is dropped. The result arrives when the worker
// delivers it; a manual clock waits for that before its next frame (the dispatcher's promise),
// so a seeded run sees it in the frame after the ask.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/generation.h"
#include "games/betting/poker/rules/win_estimate.h"

namespace platform {
class Executor;
}

namespace Poker {

class CardStrength : public WinEstimate {
public:
    // Where the sampling runs: an executor (tests, benchmarks), else the estimates' own
    // worker thread. None restores the default.
    static void SetExecutor(platform::Executor* executor);

    // Starts the estimate of the cards (2 to 7) and returns at once. Later, on the main thread
    // and only while token is current, callback gets the percentage.
    void GetWinProbability(Cards cards, std::uint64_t seed, engine::GenerationToken token,
                           std::function<void(int)> callback);
};

}  // namespace Poker
