// Gin Rummy: the arrangement with the least deadwood of an 11-card hand (the goal: under 20
// microseconds), the 11-card discard, and a whole seeded match through the table scene,
// headless, with its animations (matches per real second and game seconds per real second).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/sdl/fonts.h"
#include "games/rummy/gin_rummy/game_manager.h"
#include "games/rummy/gin_rummy/gin_rummy_scene.h"
#include "games/rummy/gin_rummy/utilities.h"
#include "platform/ad_service.h"
#include "platform/vibration.h"
#include "shell/lobby/direct_start.h"
#include "shell/lobby/shell_scenes.h"
#include "shell/services/ad_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_descriptors.h"
#include "shell/services/game_registration.h"

namespace {

using namespace GinRummy;

// Hands of 11 from seeded shuffles, several of them rich in melds that share cards.
std::vector<CardGroup> Hands() {
    std::vector<CardGroup> hands;
    engine::Rng rng(7);
    for (int h = 0; h < 64; ++h) {
        CardGroup deck;
        for (int s = 0; s < 4; ++s)
            for (int v = 1; v <= 13; ++v) deck.push_back(MakeCard(static_cast<GrCardType>(s), v));
        for (std::size_t i = deck.size(); i-- > 1;)
            std::swap(deck[i],
                      deck[static_cast<std::size_t>(rng.Next(0, static_cast<int>(i) + 1))]);
        deck.resize(11);
        hands.push_back(deck);
    }
    // Worst kinds: long runs crossed by sets.
    auto fixed = [&](std::initializer_list<std::pair<int, int>> cards) {
        CardGroup g;
        for (auto [s, v] : cards) g.push_back(MakeCard(static_cast<GrCardType>(s), v));
        hands.push_back(g);
    };
    fixed({{0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 5}, {2, 5}, {3, 5}, {1, 6}, {2, 6}, {3, 7}});
    fixed({{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 2}, {2, 3}, {3, 4}});
    return hands;
}

void BM_GinRummyBestSort11(benchmark::State& state) {
    const std::vector<CardGroup> hands = Hands();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Utilities::GetBestSort(hands[i++ % hands.size()], true));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GinRummyBestSort11)->Unit(benchmark::kMicrosecond);

void BM_GinRummyMinDeadwood11(benchmark::State& state) {
    const std::vector<CardGroup> hands = Hands();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Utilities::GetMinDeadwood(hands[i++ % hands.size()]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GinRummyMinDeadwood11)->Unit(benchmark::kMicrosecond);

void BM_GinRummyOptimalDiscard11(benchmark::State& state) {
    const std::vector<CardGroup> hands = Hands();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Utilities::GetOptimalDiscard(hands[i++ % hands.size()], Utilities::DiscardKey::Point));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GinRummyOptimalDiscard11)->Unit(benchmark::kMicrosecond);

// Runs frames that land on the next due event until a match has ended; the game seconds taken.
double PlayOneMatch(std::uint64_t seed) {
    engine::Log::ClearLines();
    engine::RuntimeOptions o;
    o.seed = seed;
    auto rt = std::make_unique<engine::Runtime>(std::move(o));
    const auto dir = std::filesystem::temp_directory_path() / "cardroom_gin_rummy_bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Application::SetDataPath(dir.string());
    rt->Frame(0);
    Commons::ClearGameDescriptors();
    Commons::RegisterShellScenes(rt->scenes());
    RegisterGinRummy(rt->scenes());
    ResetAutoplayMatchCount();
    Commons::AutoplaySeat::SetOn(true);
    Commons::SetBeforeTableHook([seed](const std::string&) { engine::Random::Seed(seed); });
    if (!Commons::StartInScene(rt->scenes(), kSceneName)) return 0;
    const engine::Micros frame = engine::ToMicros(1.0 / 60);
    while (AutoplayMatchCount() < 1) {
        if (Commons::AdManager* ads = Commons::AdManager::Instance.get()) {
            platform::HouseAdvert* advert = ads->service() ? ads->service()->showing() : nullptr;
            if (advert && advert->canClose()) advert->Close();
        }
        bool wantsFrames = false;
        const engine::Micros due = rt->NextEventIn(&wantsFrames);
        if (due < 0 && !wantsFrames) break;  // the table waits for nobody: stop
        engine::Micros step = due < 0 ? frame : due;
        if (wantsFrames) step = std::min(step, frame);
        rt->FrameMicros(std::max<engine::Micros>(step, 0));
    }
    const double gameSeconds = engine::ToSeconds(rt->time().time);
    Commons::SetBeforeTableHook(nullptr);
    Commons::AutoplaySeat::SetOn(false);
    rt.reset();
    Commons::ClearGameDescriptors();
    return gameSeconds;
}

void BM_GinRummyWholeMatch(benchmark::State& state) {
    engine::sdl::InstallFonts();
    platform::Haptics::SetTestHook([](std::int64_t, std::string&) { return true; });
    std::uint64_t seed = 1;
    double gameSeconds = 0;
    double realSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        gameSeconds += PlayOneMatch(seed++);
        realSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    platform::Haptics::SetTestHook(nullptr);
    state.SetItemsProcessed(state.iterations());
    state.counters["matches_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["game_s_per_real_s"] = realSeconds > 0 ? gameSeconds / realSeconds : 0;
}
BENCHMARK(BM_GinRummyWholeMatch)->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace
