// The human's seat, seat 0: the hand fanned face up along an arc at the bottom of the table,
// the cards that may not be played darkened during the turn, a tap on a legal card as the move,
// and the bid, which comes from the bid panel.
#pragma once

#include "card_kit/card_builder.h"
#include "games/trick/spades/player_and_ai.h"

namespace Spades {

class Player : public PlayerAndAi {
public:
    engine::Handle<Commons::CardBuilder> cardBuilder;

    void SetCards(const Commons::CardVisualList& cardTransforms, const Hand& cards) override;
    void RepositionCards() override;
    void GiveBidAmount(GiveBidCallback callback) override;
    void GiveCard(const Hand& playedCards, GiveCardCallback callback) override;

    // A tap on a card of the hand.
    void OnCardClick(engine::RectTransform* cardTrans);
    // The human's bid, from the bid panel. Only the first bid of a request goes to the table.
    void SetBidAmount(int setBidAmount);
    // The estimate, at most 7.
    int GetHintBid() const;
    void ColorPlayerCards(bool hasSelectedCard);

    // What the seat waits for: a bid, or a tap on a card.
    bool IsAwaitingBid() const { return static_cast<bool>(_giveBidCallback); }
    bool IsAwaitingCard() const { return _isClickable && static_cast<bool>(_giveCardCallback); }

private:
    void AskAutoplay();

    GiveCardCallback _giveCardCallback;
    GiveBidCallback _giveBidCallback;
    bool _isClickable = false;
};

}  // namespace Spades
