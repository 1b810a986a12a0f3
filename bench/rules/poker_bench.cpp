// Poker's hot rule code: the seven-card strength the showdown and the pots use (the goal: at
// least 250 million hands a second on one core) against the value-mask evaluator it replaced
// and the 21-subset search both stand for; the estimate's seven-card evaluation number against
// the quick rules card by card; a walk of every seven-card hand that checks the two strengths
// agree on all of them; and the 1000-sample win estimate (the goal: under 0.2 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "games/betting/poker/rules/card_evaluator.h"
#include "games/betting/poker/rules/seven_card_evaluator.h"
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

// Seven cards drawn with repeats, as the estimate draws its random cards.
std::vector<std::array<std::uint8_t, 7>> DrawnHands(int n) {
    std::mt19937 rng(31);
    std::uniform_int_distribution<int> card(0, 51);
    std::vector<std::array<std::uint8_t, 7>> out(static_cast<std::size_t>(n));
    for (auto& h : out) {
        for (auto& c : h) c = static_cast<std::uint8_t>(card(rng));
    }
    return out;
}

// Walks the hands with one pointer, seven codes at a time, back to the first after the last:
// the loop adds no more than a step and a compare to what it measures.
template <class Evaluate>
void RunOverHands(benchmark::State& state, Evaluate evaluate, bool repeats = false) {
    const auto hands = repeats ? DrawnHands(1 << 16) : Hands(1 << 16);
    static_assert(sizeof hands[0] == 7);
    const std::uint8_t* first = hands.front().data();
    const std::uint8_t* end = first + 7 * hands.size();
    const std::uint8_t* hand = first;
    int sink = 0;
    for (auto _ : state) {
        sink ^= evaluate(hand);
        hand += 7;
        if (hand == end) [[unlikely]] hand = first;
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations());
}

void BM_PokerSevenCardStrength(benchmark::State& state) {
    const SevenCardEvaluator& seven = SevenCardEvaluator::Get();
    RunOverHands(state, [&seven](const std::uint8_t* h) { return seven.Strength(h); });
}
BENCHMARK(BM_PokerSevenCardStrength);

// What the table used before: the value masks, with a table of straights and top values.
void BM_PokerSevenCardMaskStrength(benchmark::State& state) {
    RunOverHands(state, [](const std::uint8_t* h) { return MaskHandStrength(h, 7); });
}
BENCHMARK(BM_PokerSevenCardMaskStrength);

void BM_PokerSevenCardEvaluation(benchmark::State& state) {
    const SevenCardEvaluator& seven = SevenCardEvaluator::Get();
    RunOverHands(
        state, [&seven](const std::uint8_t* h) { return seven.Evaluation(h); }, true);
}
BENCHMARK(BM_PokerSevenCardEvaluation);

void BM_PokerSevenCardQuickRules(benchmark::State& state) {
    RunOverHands(
        state,
        [](const std::uint8_t* h) { return CardEvaluator::EvaluateSevenCodes(h, 7).evaluation; },
        true);
}
BENCHMARK(BM_PokerSevenCardQuickRules);

// Every one of the 133,784,560 hands: the seven-card strength equals the value masks' on each.
void BM_PokerEveryHandAgrees(benchmark::State& state) {
    const SevenCardEvaluator& seven = SevenCardEvaluator::Get();
    std::int64_t hands = 0, differ = 0;
    for (auto _ : state) {
        std::uint8_t c[7];
        for (c[0] = 0; c[0] < 46; ++c[0])
            for (c[1] = c[0] + 1; c[1] < 47; ++c[1])
                for (c[2] = c[1] + 1; c[2] < 48; ++c[2])
                    for (c[3] = c[2] + 1; c[3] < 49; ++c[3])
                        for (c[4] = c[3] + 1; c[4] < 50; ++c[4])
                            for (c[5] = c[4] + 1; c[5] < 51; ++c[5])
                                for (c[6] = c[5] + 1; c[6] < 52; ++c[6]) {
                                    ++hands;
                                    differ += seven.Strength(c) != MaskHandStrength(c, 7);
                                }
    }
    state.counters["hands"] = static_cast<double>(hands);
    state.counters["differ"] = static_cast<double>(differ);
    if (differ != 0) state.SkipWithError("the two strengths differ on some hands");
    state.SetItemsProcessed(hands);
}
BENCHMARK(BM_PokerEveryHandAgrees)->Unit(benchmark::kSecond)->Iterations(1);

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
