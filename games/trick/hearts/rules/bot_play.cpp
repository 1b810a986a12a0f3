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

HeartsCard GetHighestCardPossible(const Hand& cards) {
    if (cards.empty()) return {};
    return *std::min_element(cards.begin(), cards.end(), RanksBefore);
}

HeartsCard GetLowestCardPossible(const Hand& cards) {
    if (cards.empty()) return {};
    return *std::max_element(cards.begin(), cards.end(), RanksBefore);
}

HeartsCard DecideCard(const Hand& hand, const std::vector<int>& playable, const Hand& trick) {
    if (hand.empty()) return {};
    if (trick.empty()) {
        Hand choices;
        for (int i : playable) {
            if (i >= 0 && i < static_cast<int>(hand.size()))
                choices.push_back(hand[static_cast<std::size_t>(i)]);
        }
        return GetLowestCardPossible(choices.empty() ? hand : choices);
    }
    const Hand led = OfSuit(hand, trick.front().cardType());
    if (led.empty()) return GetHighestCardPossible(hand);
    if (trick.size() + 1 < static_cast<std::size_t>(kSeatCount)) return GetLowestCardPossible(led);
    // Last to play: duck a trick that carries points, take a clean one high.
    const bool hasPoints = std::any_of(trick.begin(), trick.end(),
                                       [](const HeartsCard& c) { return c.IsPointCard(); });
    return hasPoints ? GetLowestCardPossible(led) : GetHighestCardPossible(led);
}

}  // namespace Hearts
