// Crazy Eights' rules on the paths every turn runs: the playable cards and the bot's card over
// hands dealt from seeded shuffles, the stacking two and the named suit, and a round's shuffle.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "games/shedding/crazy_eights/rules/bot.h"
#include "games/shedding/crazy_eights/rules/crazy_eights_rules.h"

namespace {

using namespace CrazyEights;

std::vector<BotTurn> Turns() {
    std::vector<BotTurn> turns;
    for (std::uint64_t d = 0; d < 256; ++d) {
        const std::vector<int> order = ShuffleOrder(kDeckSize, d + 1);
        const Hand deck = FullDeck();
        BotTurn t;
        // Sizes cycle from 2 to 13 cards: turn 0 has 2, turn 11 has 13 and turn 12 has 2 again.
        const int size = 2 + static_cast<int>(d % 12);
        for (int i = 0; i < size; ++i)
            t.hand.push_back(deck[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])]);
        // The hand uses at most the first 13 places of the shuffle, so the card at place 51 can
        // never also be in the hand.
        t.state.top = deck[static_cast<std::size_t>(order[51])];
        // Every fifth turn has a named suit, the others none; turn 5 names suit 1, turn 10 suit 2.
        t.state.targetSuit = d % 5 == 0 ? static_cast<int>(d % 4) : kNoSuit;
        // The three counts are the base-6 digits of the turn number, each raised by one, so they
        // vary independently and are never 0. Turn 100 gives 5, 5 and 3.
        t.next = 1 + static_cast<int>(d % 6);
        t.prev = 1 + static_cast<int>((d / 6) % 6);
        t.twoAhead = 1 + static_cast<int>((d / 36) % 6);
        turns.push_back(t);
    }
    return turns;
}

void BM_PlayableCards(benchmark::State& state) {
    const std::vector<BotTurn> turns = Turns();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayableIndexes(turns[i].hand, turns[i].state));
        i = (i + 1) % turns.size();
    }
}
BENCHMARK(BM_PlayableCards);

void BM_BotCard(benchmark::State& state) {
    const std::vector<BotTurn> turns = Turns();
    std::size_t i = 0;
    for (auto _ : state) {
        // All three choices are timed together, so the figure is their sum, even for hands where a
        // real turn would need only one.
        benchmark::DoNotOptimize(GetPlayingCard(turns[i]));
        benchmark::DoNotOptimize(GetStackingTwo(turns[i].hand));
        benchmark::DoNotOptimize(GetPlayingSuit(turns[i].hand));
        i = (i + 1) % turns.size();
    }
}
BENCHMARK(BM_BotCard);

void BM_Shuffle(benchmark::State& state) {
    std::uint64_t seed = 1;
    for (auto _ : state) benchmark::DoNotOptimize(ShuffleOrder(kDeckSize, seed++));
}
BENCHMARK(BM_Shuffle);

}  // namespace
