// The Solitaire rules the table runs after every move and for every hint: the no-move verdict
// on mid-game positions and on positions where it must search, the hint search, and the
// autoplay policy over whole deals.
#include <benchmark/benchmark.h>

#include <vector>

#include "games/patience/solitaire/rules/bot.h"
#include "games/patience/solitaire/rules/solitaire_rules.h"

namespace {

using namespace Solitaire;

// Deals played by the bot for a few dozen moves: boards with runs built, foundations started
// and a waste turned.
std::vector<Board> MidGames() {
    std::vector<Board> out;
    for (std::uint64_t seed = 1; seed <= 64; ++seed) {
        Board b = Deal(ShuffledDeck(seed));
        int taps = 0;
        for (int step = 0; step < 40; ++step) {
            const BotChoice c = ChooseBotMove(b, taps, false);
            if (c.kind != BotChoice::Kind::Play) break;
            Apply(b, c.move);
            taps = c.move.kind == Move::Kind::StockTap ? taps + 1 : 0;
        }
        out.push_back(b);
    }
    return out;
}

void BM_NoMoveVerdict(benchmark::State& state) {
    const std::vector<Board> boards = MidGames();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(IsThereAnyCardMove(boards[i++ % boards.size()]));
    }
}
BENCHMARK(BM_NoMoveVerdict);

// The bot's last position of each deal it cannot finish: no move makes progress at once, so the
// verdict searches every chain of moves that change nothing lasting (the most it does after a
// move).
std::vector<Board> StuckBoards() {
    std::vector<Board> out;
    for (std::uint64_t seed = 1; out.size() < 64; ++seed) {
        Board b = Deal(ShuffledDeck(seed));
        int taps = 0;
        BotChoice c;
        for (int step = 0; step < 2000; ++step) {
            c = ChooseBotMove(b, taps, CanAutoComplete(b));
            if (c.kind != BotChoice::Kind::Play) break;
            Apply(b, c.move);
            taps = c.move.kind == Move::Kind::StockTap ? taps + 1 : 0;
        }
        if (c.kind == BotChoice::Kind::GiveUp) out.push_back(b);
    }
    return out;
}

void BM_NoMoveVerdictOnStuckBoards(benchmark::State& state) {
    const std::vector<Board> boards = StuckBoards();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(IsThereAnyCardMove(boards[i++ % boards.size()]));
    }
}
BENCHMARK(BM_NoMoveVerdictOnStuckBoards);

void BM_HintSearch(benchmark::State& state) {
    const std::vector<Board> boards = MidGames();
    HintRng rng(1);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetOptimalCardMove(boards[i++ % boards.size()], rng));
    }
}
BENCHMARK(BM_HintSearch);

void BM_BotWholeDeal(benchmark::State& state) {
    std::uint64_t seed = 1;
    for (auto _ : state) {
        Board b = Deal(ShuffledDeck(seed++));
        int taps = 0;
        for (int step = 0; step < 2000; ++step) {
            const BotChoice c = ChooseBotMove(b, taps, false);
            if (c.kind != BotChoice::Kind::Play) break;
            const auto d = Apply(b, c.move);
            benchmark::DoNotOptimize(d);
            taps = c.move.kind == Move::Kind::StockTap ? taps + 1 : 0;
        }
    }
}
BENCHMARK(BM_BotWholeDeal);

}  // namespace
