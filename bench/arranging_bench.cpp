// Hazari and Nine-Card: the arranging of a dealt hand, the group value, a whole Hazari deal and
// a whole Nine-Card match through the table scenes, headless, with their animations.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/sdl/fonts.h"
#include "games/arranging/hazari/hazari_game.h"
#include "games/arranging/hazari/hazari_scene.h"
#include "games/arranging/nine_card/nine_card_game.h"
#include "games/arranging/nine_card/nine_card_scene.h"
#include "games/arranging/shared/deal_rules.h"
#include "games/arranging/shared/hand_arranging.h"
#include "platform/ad_service.h"
#include "platform/vibration.h"
#include "shell/lobby/direct_start.h"
#include "shell/lobby/shell_scenes.h"
#include "shell/services/ad_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_descriptors.h"
#include "shell/services/game_registration.h"

namespace {

std::vector<Arranging::Hand> Deals(int count, int handSize) {
    std::vector<Arranging::Hand> hands;
    engine::Rng rng(42);
    for (int d = 0; d < count; ++d) {
        Arranging::Hand deck = Arranging::FullDeck();
        Arranging::ShuffleDeck(deck, [&rng](int k) { return rng.Next(k); });
        hands.emplace_back(deck.begin(), deck.begin() + handSize);
    }
    return hands;
}

void BM_ArrangeHazariHand(benchmark::State& state) {
    const std::vector<Arranging::Hand> hands = Deals(256, 13);
    std::size_t i = 0;
    for (auto _ : state) {
        Arranging::Hand h = hands[i++ % hands.size()];
        Arranging::ArrangeBotHand(Arranging::Game::Hazari, h);
        benchmark::DoNotOptimize(h.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ArrangeHazariHand);

void BM_ArrangeNineCardHand(benchmark::State& state) {
    const std::vector<Arranging::Hand> hands = Deals(256, 9);
    std::size_t i = 0;
    for (auto _ : state) {
        Arranging::Hand h = hands[i++ % hands.size()];
        Arranging::ArrangeBotHand(Arranging::Game::NineCard, h);
        benchmark::DoNotOptimize(h.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ArrangeNineCardHand);

void BM_GroupValue(benchmark::State& state) {
    const std::vector<Arranging::Hand> hands = Deals(256, 3);
    std::size_t i = 0;
    for (auto _ : state) {
        const Arranging::Hand& h = hands[i++ % hands.size()];
        benchmark::DoNotOptimize(Arranging::GetCombinationValue(h[0], h[1], h[2]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GroupValue);

// Runs frames that land on the next due event until done(); the game seconds taken.
double PlayScene(std::uint64_t seed, const char* scene,
                 const std::function<void(engine::SceneManager&)>& registerGame,
                 const std::function<bool()>& done) {
    engine::Log::ClearLines();
    engine::RuntimeOptions o;
    o.seed = seed;
    auto rt = std::make_unique<engine::Runtime>(std::move(o));
    const auto dir = std::filesystem::temp_directory_path() / "cardroom_arranging_bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Application::SetDataPath(dir.string());
    rt->Frame(0);
    Commons::ClearGameDescriptors();
    Commons::RegisterShellScenes(rt->scenes());
    registerGame(rt->scenes());
    Commons::AutoplaySeat::SetOn(true);
    Commons::SetBeforeTableHook([seed](const std::string&) { engine::Random::Seed(seed); });
    if (!Commons::StartInScene(rt->scenes(), scene)) return 0;
    const engine::Micros frame = engine::ToMicros(1.0 / 60);
    while (!done()) {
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

template <class Play>
void RunWhole(benchmark::State& state, Play play) {
    engine::sdl::InstallFonts();
    platform::Haptics::SetTestHook([](std::int64_t, std::string&) { return true; });
    std::uint64_t seed = 1;
    double gameSeconds = 0, realSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        gameSeconds += play(seed++);
        realSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    platform::Haptics::SetTestHook(nullptr);
    state.SetItemsProcessed(state.iterations());
    state.counters["per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["game_s_per_real_s"] = realSeconds > 0 ? gameSeconds / realSeconds : 0;
}

void BM_HazariWholeDeal(benchmark::State& state) {
    RunWhole(state, [](std::uint64_t seed) {
        // One deal ends when the second one is dealt.
        return PlayScene(seed, Hazari::kSceneName, Hazari::RegisterHazari, [] {
            Hazari::HazariGame* g = Hazari::HazariGame::instance.get();
            return g && g->dealCount >= 2;
        });
    });
}
BENCHMARK(BM_HazariWholeDeal)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_NineCardWholeMatch(benchmark::State& state) {
    RunWhole(state, [](std::uint64_t seed) {
        NineCard::MatchCount() = 0;
        return PlayScene(seed, NineCard::kSceneName, NineCard::RegisterNineCard,
                         [] { return NineCard::MatchCount() >= 1; });
    });
}
BENCHMARK(BM_NineCardWholeMatch)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
