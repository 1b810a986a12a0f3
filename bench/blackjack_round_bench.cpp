// Blackjack headless through the table scene with its animations, the human seat on autoplay:
// what one round costs (rounds per real second, game seconds per real second), and the hot rule
// code (hand totals, the winner and the payout).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/sdl/fonts.h"
#include "games/betting/blackjack/blackjack_rules.h"
#include "games/betting/blackjack/blackjack_scene.h"
#include "games/betting/blackjack/game_manager.h"
#include "platform/ad_service.h"
#include "platform/vibration.h"
#include "shell/lobby/direct_start.h"
#include "shell/lobby/shell_scenes.h"
#include "shell/services/ad_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_descriptors.h"
#include "shell/services/game_registration.h"

namespace {

// Opens the table seeded and plays `rounds` rounds, frames landing on the next due event; the
// game seconds taken (the table's start and shuffle included).
double PlayRounds(std::uint64_t seed, int rounds) {
    engine::Log::ClearLines();
    engine::RuntimeOptions o;
    o.seed = seed;
    auto rt = std::make_unique<engine::Runtime>(std::move(o));
    const auto dir = std::filesystem::temp_directory_path() / "cardroom_blackjack_bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Application::SetDataPath(dir.string());
    rt->Frame(0);
    Commons::ClearGameDescriptors();
    Commons::RegisterShellScenes(rt->scenes());
    Blackjack::RegisterBlackjack(rt->scenes());
    Blackjack::ResetAutoplayRoundCount();
    Commons::AutoplaySeat::SetOn(true);
    Commons::SetBeforeTableHook([seed](const std::string&) { engine::Random::Seed(seed); });
    if (!Commons::StartInScene(rt->scenes(), Blackjack::kSceneName)) return 0;
    const engine::Micros frame = engine::ToMicros(1.0 / 60);
    while (Blackjack::AutoplayRoundCount() < rounds) {
        if (Commons::AdManager* ads = Commons::AdManager::Instance.get()) {
            platform::HouseAdvert* advert = ads->service() ? ads->service()->showing() : nullptr;
            if (advert && advert->canClose() && !advert->rewarded()) advert->Close();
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

// Each iteration opens a table and plays 20 rounds: the items are rounds.
void BM_BlackjackWholeRounds(benchmark::State& state) {
    constexpr int kRounds = 20;
    engine::sdl::InstallFonts();
    platform::Haptics::SetTestHook([](std::int64_t, std::string&) { return true; });
    std::uint64_t seed = 1;
    double gameSeconds = 0;
    double realSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        gameSeconds += PlayRounds(seed++, kRounds);
        realSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    platform::Haptics::SetTestHook(nullptr);
    state.SetItemsProcessed(state.iterations() * kRounds);
    state.counters["rounds_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kRounds), benchmark::Counter::kIsRate);
    state.counters["game_s_per_real_s"] = realSeconds > 0 ? gameSeconds / realSeconds : 0;
}
BENCHMARK(BM_BlackjackWholeRounds)->Unit(benchmark::kMillisecond)->MinTime(5);

Blackjack::BlackJackCards RandomHand(engine::Rng& rng) {
    Blackjack::BlackJackCards hand;
    const int n = rng.Next(2, 6);
    for (int i = 0; i < n; ++i) {
        hand.push_back(std::make_shared<Blackjack::BlackJackCard>(
            static_cast<Commons::CardType>(rng.Next(0, 4)), rng.Next(2, 15)));
    }
    return hand;
}

// Totals, winner, banner and payout of one settled hand.
void BM_BlackjackSettleHand(benchmark::State& state) {
    engine::Rng rng(7);
    std::vector<Blackjack::BlackJackCards> players, dealers;
    for (int i = 0; i < 256; ++i) {
        players.push_back(RandomHand(rng));
        dealers.push_back(RandomHand(rng));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& p = players[i & 255];
        const auto& d = dealers[i & 255];
        const auto winner = Blackjack::GameData::GetMatchWinner(p, d);
        const bool natural = Blackjack::GameData::IsBlackjack(p);
        benchmark::DoNotOptimize(
            Blackjack::SettlementAmount(100 + static_cast<int>(i & 7), winner, natural));
        benchmark::DoNotOptimize(Blackjack::GameData::BannerFor(p, winner));
        benchmark::DoNotOptimize(Blackjack::GameData::PointsLabel(p));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BlackjackSettleHand);

}  // namespace
