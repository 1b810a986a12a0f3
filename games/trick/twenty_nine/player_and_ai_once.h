// The once-only answer wrapper of the seat base.
#pragma once

#include <memory>

#include "engine/log.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/player_and_ai.h"

namespace TwentyNine {

// The answered flag is shared, so copies of the returned function still allow one answer between
// them. The round token is taken when the request is made, not when it is answered.
template <class... A>
std::function<void(A...)> PlayerAndAI::Once(std::function<void(A...)> callback) {
    ++_requests;
    auto answered = std::make_shared<bool>(false);
    const engine::GenerationToken token = gameManager->RoundToken();
    const int seat = playerIndex;
    int* answers = &_answers;
    return [=](A... args) {
        if (*answered) {
            engine::Log::Error(engine::Cat("__Seat: Player ", seat, " answered a request twice"));
            return;
        }
        *answered = true;
        if (!token.IsCurrent()) {
            engine::Log::Info(engine::Cat("__Seat: Player ", seat, " answered an old round"));
            return;
        }
        // Counted only after both checks, so an answer to an old round leaves the requests ahead
        // of the answers.
        ++*answers;
        callback(args...);
    };
}

}  // namespace TwentyNine
