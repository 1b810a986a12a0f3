// Tween throughput: one frame over many running tweens, and a minute of game time on the
// manual clock for a scene of looping tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/tweens.h"

namespace {

using namespace engine;

// Goal: 10,000 running tweens advance one frame in under 1 ms.
void BM_AdvanceTenThousandTweensOneFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Runtime rt;
    rt.Frame(0);
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 100; ++i) objects.push_back(SceneObject::Create("o"));
    for (int i = 0; i < 10000; ++i) {
        RectTransform& t = objects[static_cast<size_t>(i % 100)]->transform();
        switch (i % 3) {
            case 0:
                tw::AnchorPos(t, {100, 200}, 1e6f);
                break;
            case 1:
                tw::Scale(t, 2.0f, 1e6f);
                break;
            default:
                tw::LocalRotate(t, {0, 0, 90}, 1e6f);
                break;
        }
    }
    rt.Frame(1.0 / 60);
    for (auto _ : state) {
        rt.tweens().Update(16'667, 16'667, rt.time().frameCount + 1);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_AdvanceTenThousandTweensOneFrame)->Unit(benchmark::kMicrosecond);

// Goal: 200 looping tweens for 60 s of game time on the manual clock in under 50 ms.
void BM_MinuteOfLoopingTweens(benchmark::State& state) {
    Log::SetEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        Runtime rt;
        rt.Frame(0);
        for (int i = 0; i < 200; ++i) {
            SceneObject* o = SceneObject::Create("o");
            tw::AnchorPosY(o->transform(), 40, 0.5f + 0.01f * static_cast<float>(i))
                ->SetLoops(-1, LoopType::Yoyo);
        }
        state.ResumeTiming();
        rt.AdvanceBy(60.0);
        benchmark::DoNotOptimize(rt.time().frameCount);
    }
}
BENCHMARK(BM_MinuteOfLoopingTweens)->Unit(benchmark::kMillisecond);

}  // namespace
