// Indian Rummy: a whole seeded game through the table scene, headless, with its animations (games
// per real second and game seconds per real second, for 2, 3 and 4 seats), and the automatic
// grouping of a 14-card hand, which every bot turn runs several times.
#include <benchmark/benchmark.h>

#include "bench/whole_match_runner.h"
#include "engine/random.h"
#include "games/rummy/indian_rummy/rules/bot_rules.h"
#include "games/rummy/indian_rummy/rules/deck_rules.h"
#include "games/rummy/indian_rummy/game_manager.h"
#include "games/rummy/indian_rummy/indian_rummy_scene.h"
#include "games/rummy/indian_rummy/rules/utilities.h"

namespace {

using namespace IndianRummy;

// A game lasts at most a few thousand steps; one that does not end is a fault to report.
constexpr int kStepCap = 400000;

void BM_IndianRummyWholeGame(benchmark::State& state) {
    const int seats = static_cast<int>(state.range(0));
    const bench::SceneRun run{kSceneName,
                              [seats](engine::SceneManager& scenes) {
                                  RegisterIndianRummy(scenes);
                                  GameManager::ResetMatchCount();
                                  GameManager::SetForcedPlayerCount(seats);
                              },
                              [] { return GameManager::MatchCount() >= 1; },
                              "cardroom_indian_rummy_bench", kStepCap};
    bench::ReportWholeRuns(state, "games_per_s", [&run](std::uint64_t seed) {
        const bench::SceneRunResult r = bench::PlaySceneUntil(seed, run);
        GameManager::SetForcedPlayerCount(0);
        return r;
    });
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
