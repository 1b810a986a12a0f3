// Teen Patti's rules: the evaluation of a three-card hand and the comparison of two.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "games/betting/teen_patti/rules/card_evaluator.h"

namespace {

using namespace TeenPatti;

std::vector<Hand> SeededHands(int count) {
    std::mt19937 random(101);
    std::vector<Hand> hands;
    for (int i = 0; i < count; ++i) {
        // Each hand starts from an ordered deck, but the generator carries on from the last
        // shuffle, so hands differ from one another while no card repeats within a hand.
        std::vector<int> deck(52);
        for (int k = 0; k < 52; ++k) deck[static_cast<std::size_t>(k)] = k;
        std::shuffle(deck.begin(), deck.end(), random);
        Hand h;
        for (int k = 0; k < 3; ++k) {
            const int c = deck[static_cast<std::size_t>(k)];
            // Splits 0 to 51 into four suits of values 2 to 14: 13 becomes suit 1 with value 2,
            // and 51 becomes suit 3 with value 14.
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
        // The mask wraps the index only because 1024 is a power of two (1024 & 1023 is 0); a
        // different hand count needs a different mask.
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
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            evaluator.IsFirstHandBetter(hands[i & 1023], hands[(i + 1) & 1023]));
        // Stepped on its own because the comparison reads i twice, and the order in which
        // arguments are evaluated isn't fixed.
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TeenPattiComparison);

}  // namespace
