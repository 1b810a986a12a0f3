/*
 * Chooses a bot's card by narrowing the hand to the cards that matter and taking one end of the
 * order RanksBefore defines. DecideCard first splits on whether the seat leads, plays in the
 * middle or plays last, then hands the narrowed cards to one of the two pickers. Nothing is kept
 * between calls, and the hand is only read.
 */
#include "games/trick/hearts/rules/bot_play.h"

#include <algorithm>

#include "games/trick/hearts/rules/hearts_rules.h"

namespace Hearts {
namespace {

Hand OfSuit(const Hand& hand, CardType suit) {
    Hand cards;
    for (const HeartsCard& c : hand) {
        if (c.cardType() == suit) cards.push_back(c);
    }
    return cards;
}

}  // namespace

// The minimum is the "highest" card because RanksBefore puts the costliest first: from the queen
// of spades, ace of hearts and ace of clubs it returns the queen, 13 points beating 1 and 0.
HeartsCard GetHighestCardPossible(const Hand& cards) {
    if (cards.empty()) return {};
    return *std::min_element(cards.begin(), cards.end(), RanksBefore);
}

HeartsCard GetLowestCardPossible(const Hand& cards) {
    if (cards.empty()) return {};
    return *std::max_element(cards.begin(), cards.end(), RanksBefore);
}

HeartsCard DecideCard(const Hand& hand, const std::vector<int>& playable, const Hand& trick,
                      int seat, const RuleLog& log) {
    if (hand.empty()) return {};
    if (trick.empty()) {
        Hand choices;
        for (int i : playable) {
            // Positions outside the hand are dropped. If none is left, the whole hand stands in
            // below, so a leader with cards still gets a real one.
            if (i >= 0 && i < static_cast<int>(hand.size()))
                choices.push_back(hand[static_cast<std::size_t>(i)]);
        }
        return GetLowestCardPossible(choices.empty() ? hand : choices);
    }
    const Hand led = OfSuit(hand, trick.front().cardType());
    // One or two cards on the table mean second or third seat; three mean last. From here playable
    // isn't consulted: the led suit, or the whole hand when void, is the same set
    // GetPlayableCardIndexes gives a follower.
    if (trick.size() + 1 < static_cast<std::size_t>(kSeatCount)) {
        if (led.empty()) return GetHighestCardPossible(hand);
        if (log) {
            log("CardSort: Biggest target card type card = " +
                GetHighestCardPossible(led).ToString());
            log("CardSort: Smallest target card type card = " +
                GetLowestCardPossible(led).ToString());
        }
        return GetLowestCardPossible(led);
    }
    // Last to play: duck a trick that carries points, take a clean one high.
    const auto point = std::find_if(trick.begin(), trick.end(),
                                    [](const HeartsCard& c) { return c.IsPointCard(); });
    const bool hasPoints = point != trick.end();
    if (log) {
        const std::string ai = "__AI " + std::to_string(seat);
        log(ai + " GetLastPlayingCardIndex(_): point card = " +
            (hasPoints ? point->ToString() : std::string()));
        log(ai +
            " GetLastPlayingCardIndex(_): isPointCardPlayed = " + (hasPoints ? "True" : "False"));
    }
    if (led.empty()) return GetHighestCardPossible(hand);
    // A trick led with a heart always carries points, so there the last seat plays its lowest
    // heart.
    return hasPoints ? GetLowestCardPossible(led) : GetHighestCardPossible(led);
}

}  // namespace Hearts
