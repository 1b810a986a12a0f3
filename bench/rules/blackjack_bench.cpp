// Blackjack's hot rule code: hand totals, the winner, the banner and the payout of a hand.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "games/betting/blackjack/rules/blackjack_rules.h"

namespace {

Blackjack::BlackJackCards RandomHand(std::mt19937& rng) {
    Blackjack::BlackJackCards hand;
    const int n = std::uniform_int_distribution<int>(2, 5)(rng);
    for (int i = 0; i < n; ++i) {
        // Each card is drawn on its own, not from a deck, so a hand may hold the same card twice.
        // Suits run from 0 to 3 and ranks from 2 to 14.
        hand.push_back(std::make_shared<Blackjack::BlackJackCard>(
            static_cast<Commons::CardType>(std::uniform_int_distribution<int>(0, 3)(rng)),
            std::uniform_int_distribution<int>(2, 14)(rng)));
    }
    return hand;
}

// Totals, winner, banner and payout of one settled hand.
void BM_BlackjackSettleHand(benchmark::State& state) {
    std::mt19937 rng(7);
    std::vector<Blackjack::BlackJackCards> players, dealers;
    for (int i = 0; i < 256; ++i) {
        players.push_back(RandomHand(rng));
        dealers.push_back(RandomHand(rng));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask stands in for a modulo because there are 256 hands, a power of two: pass 300
        // uses hand 44. A different number of hands needs a different mask.
        const auto& p = players[i & 255];
        const auto& d = dealers[i & 255];
        const auto winner = Blackjack::GameData::GetMatchWinner(p, d);
        const bool natural = Blackjack::GameData::IsBlackjack(p);
        // The amount cycles from 100 to 107, so it is not one constant; pass 13 settles 105. The
        // winner and the natural are worked out first because the payout takes both.
        benchmark::DoNotOptimize(
            Blackjack::SettlementAmount(100 + static_cast<int>(i & 7), winner, natural));
        benchmark::DoNotOptimize(Blackjack::GameData::BannerFor(p, winner));
        benchmark::DoNotOptimize(Blackjack::GameData::PointsLabel(p));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BlackjackSettleHand);

}  // namespace
