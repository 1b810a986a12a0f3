// What the seats of the Hearts and Spades tables hold alike: their place at the table (the seat's
// index, the card kit's parts it deals and flies its cards with, its seat widget), the hand as
// the table keeps it (the rule records and their views, entry by entry) and the requests the
// table handed the seat.
#pragma once

#include "card_kit/card_template.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/object.h"
#include "shell/overlay/player_profile.h"
#include "shell/table/seat_requests.h"

namespace Trick {

template <class Hand>
class TrickSeat : public engine::Component {
public:
    engine::Handle<Commons::CardsHelper> cardsHelper;
    engine::Handle<Commons::CardsAnimation> cardsAnimation;
    engine::Handle<Commons::PlayerProfile> mPlayerProfile;
    int playerIndex = 0;

    // Seats it at index, with the table's card kit and its seat widget.
    void TakeSeat(int index, const Commons::CardKit& kit, Commons::PlayerProfile* profile) {
        playerIndex = index;
        cardsHelper = kit.helper;
        cardsAnimation = kit.animation;
        mPlayerProfile = profile;
    }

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
    // For the seat's RemapReferences.
    void RemapSeat(const engine::CloneMap& map) {
        map.Remap(cardsHelper);
        map.Remap(cardsAnimation);
        map.Remap(mPlayerProfile);
        map.Remap(distributedCardTransforms);
    }

    // Removes the card at a hand position from both lists.
    void RemoveCardAt(int index) {
        Commons::RemoveCardAt(distributedCards, distributedCardTransforms, index);
    }

    Commons::SeatRequests _requests;
};

}  // namespace Trick
