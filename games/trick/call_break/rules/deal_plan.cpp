/*
 * Plans a deal as deck positions per seat, giving each seat one random spade while there are any
 * and then filling the hands in deck order. The seed chooses only those spades, so all other
 * mixing has to come from the order of the deck.
 */
#include "games/trick/call_break/rules/deal_plan.h"

#include <random>

namespace CallBreak {

std::array<std::vector<int>, kSeatCount> PlanDeal(const Hand& deck, std::uint64_t seed,
                                                  int cardsPerSeat) {
    std::mt19937_64 random(seed);
    std::array<std::vector<int>, kSeatCount> hands;
    std::vector<int> spades;
    for (std::size_t i = 0; i < deck.size(); ++i) {
        if (deck[i].cardType() == kTrumpCardType) spades.push_back(static_cast<int>(i));
    }
    std::vector<bool> setAside(deck.size(), false);
    for (std::vector<int>& hand : hands) {
        if (spades.empty()) break;
        const int k =
            std::uniform_int_distribution<int>(0, static_cast<int>(spades.size()) - 1)(random);
        const int at = spades[static_cast<std::size_t>(k)];
        hand.push_back(at);
        setAside[static_cast<std::size_t>(at)] = true;
        // Removing the drawn entry keeps a spade from going to two seats.
        spades.erase(spades.begin() + k);
    }
    std::size_t seat = 0;
    // Seats fill up one after another: with 13 cards each, seat 0 takes the next 12 beside its
    // spade before seat 1 gets any. Cards left once all are full stay undealt.
    for (std::size_t i = 0; i < deck.size() && seat < hands.size(); ++i) {
        if (setAside[i]) continue;
        while (seat < hands.size() && static_cast<int>(hands[seat].size()) >= cardsPerSeat) ++seat;
        if (seat >= hands.size()) break;
        hands[seat].push_back(static_cast<int>(i));
    }
    return hands;
}

}  // namespace CallBreak
