// Hazari and Nine-Card: the arranging of a dealt hand, the group value, a whole Hazari deal and
// a whole Nine-Card match through the table scenes, headless, with their animations.
#include <benchmark/benchmark.h>

#include "bench/whole_match_runner.h"
#include "engine/random.h"
#include "games/arranging/hazari/hazari_game.h"
#include "games/arranging/hazari/hazari_scene.h"
#include "games/arranging/nine_card/nine_card_game.h"
#include "games/arranging/nine_card/nine_card_scene.h"
#include "games/arranging/shared/rules/deal_rules.h"
#include "games/arranging/shared/hand_arranging.h"

namespace {

// Cuts each hand from the front of a fresh full deck after shuffling it. One generator, seeded
// with 42, runs on through all the shuffles, so the hands differ from one another while a repeated
// call with the same arguments deals the same ones. handSize must not exceed the deck's size: the
// iterator range is not checked.
std::vector<Arranging::Hand> Deals(int count, int handSize) {
    std::vector<Arranging::Hand> hands;
    engine::Rng rng(42);
    for (int d = 0; d < count; ++d) {
        Arranging::Hand deck = Arranging::FullDeck();
        Arranging::ShuffleDeck(deck, [&rng](int k) { return rng.Next(k); });
        hands.emplace_back(deck.begin(), deck.begin() + handSize);
    }
    return hands;
}

void BM_ArrangeHazariHand(benchmark::State& state) {
    const std::vector<Arranging::Hand> hands = Deals(256, 13);
    std::size_t i = 0;
    for (auto _ : state) {
        // Arranging works on a copy, so the prepared hands stay as dealt; the copy is part of the
        // measured time. The index wraps: after hand 255, i = 256 takes hand 0 again.
        Arranging::Hand h = hands[i++ % hands.size()];
        Arranging::ArrangeBotHand(Arranging::Game::Hazari, h);
        benchmark::DoNotOptimize(h.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ArrangeHazariHand);

void BM_ArrangeNineCardHand(benchmark::State& state) {
    const std::vector<Arranging::Hand> hands = Deals(256, 9);
    std::size_t i = 0;
    for (auto _ : state) {
        Arranging::Hand h = hands[i++ % hands.size()];
        Arranging::ArrangeBotHand(Arranging::Game::NineCard, h);
        benchmark::DoNotOptimize(h.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ArrangeNineCardHand);

void BM_GroupValue(benchmark::State& state) {
    const std::vector<Arranging::Hand> hands = Deals(256, 3);
    std::size_t i = 0;
    for (auto _ : state) {
        // Read in place, without the copy that the arranging benchmarks make, so little besides
        // the evaluation is timed.
        const Arranging::Hand& h = hands[i++ % hands.size()];
        benchmark::DoNotOptimize(Arranging::GetCombinationValue(h[0], h[1], h[2]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GroupValue);

void BM_HazariWholeDeal(benchmark::State& state) {
    // One deal ends when the second one is dealt.
    const bench::SceneRun run{Hazari::kSceneName, Hazari::RegisterHazari,
                              [] {
                                  Hazari::HazariGame* g = Hazari::HazariGame::instance.get();
                                  // While no game exists g is null, which counts as not finished
                                  // yet.
                                  return g && g->dealCount >= 2;
                              },
                              "cardroom_arranging_bench"};
    bench::ReportWholeRuns(state, "per_s",
                           [&run](std::uint64_t seed) { return bench::PlaySceneUntil(seed, run); });
}
// A whole deal is long for one iteration, so at least three seconds of measuring are asked for to
// average several seeds.
BENCHMARK(BM_HazariWholeDeal)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_NineCardWholeMatch(benchmark::State& state) {
    const bench::SceneRun run{NineCard::kSceneName,
                              [](engine::SceneManager& scenes) {
                                  NineCard::RegisterNineCard(scenes);
                                  // The count is not tied to one scene, so it goes back to zero
                                  // along with registration. A 1 left by an earlier match would
                                  // meet the stop test below before this match was played.
                                  NineCard::MatchCount() = 0;
                              },
                              [] { return NineCard::MatchCount() >= 1; },
                              "cardroom_arranging_bench"};
    bench::ReportWholeRuns(state, "per_s",
                           [&run](std::uint64_t seed) { return bench::PlaySceneUntil(seed, run); });
}
BENCHMARK(BM_NineCardWholeMatch)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
