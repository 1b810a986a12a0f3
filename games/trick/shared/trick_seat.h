// What the seats of the Hearts and Spades tables hold alike: the hand as the table keeps it (the
// rule records and their views, entry by entry) and the requests the table handed the seat.
#pragma once

#include "card_kit/cards_helper.h"
#include "engine/object.h"
#include "shell/table/seat_requests.h"

namespace Trick {

template <class Hand>
class TrickSeat : public engine::Component {
public:
    // Entry i shows entry i of distributedCards.
    Commons::CardVisualList distributedCardTransforms;
    Hand distributedCards;

    // The hand's position of the card that view shows, or -1.
    int IndexOfView(const engine::RectTransform* view) const {
        return Commons::IndexOfVisual(distributedCardTransforms, view);
    }

    // Requests handed to this seat and answers it gave (whole-match checks).
    int requestsMade() const { return _requests.made(); }
    int answersGiven() const { return _requests.answered(); }

protected:
    // Removes the card at a hand position from both lists.
    void RemoveCardAt(int index) {
        Commons::RemoveCardAt(distributedCards, distributedCardTransforms, index);
    }

    Commons::SeatRequests _requests;
};

}  // namespace Trick
