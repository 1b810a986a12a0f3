// Indian Rummy's rules: the automatic grouping of a 14-card hand, which every bot turn runs
// several times, and the bot's discard.
#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "games/rummy/indian_rummy/rules/bot_rules.h"
#include "games/rummy/indian_rummy/rules/deck_rules.h"
#include "games/rummy/indian_rummy/rules/utilities.h"

namespace {

using namespace IndianRummy;

// Seeded 14-card hands from a shuffled deck with the wild card's jokers, as a bot holds them.
std::vector<CardList> Hands(int count) {
    std::mt19937 rng(12345);
    std::vector<CardList> hands;
    for (int h = 0; h < count; ++h) {
        CardList deck = MakeDeckCards();
        for (std::size_t i = deck.size(); i > 1; --i)
            std::swap(deck[i - 1], deck[std::uniform_int_distribution<std::size_t>(0, i - 1)(rng)]);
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
