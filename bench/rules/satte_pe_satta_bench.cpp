// The Satte Pe Satta rules the table runs on every turn: a hand's playable cards on the rows
// and the bot's pick; and a whole round played by four bots on the rules alone (turns per round
// reported), over seeded deals.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>

#include "games/shedding/satte_pe_satta/rules/satte_pe_satta_rules.h"

namespace {

using namespace SattePeSatta;

std::array<Hand, kSeatCount> Deal(std::uint64_t seed) {
    Hand deck = FullDeck();
    std::mt19937_64 rng(seed);
    std::shuffle(deck.begin(), deck.end(), rng);
    std::array<Hand, kSeatCount> hands;
    const int per = CardsPerSeat(static_cast<int>(deck.size()), kSeatCount);
    for (int s = 0; s < kSeatCount; ++s) {
        hands[static_cast<std::size_t>(s)].assign(deck.begin() + s * per,
                                                  deck.begin() + (s + 1) * per);
    }
    return hands;
}

// One round as the table plays it, every seat a bot; the number of turns, or -1 past the cap.
int PlayRound(std::array<Hand, kSeatCount> hands, int turnCap = 1000) {
    SuitRows rows;
    bool waiting = true;
    for (int turn = 0; turn < turnCap; ++turn) {
        Hand& hand = hands[static_cast<std::size_t>(turn % kSeatCount)];
        const auto play = ChooseBotPlay(GetPlayableCards(hand, rows, waiting));
        if (!play) continue;
        rows.PlayCard(hand[static_cast<std::size_t>(play->handIndex)], play->position);
        hand.erase(hand.begin() + play->handIndex);
        waiting = false;
        if (hand.empty()) return turn + 1;
    }
    return -1;
}

void BM_PlayableCards(benchmark::State& state) {
    const auto hands = Deal(7);
    SuitRows rows;
    rows.rows[0] = {CardType::Spade, 4, 10};
    rows.rows[1] = {CardType::Heart, 6, 9};
    rows.rows[3] = {CardType::Diamond, 7, 7};
    for (auto _ : state) {
        for (const Hand& h : hands) benchmark::DoNotOptimize(GetPlayableCards(h, rows, false));
    }
}
BENCHMARK(BM_PlayableCards);

void BM_RoundOfFourBots(benchmark::State& state) {
    std::uint64_t seed = 1;
    long turns = 0, rounds = 0;
    for (auto _ : state) {
        const int t = PlayRound(Deal(seed++));
        if (t < 0) state.SkipWithError("a round stalled");
        turns += t;
        ++rounds;
    }
    state.counters["turns_per_round"] =
        rounds ? static_cast<double>(turns) / static_cast<double>(rounds) : 0;
}
BENCHMARK(BM_RoundOfFourBots);

}  // namespace
