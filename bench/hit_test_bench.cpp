// The pointer's hit test on a table's worth of objects: a felt under 52 cards, each with its
// face, rank and suits, a bar of buttons above them and a closed panel of 200 objects. Reported
// per hit test, over a grid of points across the screen (most land on a card or the felt).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace {

using namespace engine;

SceneObject* Box(const std::string& name, SceneObject* parent, Vec2 at, Vec2 size,
                 bool target = true) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->transform().anchoredPosition = at;
    o->transform().sizeDelta = size;
    o->AddComponent<Image>()->raycastTarget = target;
    return o;
}

void BM_RaycastTop(benchmark::State& state) {
    Log::SetEcho(false);
    RuntimeOptions o;
    o.seed = 1;
    o.screenWidth = 1080;
    o.screenHeight = 1920;
    auto rt = std::make_unique<Runtime>(std::move(o));
    rt->Frame(0);

    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* felt = Box("Felt", canvas, {0, 0}, {1080, 1920});
    for (int hand = 0; hand < 4; ++hand) {
        SceneObject* row = SceneObject::Create("Hand" + std::to_string(hand), felt);
        row->transform().anchoredPosition = {0, -700.0f + 450.0f * static_cast<float>(hand)};
        for (int i = 0; i < 13; ++i) {
            SceneObject* card = Box("Card" + std::to_string(i), row,
                                    {-480.0f + 80.0f * static_cast<float>(i), 0}, {160, 224});
            Box("Shadow", card, {6, -6}, {170, 234}, false);
            Box("Face", card, {0, 0}, {160, 224}, false);
            Box("Rank", card, {-50, 80}, {40, 40}, false);
            Box("Suit", card, {-50, 40}, {30, 30}, false);
            Box("BigSuit", card, {0, 0}, {80, 80}, false);
        }
    }
    SceneObject* panel = Box("Panel", canvas, {0, 0}, {900, 1200});
    for (int i = 0; i < 200; ++i) Box("Row" + std::to_string(i), panel, {0, 0}, {800, 40});
    panel->SetActive(false);
    SceneObject* bar = Box("Bar", canvas, {0, 880}, {1080, 160});
    for (int i = 0; i < 10; ++i) {
        Box("Button" + std::to_string(i), bar, {-450.0f + 100.0f * static_cast<float>(i), 0},
            {90, 90});
    }

    std::vector<Vec2> points;
    for (float x = 10; x < 1080; x += 53) {
        for (float y = 10; y < 1920; y += 71) points.push_back({x, y});
    }
    for (auto _ : state) {
        for (Vec2 p : points) benchmark::DoNotOptimize(EventSystem::RaycastTop(p));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * points.size()));
}
BENCHMARK(BM_RaycastTop)->Unit(benchmark::kMicrosecond);

}  // namespace
