/*
 * Picks the card a seat plays. DecideCard gets the legal cards from the rules, then hands an empty
 * trick to GetLeadPlayingCard and a started one to GetOptimalCard. Both rank cards with
 * IsCard1BiggerThanCard2, and the lead also asks IsCardSafe which cards can still be topped.
 * Chance enters only in the lead, through the caller's seed.
 */
#include "games/trick/call_break/rules/bot_play.h"

#include <random>

namespace CallBreak {

// The comparison is strict: of two non-spades with equal values neither is bigger, so the searches
// below keep the one they met first.
bool IsCard1BiggerThanCard2(const CallBreakCard& card1, const CallBreakCard& card2) {
    if (card1.cardType() == card2.cardType()) return card1.value() > card2.value();
    if (card1.cardType() == kTrumpCardType) return true;
    if (card2.cardType() == kTrumpCardType) return false;
    return card1.value() > card2.value();
}

bool IsCardSafe(const CallBreakCard& card, const Hand& playedInRound, const Hand& ownPlayable,
                const RuleLog& log) {
    if (log) {
        log("__DoesHaveCounterOut: ");
        log("__DoesHaveCounterOut: target card = " + card.ToString());
    }
    // For the 12 of a suit this looks for the 14 and then the 13; one found in neither list is
    // enough to answer no. For an ace the loop does not run.
    for (int v = 14; v > card.value(); --v) {
        const CallBreakCard higher(card.cardType(), v);
        if (IndexOf(playedInRound, higher) < 0 && IndexOf(ownPlayable, higher) < 0) {
            if (log) {
                log("__DoesHaveCounterOut: target card counter " + higher.ToString() +
                    " is still out");
            }
            return false;
        }
    }
    if (log) log("__DoesHaveCounterOut: target card has no counter out!");
    return true;
}

CallBreakCard GetLeadPlayingCard(const Hand& playable, const Hand& playedInRound,
                                 std::uint64_t seed, const RuleLog& log) {
    if (playable.empty()) return {};
    Hand safeCards, nonTrumpSafeCards;
    CallBreakCard lowest = playable.front();
    for (const CallBreakCard& c : playable) {
        if (IsCardSafe(c, playedInRound, playable, log)) {
            safeCards.push_back(c);
            if (c.cardType() != kTrumpCardType) nonTrumpSafeCards.push_back(c);
        }
        // Any spade ranks above every other suit here, so a heart 9 replaces a spade 2 as the
        // lowest. A spade ends up lowest only when all the playable cards are spades.
        if (IsCard1BiggerThanCard2(lowest, c)) lowest = c;
    }
    if (log) {
        log("__GetLeadPlayingCard: safeCards len = " + std::to_string(safeCards.size()));
        log("__GetLeadPlayingCard: nonTrumpSafeCards len = " +
            std::to_string(nonTrumpSafeCards.size()));
        log("__GetLeadPlayingCard: lowestCard = " + lowest.ToString());
        log("__GetLeadPlayingCard: ");
    }
    const Hand& pick = !nonTrumpSafeCards.empty() ? nonTrumpSafeCards : safeCards;
    // This return must come before the draw, whose upper bound would be -1 for an empty list.
    if (pick.empty()) return lowest;
    std::mt19937_64 random(seed);
    const int at = std::uniform_int_distribution<int>(0, static_cast<int>(pick.size()) - 1)(random);
    return pick[static_cast<std::size_t>(at)];
}

CallBreakCard GetOptimalCard(const Hand& candidates, const Hand& playedCards, const RuleLog& log) {
    if (candidates.empty()) return {};
    if (log) {
        log("__GetOptimalCard: cardIndexes len = " + std::to_string(candidates.size()));
        log("__GetOptimalCard: playedCards len = " + std::to_string(playedCards.size()));
    }
    // An empty trick gives -1 and so a null highestPlayed; no candidate then counts as higher and
    // the lowest is returned.
    const int w = GetWinnerIndex(playedCards);
    const CallBreakCard* highestPlayed =
        w < 0 ? nullptr : &playedCards[static_cast<std::size_t>(w)];
    if (log) {
        log("__GetOptimalCard: highestPlayedCard = " +
            (highestPlayed ? highestPlayed->ToString() : std::string()));
    }
    const CallBreakCard* higher = nullptr;
    const CallBreakCard* lowest = nullptr;
    // One pass finds both answers. Against a winning heart 10, candidates heart 14, 12 and 4 set
    // higher to 14 and then to 12, while lowest ends at 4, so the 12 is played. Since candidates
    // is not empty, lowest is set by the end.
    for (const CallBreakCard& c : candidates) {
        if (highestPlayed && IsCard1BiggerThanCard2(c, *highestPlayed) &&
            (!higher || IsCard1BiggerThanCard2(*higher, c))) {
            higher = &c;
        }
        if (!lowest || IsCard1BiggerThanCard2(*lowest, c)) lowest = &c;
    }
    if (log) {
        log("__GetOptimalCard: higherCardThanHighestCard = " +
            (higher ? higher->ToString() : std::string()));
        log("__GetOptimalCard: ");
        log("__GetOptimalCard: lowestCard = " + lowest->ToString());
        log("__GetOptimalCard: ");
    }
    return higher ? *higher : *lowest;
}

CallBreakCard DecideCard(const Hand& hand, const Hand& playedCards, Mode mode,
                         const Hand& playedInRound, std::uint64_t seed, int cardsPerSeat,
                         const RuleLog& log) {
    Hand playable;
    // The rules answer with positions in the hand, which are turned into cards here. An empty hand
    // leaves playable empty, and either path below then returns a default card.
    for (int i : GetPlayableCardIndexes(hand, playedCards, mode, cardsPerSeat)) {
        playable.push_back(hand[static_cast<std::size_t>(i)]);
    }
    // The lead has to be split off first, because front() below needs a card on the table.
    if (playedCards.empty()) return GetLeadPlayingCard(playable, playedInRound, seed, log);
    const CardType led = playedCards.front().cardType();
    Hand candidates;
    for (const CallBreakCard& c : playable) {
        if (c.cardType() == led) candidates.push_back(c);
    }
    // No candidates means the seat is out of the led suit, so the choice widens to all its legal
    // cards, such as the spades it must trump with.
    return GetOptimalCard(candidates.empty() ? playable : candidates, playedCards, log);
}

}  // namespace CallBreak
