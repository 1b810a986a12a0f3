// Poker's hot rule code: the table-driven best-five-of-seven strength (the goal: at least 50
// million hands a second on one core), the showdown's 21-subset search it stands for, and the
// 1000-sample win estimate (the goal: under 0.2 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "games/betting/poker/rules/card_evaluator.h"
#include "games/betting/poker/rules/win_estimate.h"

namespace {

using namespace Poker;

// Random seven-card hands from a shuffled deck, as packed codes.
std::vector<std::array<std::uint8_t, 7>> Hands(int n) {
    std::mt19937 rng(29);
    std::array<std::uint8_t, 52> deck{};
    for (int i = 0; i < 52; ++i) deck[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    std::vector<std::array<std::uint8_t, 7>> out(static_cast<std::size_t>(n));
    for (auto& h : out) {
        std::shuffle(deck.begin(), deck.end(), rng);
        std::copy_n(deck.begin(), 7, h.begin());
    }
    return out;
}

void BM_PokerSevenCardBestHand(benchmark::State& state) {
    const auto hands = Hands(1 << 16);
    std::size_t i = 0;
    int sink = 0;
    for (auto _ : state) {
        sink ^= BestHandStrength(hands[i].data(), 7);
        i = (i + 1) & (hands.size() - 1);
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PokerSevenCardBestHand);

void BM_PokerBestComboBySubsets(benchmark::State& state) {
    const auto hands = Hands(1024);
    std::vector<Cards> cards;
    for (const auto& h : hands) {
        Cards c;
        for (std::uint8_t code : h)
            c.emplace_back(static_cast<Commons::CardType>(code & 3), (code >> 2) + 2);
        cards.push_back(std::move(c));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CardEvaluator::GetBestCardCombo(cards[i]));
        i = (i + 1) % cards.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PokerBestComboBySubsets);

void BM_PokerWinEstimate1000Samples(benchmark::State& state) {
    const Cards known = ParseCards("As Kd 7h 2c 9s");
    std::uint64_t seed = 1;
    for (auto _ : state) benchmark::DoNotOptimize(WinEstimate::MeanEvaluation(known, seed++));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PokerWinEstimate1000Samples)->Unit(benchmark::kMicrosecond);

}  // namespace
