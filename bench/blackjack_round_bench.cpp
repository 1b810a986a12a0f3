// Blackjack headless through the table scene with its animations, the human seat on autoplay:
// what one round costs (rounds per real second, game seconds per real second), and the hot rule
// code (hand totals, the winner and the payout).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/whole_match_runner.h"
#include "engine/random.h"
#include "games/betting/blackjack/rules/blackjack_rules.h"
#include "games/betting/blackjack/blackjack_scene.h"
#include "games/betting/blackjack/game_manager.h"

namespace {

// Each iteration opens a table and plays 20 rounds (the table's start and shuffle included):
// the items are rounds.
void BM_BlackjackWholeRounds(benchmark::State& state) {
    constexpr int kRounds = 20;
    const bench::SceneRun run{Blackjack::kSceneName,
                              [](engine::SceneManager& scenes) {
                                  Blackjack::RegisterBlackjack(scenes);
                                  Blackjack::ResetAutoplayRoundCount();
                              },
                              [] { return Blackjack::AutoplayRoundCount() >= kRounds; },
                              "cardroom_blackjack_bench"};
    bench::ReportWholeRuns(
        state, "rounds_per_s",
        [&run](std::uint64_t seed) { return bench::PlaySceneUntil(seed, run); }, kRounds);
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
