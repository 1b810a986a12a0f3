// The seat base of the Spades table: the hand (two parallel lists, grouped by suit and ascending
// within each), the legal plays of the seat's turn, its bid, its trick label ("tricks / bid")
// and the operations through which the flow asks the seat for its bid and its card. Each
// request's callback is answered once; a second answer is refused and logged.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "games/trick/shared/trick_seat.h"
#include "games/trick/spades/rules/spades_card.h"
#include "games/trick/spades/rules/spades_rules.h"
#include "shell/overlay/player_profile.h"

namespace Spades {

class GameManager;

// The seat's bid and its seat number.
using GiveBidCallback = std::function<void(int bid, int playerIndex)>;
// The seat's card for the trick: its view, the card and the seat number.
using GiveCardCallback =
    std::function<void(engine::RectTransform* view, const SpadesCard& card, int playerIndex)>;

class PlayerAndAi : public Trick::TrickSeat<Hand> {
public:
    engine::Handle<GameManager> gameManager;
    // Where this seat's cards fly when dealt.
    engine::Handle<engine::RectTransform> distributeCardPositionsTrans;
    // The anchor of the hand's fan.
    engine::Handle<engine::RectTransform> cardsPivotTrans;
    // Hand positions the seat may play now.
    std::vector<int> playableCardsIndexes;
    engine::Handle<engine::Text> bidText;
    engine::Vec2 cardScale{1, 1};
    float cardSpacing = 400;
    float curveRadiusMultiplier = 10;
    float curveAngleOffset = 10;
    float cardMoveDur = 0.5f;
    int bidAmount = 0;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Takes a new hand: sorts it and lays it out.
    virtual void SetCards(const Commons::CardVisualList& cardTransforms, const Hand& cards);
    // A notice of cards played; nothing in the base.
    virtual void SetPlayedCards(const Hand& playedCards) { (void)playedCards; }
    virtual void RepositionCards();
    // Asks for the seat's bid.
    virtual void GiveBidAmount(GiveBidCallback callback) { (void)callback; }
    // Asks for a card on the trick so far (empty: the seat leads): lights the seat and works
    // out the legal plays. The subclasses call it first, then choose or wait.
    virtual void GiveCard(const Hand& playedCards, GiveCardCallback callback);

    void SortCardsByColorAndValue();
    void SetBidAmountText(int winCount);
    void ResetBidAmountText();
    std::vector<int> GetCardTypeIndexes(CardType cardType, int minVal) const;
    void SetPlayableCardIndexes(const Hand& playedCards);
    // The bid estimate of the current hand.
    int GetBidAmount() const;

protected:
    // Wraps a request's callback so that it runs once.
    template <class... A>
    std::function<void(A...)> Once(std::function<void(A...)> callback);
};

template <class... A>
std::function<void(A...)> PlayerAndAi::Once(std::function<void(A...)> callback) {
    return _requests.Once(std::move(callback), engine::Cat("__PlayerAndAi: Player ", playerIndex,
                                                           " answered a request twice"));
}

}  // namespace Spades
