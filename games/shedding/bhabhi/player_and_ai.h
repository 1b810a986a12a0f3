// The seat base of the Bhabhi table: the hand (two parallel lists, grouped by suit and
// ascending within each), its card-count label, the cards the seat may play in its turn, and
// the operations through which the round manager hands the seat cards and asks it for one.
// Each request's callback is answered once; a second answer is refused and logged.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "games/shedding/bhabhi/rules/bhabhi_card.h"
#include "shell/overlay/player_profile.h"
#include "shell/table/seat_requests.h"

namespace Bhabhi {

// The seat's card for the hand: the record, its view and the seat's position in the hand.
using GiveCardCallback =
    std::function<void(const BhabhiCard& iCard, engine::RectTransform* view, int i)>;

class PlayerAndAI : public engine::Component {
public:
    // The seat's widget; its mPlayerIndex is the seat number.
    engine::Handle<Commons::PlayerProfile> mPlayerProfile;
    // Hand positions the seat may play in the current turn.
    std::vector<int> playableCardsIndexes;
    engine::Handle<engine::Text> cardCountText;
    engine::Handle<Commons::CardsHelper> cardsHelper;
    engine::Handle<Commons::CardsAnimation> cardsAnimation;
    // Where a bot's card views go.
    engine::Handle<engine::RectTransform> playerCardsHolderTrans;
    // Entry i shows entry i of distributedCards.
    Commons::CardVisualList distributedCardTransList;
    Hand distributedCards;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Adds cards (records and their views) to the hand: the deal, or a hand picked up.
    virtual void SetCards(const Hand& cards, const Commons::CardVisualList& cardTransList);
    // Once on every seat when the deal is over; nothing in the base.
    virtual void OnCardsDistributed() {}
    // The seat's turn: lights the seat and works out the playable cards on playedCards (empty
    // when leading). The subclasses call it first, then answer through the callback once.
    virtual void GiveCard(const Hand& playedCards, int index, GiveCardCallback getCardFromPlayers);
    virtual void SetCardCount();
    virtual void ResetTrickCount();

    std::vector<int> GetCardTypeIndexes(CardType cardType, int minVal) const;
    void SortCards();
    void SetPlayableCardIndexes(const Hand& playedCards);

    int seatIndex() const;
    // The hand's position of the card that view shows, or -1.
    int IndexOfView(const engine::RectTransform* view) const;

    // Requests handed to this seat and answers it gave (whole-game checks).
    int requestsMade() const { return _requests.made(); }
    int answersGiven() const { return _requests.answered(); }

protected:
    // Removes the card at a hand position from both lists.
    void RemoveCardAt(int index);
    // Wraps a request's callback so that it runs once.
    GiveCardCallback Once(GiveCardCallback callback);

private:
    Commons::SeatRequests _requests;
};

}  // namespace Bhabhi
