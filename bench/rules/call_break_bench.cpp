// Call Break's rules on the hot path of every turn: the legal plays of a hand on a trick, the
// bot's choice of card, the bid estimate and a round's deal.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "games/trick/call_break/rules/bid_calculator.h"
#include "games/trick/call_break/rules/bot_play.h"
#include "games/trick/call_break/rules/call_break_rules.h"
#include "games/trick/call_break/rules/deal_plan.h"

namespace {

using namespace CallBreak;

// Seeded deals, each cut into the four hands, the cards of a few finished tricks and a trick
// under way, so every kind of turn comes up.
struct Turn {
    Hand hand, trick, playedInRound;
};

std::vector<Turn> Turns() {
    std::vector<Turn> turns;
    std::mt19937_64 random(11);
    for (int d = 0; d < 64; ++d) {
        Hand deck = FullDeck();
        for (std::size_t i = deck.size(); i-- > 1;) {
            std::swap(deck[i], deck[static_cast<std::size_t>(
                                   std::uniform_int_distribution<std::size_t>(0, i)(random))]);
        }
        const int done = d % 8;  // tricks already played
        Turn t;
        for (int i = 0; i < 13 - done; ++i) t.hand.push_back(deck[static_cast<std::size_t>(i)]);
        for (int i = 0; i < 4 * done; ++i)
            t.playedInRound.push_back(deck[static_cast<std::size_t>(13 + i)]);
        for (int i = 0; i < d % 4; ++i) t.trick.push_back(deck[static_cast<std::size_t>(45 + i)]);
        turns.push_back(t);
    }
    return turns;
}

void BM_CallBreakLegalPlays(benchmark::State& state) {
    const std::vector<Turn> turns = Turns();
    std::size_t i = 0;
    for (auto _ : state) {
        const Turn& t = turns[i++ % turns.size()];
        benchmark::DoNotOptimize(GetPlayableCardIndexes(t.hand, t.trick, Mode::CallBreak));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CallBreakLegalPlays);

void BM_CallBreakBotCard(benchmark::State& state) {
    const std::vector<Turn> turns = Turns();
    std::size_t i = 0;
    for (auto _ : state) {
        const Turn& t = turns[i % turns.size()];
        benchmark::DoNotOptimize(
            DecideCard(t.hand, t.trick, Mode::CallBreak, t.playedInRound, i++));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CallBreakBotCard);

void BM_CallBreakBidEstimate(benchmark::State& state) {
    const std::vector<Turn> turns = Turns();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(BidCall(turns[i++ % turns.size()].hand));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CallBreakBidEstimate);

void BM_CallBreakDeal(benchmark::State& state) {
    const Hand deck = FullDeck();
    std::uint64_t seed = 0;
    for (auto _ : state) benchmark::DoNotOptimize(PlanDeal(deck, ++seed));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CallBreakDeal);

}  // namespace
