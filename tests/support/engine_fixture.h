// A fresh runtime per test: in-memory store, fixed seed, log lines cleared, and the build's
// shared art cache.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/art_cache.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
#ifdef CARDROOM_TEST_ART_CACHE
        // Art drawn once is loaded by every later test process instead of drawn again.
        engine::ArtCache::SetFolder(CARDROOM_TEST_ART_CACHE);
#endif
        engine::Log::ClearLines();
        engine::RuntimeOptions o;
        o.seed = 1234;
        rt = std::make_unique<engine::Runtime>(std::move(o));
        rt->Frame(0);  // the first frame, at time 0
    }
    ~EngineTest() override {
        rt.reset();
    }

    double Now() const {
        return engine::ToSeconds(rt->time().time);
    }
    // Advances real time, landing frames on due events.
    void Advance(double seconds, double maxFrame = 1.0 / 60.0) {
        rt->AdvanceBy(seconds, maxFrame);
    }

    std::unique_ptr<engine::Runtime> rt;
};

}  // namespace testing_support
