// The Spades rules the table runs on every turn: the legal plays, the trick winner, the bid
// estimate, the round score and the bot's card, over dealt hands.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "games/trick/spades/rules/bot_play.h"
#include "games/trick/spades/rules/spades_rules.h"

namespace {

using namespace Spades;

// Sixty-four deals of four hands, each grouped by suit and ascending as a seat keeps it.
std::vector<std::array<Hand, 4>> Deals() {
    // The fixed seed gives the same deals on every run with one standard library; std::shuffle may
    // order the cards differently under another, so timings from two libraries can cover different
    // hands.
    std::mt19937_64 rng(7);
    std::vector<std::array<Hand, 4>> deals;
    for (int d = 0; d < 64; ++d) {
        Hand deck = FullDeck();
        std::shuffle(deck.begin(), deck.end(), rng);
        std::array<Hand, 4> hands;
        for (int s = 0; s < 4; ++s) {
            auto& h = hands[static_cast<std::size_t>(s)];
            h.assign(deck.begin() + s * 13, deck.begin() + (s + 1) * 13);
            // The benchmarks below pick cards by position, so this order decides what they
            // measure: front() is the lowest card of the first suit held, and back() the highest
            // of the last.
            std::sort(h.begin(), h.end(), [](const SpadesCard& a, const SpadesCard& b) {
                if (a.cardType() != b.cardType()) return a.cardType() < b.cardType();
                return a.value() < b.value();
            });
        }
        deals.push_back(std::move(hands));
    }
    return deals;
}

// Seat 1 leads its first card, then seats 2 and 3 each add their last legal card. Seat 0 never
// plays: its legal plays are computed against the three-card trick, and the winner is taken from
// those three cards. One iteration is therefore three legal-play calls and one winner call.
void BM_LegalPlaysAndWinner(benchmark::State& state) {
    const auto deals = Deals();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& d = deals[i++ % deals.size()];
        Hand trick{d[1].front()};
        for (int s = 2; s < 4; ++s) {
            const auto legal = GetPlayableCardIndexes(d[static_cast<std::size_t>(s)], trick, true);
            // back() needs at least one legal index, so this relies on a full hand having a legal
            // play.
            trick.push_back(d[static_cast<std::size_t>(s)][static_cast<std::size_t>(legal.back())]);
        }
        benchmark::DoNotOptimize(GetPlayableCardIndexes(d[0], trick, false));
        benchmark::DoNotOptimize(GetWinnerIndex(trick));
    }
}
BENCHMARK(BM_LegalPlaysAndWinner);

void BM_BidEstimateAndScore(benchmark::State& state) {
    const auto deals = Deals();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& d = deals[i++ % deals.size()];
        SeatCounts bids{};
        for (int s = 0; s < 4; ++s)
            bids[static_cast<std::size_t>(s)] = GetBotBid(d[static_cast<std::size_t>(s)], s);
        // The tricks won are fixed and add up to 4 + 3 + 3 + 3 = 13, one full round; only the bids
        // change with the deal.
        benchmark::DoNotOptimize(GetTeamScores(bids, {4, 3, 3, 3}));
    }
}
BENCHMARK(BM_BidEstimateAndScore);

void BM_BotCard(benchmark::State& state) {
    const auto deals = Deals();
    std::size_t i = 0;
    for (auto _ : state) {
        // The index isn't advanced here but in the ChooseBotCard call, so both use the same
        // number: on iteration 64 the deal is number 0 again while the bot receives 64.
        const auto& d = deals[i % deals.size()];
        BotTurn turn;
        turn.hand = d[3];
        turn.trick = {d[1][5], d[2][6]};
        // Reads the hand and trick set just above, so it must come after them. Filling in the turn
        // and finding its legal cards are both part of the measured time.
        turn.legal = GetPlayableCardIndexes(turn.hand, turn.trick, true);
        turn.handSequence = {1, 2, 3, 0};
        turn.bids = {3, 4, 3, 2};
        turn.wins = {1, 1, 0, 2};
        turn.roundCards = turn.trick;
        // The round's cards start as the two on the trick, and six of seat 0's bring them to
        // eight.
        turn.roundCards.insert(turn.roundCards.end(), d[0].begin(), d[0].begin() + 6);
        turn.seat = 3;
        benchmark::DoNotOptimize(ChooseBotCard(turn, i++));
    }
}
BENCHMARK(BM_BotCard);

}  // namespace
