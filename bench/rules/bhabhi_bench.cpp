// The Bhabhi rules the table runs on every card: the playable cards, the bot's card, what the
// card does to the hand, and the ranking; and a whole round played by four bots on the rules
// alone (hands per round reported), over seeded deals.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "games/shedding/bhabhi/rules/bhabhi_rules.h"
#include "games/shedding/bhabhi/rules/bot_play.h"

namespace {

using namespace Bhabhi;

std::array<Hand, kSeatCount> Deal(std::uint64_t seed) {
    Hand deck = FullDeck();
    // The seed alone decides the deal, so a round that fails can be played again from its seed
    // with the same standard library.
    std::mt19937_64 rng(seed);
    std::shuffle(deck.begin(), deck.end(), rng);
    std::array<Hand, kSeatCount> hands;
    const auto deal = DealDeckIndexes(static_cast<int>(deck.size()));
    for (int s = 0; s < kSeatCount; ++s) {
        auto& h = hands[static_cast<std::size_t>(s)];
        // The deal comes as deck positions per seat, which are looked up in the shuffled deck
        // rather than in the ordered one.
        for (int i : deal[static_cast<std::size_t>(s)])
            h.push_back(deck[static_cast<std::size_t>(i)]);
        SortHand(h);
    }
    return hands;
}

// One round as the table plays it, every seat a bot; the number of hands, or -1 past the cap.
int PlayRound(std::array<Hand, kSeatCount> hands, int handCap = 5000) {
    std::vector<int> ranking;
    TriedSuits tried;
    // The holder is looked up before any card is played, because the hands change from then on;
    // the same seat is passed to every later hand.
    const int ace = FindAceOfSpadesHolder(hands);
    int winner = -1;
    for (int handCount = 0; handCount < handCap; ++handCount) {
        // The counts are taken afresh before each hand, since the last one may have emptied some
        // seats and refilled another. Ranking and the end test both read this one snapshot.
        SeatCounts held{};
        for (int s = 0; s < kSeatCount; ++s)
            held[static_cast<std::size_t>(s)] =
                static_cast<int>(hands[static_cast<std::size_t>(s)].size());
        if (ShouldRankBeforeHand(handCount)) SetWinnerRanking(ranking, held);
        if (IsRoundOver(held)) {
            CompleteRanking(ranking, held);
            benchmark::DoNotOptimize(IsClientWinner(ranking));
            // The test runs before a hand is played, so the index equals the number of hands
            // finished: a round that ends with its twelfth hand, index 11, is noticed at index 12
            // and returns 12.
            return handCount;
        }
        const std::vector<int> sequence = GetCurrentHandSequence(ranking, ace, winner);
        Hand played;
        for (int seat : sequence) {
            Hand& hand = hands[static_cast<std::size_t>(seat)];
            const BotChoice choice = ChooseBotCard(hand, played, tried);
            if (choice.handIndex < 0) return -1;
            // The card is copied to the trick before the erase, which shifts the later cards down
            // and would leave the index pointing at another card.
            played.push_back(hand[static_cast<std::size_t>(choice.handIndex)]);
            hand.erase(hand.begin() + choice.handIndex);
            const PlayResolution r = ResolvePlayedCard(played, sequence);
            // Any other outcome ends the hand at once: the seat it names is kept for the next
            // hand's sequence, and the seats still to come do not play.
            if (r.outcome == PlayOutcome::NextSeat) continue;
            winner = r.seat;
            if (r.outcome == PlayOutcome::Cut) {
                // The tried suits outlive a single hand. They grow only when a cut goes back to
                // the leader, and then by the suit of the trick's first card; every other finished
                // hand empties them.
                if (r.backToLeader) {
                    NoteTriedSuit(tried, played.front().cardType());
                } else {
                    tried.clear();
                }
                // After a cut the named seat takes the whole trick, the cutting card included, so
                // no card leaves the round. Otherwise the trick is dropped with this pass of the
                // loop, which is how the hands shrink.
                Hand& pickUp = hands[static_cast<std::size_t>(r.seat)];
                pickUp.insert(pickUp.end(), played.begin(), played.end());
                SortHand(pickUp);
            } else {
                tried.clear();
            }
            break;
        }
    }
    return -1;
}

void BM_WholeRoundOnTheRules(benchmark::State& state) {
    std::uint64_t seed = 1;
    long long hands = 0;
    for (auto _ : state) {
        // Each iteration plays a new seed, so the time is an average over different rounds and
        // includes shuffling and dealing.
        const int n = PlayRound(Deal(seed++));
        if (n < 0) {
            state.SkipWithError("a round did not end within 5000 hands");
            break;
        }
        hands += n;
    }
    state.counters["hands_per_round"] =
        benchmark::Counter(static_cast<double>(hands) / static_cast<double>(state.iterations()));
    state.counters["rounds_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeRoundOnTheRules);

void BM_BotCardAndResolution(benchmark::State& state) {
    std::vector<std::array<Hand, kSeatCount>> deals;
    for (std::uint64_t d = 0; d < 64; ++d) deals.push_back(Deal(d + 100));
    std::size_t i = 0;
    // The set is fixed and not empty, so each choice is made with a suit already tried.
    const TriedSuits tried{CardType::Heart};
    for (auto _ : state) {
        const auto& d = deals[i++ % deals.size()];
        Hand played;
        // The order is fixed with seat 1 leading, whoever holds the ace of spades.
        const std::vector<int> sequence{1, 2, 3, 0};
        for (int seat : sequence) {
            // Cards are read but not removed. That is enough for one trick, where each seat plays
            // once at most, and it leaves the deal intact for its next use.
            const Hand& hand = d[static_cast<std::size_t>(seat)];
            benchmark::DoNotOptimize(GetPlayableCardIndexes(hand, played));
            const BotChoice choice = ChooseBotCard(hand, played, tried);
            played.push_back(hand[static_cast<std::size_t>(choice.handIndex)]);
            if (ResolvePlayedCard(played, sequence).outcome != PlayOutcome::NextSeat) break;
        }
    }
}
BENCHMARK(BM_BotCardAndResolution);

}  // namespace
