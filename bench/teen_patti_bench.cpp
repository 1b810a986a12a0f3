// Teen Patti: the evaluation of a three-card hand and the comparison of two, and a whole seeded
// match headless through the table scene with its animations (matches per real second and game
// seconds per real second).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/sdl/fonts.h"
#include "games/betting/teen_patti/card_evaluator.h"
#include "games/betting/teen_patti/teen_patti_scene.h"
#include "platform/ad_service.h"
#include "platform/vibration.h"
#include "shell/lobby/direct_start.h"
#include "shell/lobby/shell_scenes.h"
#include "shell/services/ad_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_descriptors.h"
#include "shell/services/game_registration.h"

namespace {

using namespace TeenPatti;

std::vector<Hand> SeededHands(int count) {
    std::mt19937 random(101);
    std::vector<Hand> hands;
    for (int i = 0; i < count; ++i) {
        std::vector<int> deck(52);
        for (int k = 0; k < 52; ++k) deck[static_cast<std::size_t>(k)] = k;
        std::shuffle(deck.begin(), deck.end(), random);
        Hand h;
        for (int k = 0; k < 3; ++k) {
            const int c = deck[static_cast<std::size_t>(k)];
            h.push_back(MakeCard(static_cast<CardType>(c / 13), c % 13 + 2));
        }
        hands.push_back(std::move(h));
    }
    return hands;
}

// Goal: a hand's number in well under a microsecond.
void BM_TeenPattiEvaluation(benchmark::State& state) {
    const CardEvaluator evaluator;
    std::vector<Hand> hands = SeededHands(1024);
    std::size_t i = 0;
    for (auto _ : state) {
        Hand& h = hands[i++ & 1023];
        benchmark::DoNotOptimize(evaluator.GetCardGroupEvaluation(h));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TeenPattiEvaluation);

void BM_TeenPattiComparison(benchmark::State& state) {
    const CardEvaluator evaluator;
    const std::vector<Hand> hands = SeededHands(1024);
    std::size_t i = 0;
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            evaluator.IsFirstHandBetter(hands[i & 1023], hands[(i + 1) & 1023]));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TeenPattiComparison);

// Runs frames that land on the next due event until a match has ended; the game seconds taken.
double PlayOneMatch(std::uint64_t seed) {
    engine::Log::ClearLines();
    engine::RuntimeOptions o;
    o.seed = seed;
    auto rt = std::make_unique<engine::Runtime>(std::move(o));
    const auto dir = std::filesystem::temp_directory_path() / "cardroom_teen_patti_bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Application::SetDataPath(dir.string());
    rt->Frame(0);
    Commons::ClearGameDescriptors();
    Commons::RegisterShellScenes(rt->scenes());
    RegisterTeenPatti(rt->scenes());
    Commons::AutoplaySeat::SetOn(true);
    Commons::SetBeforeTableHook([seed](const std::string&) { engine::Random::Seed(seed); });
    if (!Commons::StartInScene(rt->scenes(), kSceneName)) return 0;
    const engine::Micros frame = engine::ToMicros(1.0 / 60);
    while (!engine::Log::Contains("__MatchResult:")) {
        if (Commons::AdManager* ads = Commons::AdManager::Instance.get()) {
            platform::HouseAdvert* advert = ads->service() ? ads->service()->showing() : nullptr;
            if (advert && advert->canClose()) advert->Close();
        }
        bool wantsFrames = false;
        const engine::Micros due = rt->NextEventIn(&wantsFrames);
        if (due < 0 && !wantsFrames) break;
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

void BM_TeenPattiWholeMatch(benchmark::State& state) {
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
BENCHMARK(BM_TeenPattiWholeMatch)->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace
