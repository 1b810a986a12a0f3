// 2-3-5's rules on the paths a trick runs: the legal plays, the trick's winner, the bot's card
// and the trades of a round, over hands dealt from seeded shuffles.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "games/trick/two_three_five/rules/bot_play.h"
#include "games/trick/two_three_five/rules/two_three_five_rules.h"

namespace {

using namespace TwoThreeFive;

struct Deal {
    Hand hand;
    Hand trick;
    CardType trump;
};

// Shuffles with its own generator instead of a standard distribution, so the numbers drawn don't
// depend on the standard library. All draws share the state s: adding, removing or reordering a
// call to next changes every later deal.
std::vector<Deal> Deals() {
    std::vector<Deal> deals;
    std::uint64_t s = 99;
    auto next = [&s](int n) {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        // Drops the low 33 bits, which repeat with short periods in a generator that wraps at 64
        // bits. The 31 bits left give a result from 0 to n - 1, so n must be positive.
        return static_cast<int>((s >> 33) % static_cast<std::uint64_t>(n));
    };
    for (int d = 0; d < 256; ++d) {
        Hand deck = DeckOrder();
        // The test lowers i before the body runs, so i goes from the last index down to 1 and each
        // card swaps with one at 0 to i.
        for (std::size_t i = deck.size(); i-- > 1;)
            std::swap(deck[i], deck[static_cast<std::size_t>(next(static_cast<int>(i) + 1))]);
        Deal deal;
        deal.hand.assign(deck.begin(), deck.begin() + 10);
        // Takes zero to two cards from just past the hand, so no card is in both; with zero the
        // hand is leading.
        deal.trick.assign(deck.begin() + 10, deck.begin() + 10 + next(3));
        deal.trump = static_cast<CardType>(next(4));
        deals.push_back(deal);
    }
    return deals;
}

void BM_TwoThreeFiveLegalPlays(benchmark::State& state) {
    const std::vector<Deal> deals = Deals();
    std::size_t i = 0;
    for (auto _ : state) {
        const Deal& d = deals[i++ % deals.size()];
        benchmark::DoNotOptimize(LegalPlays(d.hand, d.trick, d.trump));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TwoThreeFiveLegalPlays);

void BM_TwoThreeFiveTrickWinner(benchmark::State& state) {
    const std::vector<Deal> deals = Deals();
    std::size_t i = 0;
    for (auto _ : state) {
        const Deal& d = deals[i++ % deals.size()];
        // The first three cards of one hand stand in for a finished trick; copying them is part of
        // the measured time.
        const Hand played(d.hand.begin(), d.hand.begin() + 3);
        benchmark::DoNotOptimize(GetWinnerIndex(played, d.trump));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TwoThreeFiveTrickWinner);

void BM_TwoThreeFiveBotCard(benchmark::State& state) {
    const std::vector<Deal> deals = Deals();
    std::size_t i = 0;
    for (auto _ : state) {
        const Deal& d = deals[i++ % deals.size()];
        benchmark::DoNotOptimize(ChooseCard(d.hand, d.trick, d.trump));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TwoThreeFiveBotCard);

void BM_TwoThreeFiveTradeRecords(benchmark::State& state) {
    std::vector<SeatCounts> won;
    // Lists every way to split ten tricks among three seats, 11 + 10 + ... + 1 = 66 in all. The
    // bound on b keeps the third count from going negative, and each split has the same total as
    // the target, 5 + 3 + 2.
    for (int a = 0; a <= 10; ++a)
        for (int b = 0; a + b <= 10; ++b) won.push_back({a, b, 10 - a - b});
    const SeatCounts target{5, 3, 2};
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(TradeRecords(won[i++ % won.size()], target));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TwoThreeFiveTradeRecords);

}  // namespace
