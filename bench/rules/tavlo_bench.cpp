// Tavlo's rules on the paths a turn runs: every legal placement of a hand of four scored by trial
// (the bot's and the hint's choice), and the matches of one placement, over boards filled from
// seeded deals to each stage of a game.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "games/grid/tavlo/rules/tavlo_rules.h"

namespace {

using namespace Tavlo;

struct Position {
    Board board;
    std::vector<Face> hand;
    SlotIndex last;
};

// Boards after 0 to 21 placements, each placement the first neighbouring slot of a seeded list.
std::vector<Position> Positions() {
    std::vector<Position> out;
    std::uint64_t s = 17;
    auto next = [&s](int n) {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((s >> 33) % static_cast<std::uint64_t>(n));
    };
    for (int deal = 0; deal < 16; ++deal) {
        std::vector<Face> deck;
        for (int suit = 0; suit < 4; ++suit)
            for (int v = 2; v <= 14; ++v) deck.push_back({static_cast<CardType>(suit), v});
        for (std::size_t i = deck.size(); i-- > 1;)
            std::swap(deck[i], deck[static_cast<std::size_t>(next(static_cast<int>(i) + 1))]);
        Board b;
        std::size_t top = 0;
        for (int i = 0; i < kCenterCards; ++i) b.at(CenterSlot(i)) = deck[top++];
        SlotIndex last = CenterSlot(0);
        for (int placed = 0; placed < 2 * kMaxRoundCount - 1; ++placed) {
            const std::vector<Face> hand(deck.begin() + static_cast<std::ptrdiff_t>(top),
                                         deck.begin() + static_cast<std::ptrdiff_t>(top) + 4);
            out.push_back({b, hand, last});
            const auto slots = GetPlayableSlotIndexes(b, false);
            last = slots[static_cast<std::size_t>(next(static_cast<int>(slots.size())))];
            b.at(last) = deck[top++];
        }
    }
    return out;
}

void BM_TavloScoreEveryPlacementOfAHand(benchmark::State& state) {
    const std::vector<Position> positions = Positions();
    std::size_t i = 0;
    for (auto _ : state) {
        const Position& p = positions[i++ % positions.size()];
        benchmark::DoNotOptimize(BestPlacement(p.board, p.hand));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_TavloScoreEveryPlacementOfAHand);

void BM_TavloMatchesOfAPlacement(benchmark::State& state) {
    const std::vector<Position> positions = Positions();
    std::size_t i = 0;
    for (auto _ : state) {
        const Position& p = positions[i++ % positions.size()];
        benchmark::DoNotOptimize(GetTotalPoints(DetectMatch(p.board, p.last)));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_TavloMatchesOfAPlacement);

}  // namespace
