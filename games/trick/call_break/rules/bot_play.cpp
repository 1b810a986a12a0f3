#include "games/trick/call_break/rules/bot_play.h"

#include <random>

namespace CallBreak {

bool IsCard1BiggerThanCard2(const CallBreakCard& card1, const CallBreakCard& card2) {
    if (card1.cardType() == card2.cardType()) return card1.value() > card2.value();
    if (card1.cardType() == kTrumpCardType) return true;
    if (card2.cardType() == kTrumpCardType) return false;
    return card1.value() > card2.value();
}

bool IsCardSafe(const CallBreakCard& card, const Hand& playedInRound, const Hand& ownPlayable) {
    for (int v = 14; v > card.value(); --v) {
        const CallBreakCard higher(card.cardType(), v);
        if (IndexOf(playedInRound, higher) < 0 && IndexOf(ownPlayable, higher) < 0) return false;
    }
    return true;
}

CallBreakCard GetLeadPlayingCard(const Hand& playable, const Hand& playedInRound,
                                 std::uint64_t seed) {
    if (playable.empty()) return {};
    Hand safeCards, nonTrumpSafeCards;
    CallBreakCard lowest = playable.front();
    for (const CallBreakCard& c : playable) {
        if (IsCardSafe(c, playedInRound, playable)) {
            safeCards.push_back(c);
            if (c.cardType() != kTrumpCardType) nonTrumpSafeCards.push_back(c);
        }
        if (IsCard1BiggerThanCard2(lowest, c)) lowest = c;
    }
    const Hand& pick = !nonTrumpSafeCards.empty() ? nonTrumpSafeCards : safeCards;
    if (pick.empty()) return lowest;
    std::mt19937_64 random(seed);
    const int at = std::uniform_int_distribution<int>(0, static_cast<int>(pick.size()) - 1)(random);
    return pick[static_cast<std::size_t>(at)];
}

CallBreakCard GetOptimalCard(const Hand& candidates, const Hand& playedCards) {
    if (candidates.empty()) return {};
    const int w = GetWinnerIndex(playedCards);
    const CallBreakCard* highestPlayed =
        w < 0 ? nullptr : &playedCards[static_cast<std::size_t>(w)];
    const CallBreakCard* higher = nullptr;
    const CallBreakCard* lowest = nullptr;
    for (const CallBreakCard& c : candidates) {
        if (highestPlayed && IsCard1BiggerThanCard2(c, *highestPlayed) &&
            (!higher || IsCard1BiggerThanCard2(*higher, c))) {
            higher = &c;
        }
        if (!lowest || IsCard1BiggerThanCard2(*lowest, c)) lowest = &c;
    }
    return higher ? *higher : *lowest;
}

CallBreakCard DecideCard(const Hand& hand, const Hand& playedCards, Mode mode,
                         const Hand& playedInRound, std::uint64_t seed, int cardsPerSeat) {
    Hand playable;
    for (int i : GetPlayableCardIndexes(hand, playedCards, mode, cardsPerSeat)) {
        playable.push_back(hand[static_cast<std::size_t>(i)]);
    }
    if (playedCards.empty()) return GetLeadPlayingCard(playable, playedInRound, seed);
    const CardType led = playedCards.front().cardType();
    Hand candidates;
    for (const CallBreakCard& c : playable) {
        if (c.cardType() == led) candidates.push_back(c);
    }
    return GetOptimalCard(candidates.empty() ? playable : candidates, playedCards);
}

}  // namespace CallBreak
