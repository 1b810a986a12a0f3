// What the trick games share in their rules: which card of a trick takes it, and what a bot
// reads off the cards it has seen. A trick is the cards in the order they were played, so its
// first card sets the suit led. Card is a game's record (cardType, value, ToString, ==).
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "card_kit/card.h"

namespace Trick {

// The position of the card that takes the trick: the highest trump when one was played, else
// the highest card of the suit led (a card of another suit never takes it); -1 for no cards.
// CardType::None as the trump: a game without one.
template <class Card>
int TrickWinnerIndex(const std::vector<Card>& trick, Commons::CardType trump) {
    if (trick.empty()) return -1;
    const Commons::CardType led = trick.front().cardType();
    int winner = 0;
    for (std::size_t i = 1; i < trick.size(); ++i) {
        const Card& c = trick[i];
        const Card& best = trick[static_cast<std::size_t>(winner)];
        const bool isTrump = trump != Commons::CardType::None && c.cardType() == trump;
        const bool bestIsTrump = trump != Commons::CardType::None && best.cardType() == trump;
        if (isTrump && !bestIsTrump) {
            winner = static_cast<int>(i);
        } else if (c.cardType() == best.cardType() && (isTrump || c.cardType() == led) &&
                   c.value() > best.value()) {
            winner = static_cast<int>(i);
        }
    }
    return winner;
}

// Takes the lines a bot's rule writes to show which way it went; an empty one writes nothing.
using RuleLog = std::function<void(std::string_view)>;

// Whether card1 ranks above card2 with that trump: the higher of one suit, else the trump.
// Two cards of other plain suits compare by value, as a bot sizes them up.
template <class Card>
bool IsCard1BiggerThanCard2(const Card& card1, const Card& card2, Commons::CardType trump) {
    if (card1.cardType() == card2.cardType()) return card1.value() > card2.value();
    if (card1.cardType() == trump) return true;
    if (card2.cardType() == trump) return false;
    return card1.value() > card2.value();
}

// Whether no higher card of card's suit is still out: each is among the cards played this round
// or the seat's own. Logs the first one still out.
template <class Card>
bool IsCardSafe(const Card& card, const std::vector<Card>& played, const std::vector<Card>& own,
                const RuleLog& log) {
    if (log) log("__DoesHaveCounterOut: target card = " + card.ToString());
    for (int v = 14; v > card.value(); --v) {
        const Card higher(card.cardType(), v);
        if (Commons::IndexOfCard(played, higher) < 0 && Commons::IndexOfCard(own, higher) < 0) {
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

}  // namespace Trick
