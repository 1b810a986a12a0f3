// The arranging games' rules: the bots' arranging of a dealt hand and the value of a group.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "games/arranging/shared/rules/deal_rules.h"
#include "games/arranging/shared/rules/hand_arranging.h"

namespace {

// Shuffled deals of a fixed seed, so every run measures the same hands.
std::vector<Arranging::Hand> Deals(int count, int handSize) {
    // The generator starts from the same state on each call, so two calls with equal arguments
    // give equal deals. All deals of one call draw from this one running state, which is why they
    // differ from each other.
    std::uint64_t s = 42;
    auto draw = [&s](int k) {
        // The state wraps modulo 2^64, as unsigned arithmetic does. The low bits of such a
        // generator repeat after short periods, so the draw takes the bits from 33 up; the result
        // is 0 to k - 1, and k must be above 0.
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((s >> 33) % static_cast<std::uint64_t>(k));
    };
    std::vector<Arranging::Hand> hands;
    for (int d = 0; d < count; ++d) {
        Arranging::Hand deck = Arranging::FullDeck();
        Arranging::ShuffleDeck(deck, draw);
        hands.emplace_back(deck.begin(), deck.begin() + handSize);
    }
    return hands;
}

void Arrange(benchmark::State& state, Arranging::Game game) {
    const std::vector<Arranging::Hand> hands = Deals(256, Arranging::HandSize(game));
    std::size_t i = 0;
    for (auto _ : state) {
        // Arranging works on a copy, so the stored deals stay as dealt for later passes; the
        // copy's cost is part of the time measured.
        Arranging::Hand h = hands[i++ % hands.size()];
        Arranging::ArrangeBotHand(game, h);
        benchmark::DoNotOptimize(h.data());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ArrangeHazariHand(benchmark::State& state) {
    Arrange(state, Arranging::Game::Hazari);
}
BENCHMARK(BM_ArrangeHazariHand);

void BM_ArrangeNineCardHand(benchmark::State& state) {
    Arrange(state, Arranging::Game::NineCard);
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

}  // namespace
