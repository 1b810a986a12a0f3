// Indian Rummy: a whole seeded game through the table scene, headless, with its animations (games
// per real second and game seconds per real second, for 2, 3 and 4 seats), and the automatic
// grouping of a 14-card hand, which every bot turn runs several times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/sdl/fonts.h"
#include "games/rummy/indian_rummy/bot_rules.h"
#include "games/rummy/indian_rummy/deck_rules.h"
#include "games/rummy/indian_rummy/game_manager.h"
#include "games/rummy/indian_rummy/indian_rummy_scene.h"
#include "games/rummy/indian_rummy/utilities.h"
#include "platform/ad_service.h"
#include "platform/vibration.h"
#include "shell/lobby/direct_start.h"
#include "shell/lobby/shell_scenes.h"
#include "shell/services/ad_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_descriptors.h"
#include "shell/services/game_registration.h"

namespace {

using namespace IndianRummy;

// Runs frames that land on the next due event until the game has ended; the game seconds taken.
constexpr int kStepCap = 400000;

double PlayOneGame(std::uint64_t seed, int seats, bool* ended) {
    *ended = true;
    engine::Log::ClearLines();
    engine::RuntimeOptions o;
    o.seed = seed;
    auto rt = std::make_unique<engine::Runtime>(std::move(o));
    const auto dir = std::filesystem::temp_directory_path() / "cardroom_indian_rummy_bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Application::SetDataPath(dir.string());
    rt->Frame(0);
    Commons::ClearGameDescriptors();
    Commons::RegisterShellScenes(rt->scenes());
    RegisterIndianRummy(rt->scenes());
    GameManager::ResetMatchCount();
    GameManager::SetForcedPlayerCount(seats);
    Commons::AutoplaySeat::SetOn(true);
    Commons::SetBeforeTableHook([seed](const std::string&) { engine::Random::Seed(seed); });
    if (!Commons::StartInScene(rt->scenes(), kSceneName)) return 0;
    const engine::Micros frame = engine::ToMicros(1.0 / 60);
    // A game lasts at most a few thousand steps; one that does not end is a fault to report.
    int steps = 0;
    while (GameManager::MatchCount() < 1) {
        if (++steps > kStepCap) {
            *ended = false;
            break;
        }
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
    GameManager::SetForcedPlayerCount(0);
    rt.reset();
    Commons::ClearGameDescriptors();
    return gameSeconds;
}

void BM_IndianRummyWholeGame(benchmark::State& state) {
    engine::sdl::InstallFonts();
    platform::Haptics::SetTestHook([](std::int64_t, std::string&) { return true; });
    const int seats = static_cast<int>(state.range(0));
    std::uint64_t seed = 1;
    double gameSeconds = 0;
    double realSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bool ended = true;
        gameSeconds += PlayOneGame(seed, seats, &ended);
        if (!ended) {
            state.SkipWithError(
                engine::Cat("seed ", seed, " with ", seats, " seats never ended").c_str());
            break;
        }
        ++seed;
        realSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    platform::Haptics::SetTestHook(nullptr);
    state.SetItemsProcessed(state.iterations());
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["game_s_per_real_s"] = realSeconds > 0 ? gameSeconds / realSeconds : 0;
}
BENCHMARK(BM_IndianRummyWholeGame)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(5);

// Seeded 14-card hands from a shuffled deck with the wild card's jokers, as a bot holds them.
std::vector<CardList> Hands(int count) {
    engine::Rng rng(12345);
    std::vector<CardList> hands;
    for (int h = 0; h < count; ++h) {
        CardList deck = MakeDeckCards();
        for (std::size_t i = deck.size(); i > 1; --i)
            std::swap(deck[i - 1], deck[static_cast<std::size_t>(rng.Next(static_cast<int>(i)))]);
        TurnIntoJokers(deck, *deck.back());
        hands.emplace_back(deck.begin(), deck.begin() + 14);
    }
    return hands;
}

void BM_IndianRummyAutoGrouping14(benchmark::State& state) {
    const std::vector<CardList> hands = Hands(256);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Utilities::AiCardsCheck(hands[i++ % hands.size()], true));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IndianRummyAutoGrouping14);

void BM_IndianRummyBotDiscard(benchmark::State& state) {
    const std::vector<CardList> hands = Hands(256);
    std::size_t i = 0;
    for (auto _ : state) {
        const CardList& hand = hands[i++ % hands.size()];
        benchmark::DoNotOptimize(ChooseDiscard(hand, hand.back(), [](int) { return 0; }));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IndianRummyBotDiscard);

}  // namespace
