/*
 * Holds the table's rules as functions without state of their own: the caller keeps hands, ranking
 * and played cards and passes them in. A hand runs from GetCurrentHandSequence, through
 * GetPlayableCardIndexes for each seat, to ResolvePlayedCard after each card, whose seat result
 * leads on to the next play or the next hand. The ranking functions extend one list that starts
 * with the first seat out.
 */
#include "games/shedding/bhabhi/rules/bhabhi_rules.h"

#include <algorithm>

namespace Bhabhi {

std::array<std::vector<int>, kSeatCount> DealDeckIndexes(int deckSize) {
    std::array<std::vector<int>, kSeatCount> out;
    int seat = 0;
    // A deck of 20 gives seat 0 positions 19 to 7 and seat 1 positions 6 to 0; seats 2 and 3 stay
    // empty.
    for (int i = deckSize - 1; i >= 0 && seat < kSeatCount; --i) {
        auto& cards = out[static_cast<std::size_t>(seat)];
        cards.push_back(i);
        if (static_cast<int>(cards.size()) >= kCardsPerSeat) ++seat;
    }
    return out;
}

int FindAceOfSpadesHolder(const std::array<Hand, kSeatCount>& hands) {
    const BhabhiCard ace(CardType::Spade, 14);
    for (int s = 0; s < kSeatCount; ++s) {
        if (IndexOf(hands[static_cast<std::size_t>(s)], ace) >= 0) return s;
    }
    return -1;
}

std::vector<int> GetCurrentHandSequence(const std::vector<int>& playerRankings,
                                        int aceOfSpadesHolderIndex, int handWinnerIndex) {
    int seat = handWinnerIndex != -1 ? handWinnerIndex : aceOfSpadesHolderIndex;
    // A missing ace holder arrives as -1, and seat 0 then starts.
    if (seat < 0 || seat >= kSeatCount) seat = 0;
    std::vector<int> order;
    for (int i = 0; i < kSeatCount; ++i) {
        // A starting seat that is already ranked is passed over too: with seat 1 ranked and
        // handWinnerIndex 1, the order is 2, 3, 0.
        if (std::find(playerRankings.begin(), playerRankings.end(), seat) == playerRankings.end())
            order.push_back(seat);
        seat = seat >= kSeatCount - 1 ? 0 : seat + 1;
    }
    return order;
}

int GetWinningCardIndex(const Hand& playedCards) {
    if (playedCards.empty()) return -1;
    const CardType led = playedCards.front().cardType();
    int best = 0;
    for (int i = 1; i < static_cast<int>(playedCards.size()); ++i) {
        const BhabhiCard& c = playedCards[static_cast<std::size_t>(i)];
        // For heart 9, heart 12, spade 14 the result is 1, since the spade is off the led suit.
        // The strict comparison keeps the earlier card on a tie.
        if (c.cardType() == led && c.value() > playedCards[static_cast<std::size_t>(best)].value())
            best = i;
    }
    return best;
}

std::vector<int> GetCardTypeIndexes(const Hand& hand, CardType cardType, int minVal) {
    return Commons::SuitRunIndexes(hand, cardType, minVal);
}

std::vector<int> GetPlayableCardIndexes(const Hand& hand, const Hand& playedCards) {
    std::vector<int> out;
    if (!playedCards.empty()) out = GetCardTypeIndexes(hand, playedCards.front().cardType(), 0);
    // Reached both when leading and when the seat holds none of the led suit; an empty hand still
    // gives an empty list.
    if (out.empty()) out = GetCardTypeIndexes(hand, CardType::None, 0);
    return out;
}

bool IsPlayable(const Hand& hand, const Hand& playedCards, const BhabhiCard& card) {
    const int at = IndexOf(hand, card);
    if (at < 0) return false;
    const std::vector<int> legal = GetPlayableCardIndexes(hand, playedCards);
    return std::find(legal.begin(), legal.end(), at) != legal.end();
}

PlayResolution ResolvePlayedCard(const Hand& playedCards, const std::vector<int>& handSequence) {
    PlayResolution r;
    const int k = static_cast<int>(playedCards.size()) - 1;
    // No cards, or more cards than seats in the sequence, returns the default result with seat -1.
    if (k < 0 || k >= static_cast<int>(handSequence.size())) return r;
    auto seatOfWinner = [&] {
        const int w = GetWinningCardIndex(playedCards);
        return w >= 0 && w < static_cast<int>(handSequence.size())
                   ? handSequence[static_cast<std::size_t>(w)]
                   : -1;
    };
    // This test comes before the full-hand case, so an off-suit card from the last seat is still a
    // cut. With sequence 2, 3, 0, 1 and heart 9, heart 12, spade 4, the winning position is 1, so
    // seat 3 picks up and backToLeader stays false.
    if (k >= 1 && playedCards.back().cardType() != playedCards.front().cardType()) {
        r.outcome = PlayOutcome::Cut;
        r.seat = seatOfWinner();
        r.backToLeader = r.seat == handSequence.front();
        return r;
    }
    if (k + 1 < static_cast<int>(handSequence.size())) {
        r.outcome = PlayOutcome::NextSeat;
        r.seat = handSequence[static_cast<std::size_t>(k + 1)];
        return r;
    }
    r.outcome = PlayOutcome::FullHand;
    r.seat = seatOfWinner();
    return r;
}

bool ShouldRankBeforeHand(int handCount) {
    return handCount >= 2;
}

void SetWinnerRanking(std::vector<int>& ranking, const SeatCounts& held) {
    for (int s = 0; s < kSeatCount; ++s) {
        if (held[static_cast<std::size_t>(s)] > 0) continue;
        // The list carries over from hand to hand, so seats ranked earlier must be skipped to keep
        // their places.
        if (std::find(ranking.begin(), ranking.end(), s) == ranking.end()) ranking.push_back(s);
    }
}

bool IsRoundOver(const SeatCounts& held) {
    const auto empty = std::count(held.begin(), held.end(), 0);
    return held[kClientSeat] == 0 || empty > 2;
}

void CompleteRanking(std::vector<int>& ranking, const SeatCounts& held) {
    std::vector<int> missing;
    for (int s = 0; s < kSeatCount; ++s) {
        if (std::find(ranking.begin(), ranking.end(), s) == ranking.end()) missing.push_back(s);
    }
    // With ranking 0 and counts 0, 4, 2, 4, the missing seats 1, 2, 3 become 2, 1, 3. The stable
    // sort keeps seat 1 ahead of seat 3 on equal counts, which makes seat 3 the loser.
    std::stable_sort(missing.begin(), missing.end(), [&held](int a, int b) {
        return held[static_cast<std::size_t>(a)] < held[static_cast<std::size_t>(b)];
    });
    ranking.insert(ranking.end(), missing.begin(), missing.end());
}

bool IsClientWinner(const std::vector<int>& ranking) {
    return !ranking.empty() && ranking.front() == kClientSeat;
}

std::array<int, 3> ScoreboardSeats(const std::vector<int>& ranking) {
    const int n = static_cast<int>(ranking.size());
    auto at = [&](int i) { return i >= 0 && i < n ? ranking[static_cast<std::size_t>(i)] : -1; };
    // With four seats ranked, the third entry is the fourth place and the third place is left out;
    // with two, the last slot is -1, so the second seat is not shown twice.
    return {at(0), n > 1 ? at(1) : -1, n > 2 ? at(n - 1) : -1};
}

SeatCounts Places(const std::vector<int>& ranking) {
    SeatCounts places{};
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        const int s = ranking[i];
        // A zero place means not yet set, so a repeated seat keeps its first place. Ranking 2, 0,
        // 3, 1 gives places 2, 4, 1, 3 in seat order.
        if (s >= 0 && s < kSeatCount && places[static_cast<std::size_t>(s)] == 0)
            places[static_cast<std::size_t>(s)] = static_cast<int>(i) + 1;
    }
    return places;
}

}  // namespace Bhabhi
