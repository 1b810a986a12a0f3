// What the trick games share in their rules: which card of a trick takes it. A trick is the
// cards in the order they were played, so its first card sets the suit led.
#pragma once

#include <cstddef>
#include <vector>

#include "card_kit/card.h"

namespace Trick {

// The position of the card that takes the trick: the highest trump when one was played, else
// the highest card of the suit led (a card of another suit never takes it); -1 for no cards.
// CardType::None as the trump: a game without one. Card is a game's record (cardType, value).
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

}  // namespace Trick
