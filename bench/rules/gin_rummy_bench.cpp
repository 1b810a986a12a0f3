// Gin Rummy's rules: the arrangement with the least deadwood of an 11-card hand (the goal: under
// 20 microseconds), the least deadwood alone, the 11-card discard, and the bot's discard.
#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "games/rummy/gin_rummy/rules/bot_rules.h"
#include "games/rummy/gin_rummy/rules/deck_rules.h"
#include "games/rummy/gin_rummy/rules/utilities.h"

namespace {

using namespace GinRummy;

// Hands of 11 from seeded shuffles, and two rich in melds that share cards.
std::vector<CardGroup> Hands() {
    std::vector<CardGroup> hands;
    std::mt19937 rng(7);
    for (int h = 0; h < 64; ++h) {
        CardGroup deck = MakeDeck(0);
        // The test compares before it decrements, so the body sees the last index down to 1. Each
        // card swaps with one at or below its own place, which makes every order equally likely as
        // far as the generator allows.
        for (std::size_t i = deck.size(); i-- > 1;)
            std::swap(deck[i], deck[std::uniform_int_distribution<std::size_t>(0, i)(rng)]);
        // The 11 cards stay in shuffled order, so the rules get unsorted hands.
        deck.resize(11);
        hands.push_back(deck);
    }
    // Worst kinds: long runs crossed by sets.
    auto fixed = [&](std::initializer_list<std::pair<int, int>> cards) {
        CardGroup g;
        for (auto [s, v] : cards) g.push_back(MakeCard(static_cast<GrCardType>(s), v));
        hands.push_back(g);
    };
    // Suit 0 runs from 3 to 7, while the fives lie in all four suits and the sixes in three.
    // Taking the five of suit 0 for a set leaves 3-4 and 6-7, both too short for a run, so the
    // search has to weigh one meld against the other.
    fixed({{0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 5}, {2, 5}, {3, 5}, {1, 6}, {2, 6}, {3, 7}});
    // Two runs from 1 to 4 are crossed by three twos, three threes and three fours, so most cards
    // fit both a run and a set.
    fixed({{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 2}, {2, 3}, {3, 4}});
    return hands;
}

void BM_GinRummyBestSort11(benchmark::State& state) {
    const std::vector<CardGroup> hands = Hands();
    std::size_t i = 0;
    for (auto _ : state) {
        // Passes walk the 66 hands in turn, so the time is an average in which the two crossed
        // hands weigh little; a slowdown on those alone shows up only faintly.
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
        // The key is the same on every pass, so the figure covers discards chosen by point only.
        benchmark::DoNotOptimize(
            Utilities::GetOptimalDiscard(hands[i++ % hands.size()], Utilities::DiscardKey::Point));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GinRummyOptimalDiscard11)->Unit(benchmark::kMicrosecond);

void BM_GinRummyBotDiscard11(benchmark::State& state) {
    const std::vector<CardGroup> hands = Hands();
    std::size_t i = 0;
    for (auto _ : state) {
        const CardGroup& hand = hands[i++ % hands.size()];
        // The callback always answers 0, so no chance enters through it and a hand gets the same
        // answer on every pass. The card passed beside the hand is its own last one, so it is
        // always among the 11.
        benchmark::DoNotOptimize(ChooseBotDiscardOrGin(hand, hand.back(), [](int) { return 0; }));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GinRummyBotDiscard11)->Unit(benchmark::kMicrosecond);

}  // namespace
