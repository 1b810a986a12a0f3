// A whole Twenty-Nine round with bots in all four seats, through the rules layer alone: the
// bots' share of a headless match. Seeded, so each run plays the same rounds.
#include <benchmark/benchmark.h>

#include "tests/games/trick/twenty_nine/rules/bot_round_driver.h"

namespace {

using namespace TwentyNine;

// Goal: a round (auction, trump, challenges and 32 card choices) in well under a millisecond.
void BM_BotRound(benchmark::State& state) {
    SeededRandom random(29);
    GameData data;
    data.dealerIndex = 3;
    std::array<BotRoundState, 4> bots;
    int64_t cards = 0;
    for (auto _ : state) {
        const BotRound::Outcome out = BotRound::PlayRound(data, bots, random);
        cards += out.cardsPlayed;
        benchmark::DoNotOptimize(out.points);
        // A match ends at plus or minus six; start afresh so every round is a match's round.
        if (data.clientTeamData.gameScoreCount <= -kMaxGameScore ||
            data.clientTeamData.gameScoreCount >= kMaxGameScore ||
            data.opponentTeamData.gameScoreCount <= -kMaxGameScore ||
            data.opponentTeamData.gameScoreCount >= kMaxGameScore) {
            data = GameData();
            data.dealerIndex = 3;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["cards"] =
        benchmark::Counter(static_cast<double>(cards), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotRound);

}  // namespace
