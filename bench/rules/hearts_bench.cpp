// Hearts' rules on the hot path of every turn: the legal plays of a hand on a trick, the bot's
// choice of card, the pass choice, and a round's scores.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "games/trick/hearts/rules/bot_play.h"
#include "games/trick/hearts/rules/hearts_rules.h"

namespace {

using namespace Hearts;

// Seeded deals, each cut into a hand of the size a seat holds after a few tricks and a trick
// under way, so every kind of turn comes up.
struct Turn {
    Hand hand, trick;
    bool pointPlayed = false;
};

std::vector<Turn> Turns() {
    std::vector<Turn> turns;
    std::mt19937_64 random(11);
    for (int d = 0; d < 64; ++d) {
        Hand deck = FullDeck();
        std::shuffle(deck.begin(), deck.end(), random);
        const int done = d % 8;  // tricks already played
        Turn t;
        t.hand.assign(deck.begin(), deck.begin() + (kCardsPerSeat - done));
        t.trick.assign(deck.begin() + 40, deck.begin() + 40 + d % 4);
        t.pointPlayed = d % 3 == 0;
        turns.push_back(t);
    }
    return turns;
}

void BM_HeartsLegalPlays(benchmark::State& state) {
    const std::vector<Turn> turns = Turns();
    std::size_t i = 0;
    for (auto _ : state) {
        const Turn& t = turns[i++ % turns.size()];
        benchmark::DoNotOptimize(
            GetPlayableCardIndexes(t.hand, t.trick, t.pointPlayed, t.hand.size() == 13));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeartsLegalPlays);

void BM_HeartsBotCard(benchmark::State& state) {
    const std::vector<Turn> turns = Turns();
    std::size_t i = 0;
    for (auto _ : state) {
        const Turn& t = turns[i++ % turns.size()];
        const std::vector<int> playable =
            GetPlayableCardIndexes(t.hand, t.trick, t.pointPlayed, t.hand.size() == 13);
        benchmark::DoNotOptimize(DecideCard(t.hand, playable, t.trick));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeartsBotCard);

void BM_HeartsPassChoice(benchmark::State& state) {
    const std::vector<Turn> turns = Turns();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(PassChoice(turns[i++ % turns.size()].hand));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeartsPassChoice);

void BM_HeartsRoundEnd(benchmark::State& state) {
    std::mt19937 random(5);
    std::vector<SeatPoints> rounds;
    for (int r = 0; r < 64; ++r) {
        SeatPoints taken{};
        for (int card = 0; card < 14; ++card)
            taken[random() % 4] += card == 13 ? kQueenOfSpadesPoints : 1;
        rounds.push_back(taken);
    }
    std::size_t i = 0;
    SeatPoints totals{};
    for (auto _ : state) {
        const RoundScore score = ScoreRound(rounds[i++ % rounds.size()]);
        for (int s = 0; s < kSeatCount; ++s) totals[s] = (totals[s] + score.points[s]) % 150;
        benchmark::DoNotOptimize(IsMatchOver(totals));
        benchmark::DoNotOptimize(Ranking(totals));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeartsRoundEnd);

}  // namespace
