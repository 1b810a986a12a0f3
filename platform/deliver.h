// How the stand-ins answer: on the main thread, on a later frame (never inside the call that
// asked), after a latency of real time, and only while the one who asked still lives.
#pragma once

#include <algorithm>
#include <functional>

#include "engine/handle.h"
#include "engine/tweens.h"

namespace platform {

// The asker's life; a service made without one answers as long as the runtime runs.
struct Asker {
    engine::LifeRef life;
    bool linked = false;
    static Asker Of(engine::LifeRef life) { return {std::move(life), true}; }
};

inline void DeliverLater(const Asker& asker, double latency, std::function<void()> fn) {
    auto call = engine::tw::DelayedCall(static_cast<float>(std::max(0.0, latency)), std::move(fn),
                                        /*realTime=*/true);
    if (asker.linked) {
        call->SetLink(asker.life);
    } else {
        call->KeepAcrossScenes();
    }
}

}  // namespace platform
