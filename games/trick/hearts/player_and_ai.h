// The seat base of the Hearts table: the hand (two parallel lists, grouped by suit and rising
// within each), the legal plays of the seat's turn, the three cards it offers to pass, the cards
// it receives, and its point counters on the table (the hearts it has taken, and the queen of
// spades' counter once it has taken her). The flow asks a seat for its part through the virtual
// operations; each request's callback is answered once, and a second answer is refused and
// logged.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "engine/ui/graphic.h"
#include "games/trick/hearts/rules/hearts_card.h"
#include "games/trick/hearts/rules/hearts_rules.h"
#include "games/trick/shared/trick_seat.h"
#include "shell/overlay/player_profile.h"

namespace Hearts {

class GameManager;

// A seat's three pass cards: their views, the records and the seat that passes them.
using TradeCallback = std::function<void(const Commons::CardVisualList& cardTransforms,
                                         const Hand& cards, int playerIndex)>;
// A seat's card for the trick: its view, the record and the seat.
using GiveCardCallback =
    std::function<void(engine::RectTransform* cardTrans, const HeartsCard& card, int playerIndex)>;

class PlayerAndAi : public Trick::TrickSeat<Hand> {
public:
    GameManager* gameManager = nullptr;
    // The hand positions the seat may play now; set at each turn.
    std::vector<int> playableCardIndexes;
    // Where the deal flies this seat's cards.
    engine::Handle<engine::RectTransform> distributeCardsPosition;
    // The point counters: the heart counter (its icon heartTrans and number) and the queen of
    // spades' counter (its icon spadeTrans and number), shown once the seat takes her.
    engine::Handle<engine::RectTransform> heartHolderTrans;
    engine::Handle<engine::RectTransform> spadeHolderTrans;
    engine::Handle<engine::RectTransform> spadeTrans;
    engine::Handle<engine::RectTransform> heartTrans;
    engine::Handle<engine::Text> heartCounterText;
    engine::Handle<engine::Text> spadeCounterText;
    // Hand positions of the three cards the seat offers to pass.
    std::vector<int> tradeCardHighest3CardIndexes;
    engine::Vec3 cardScale{1.5f, 1.5f, 1.5f};
    // The hand's fan: the spacing times the multiplier is its radius.
    float cardSpacing = 400;
    float curveRadiusMultiplier = 10;
    float curveAngleOffset = 10;
    float cardMoveDur = 0.5f;
    // What the counters show: hearts taken, and spade icons arrived.
    int uiHeartCount = 0;
    int uiSpadeCounter = 0;
    // The heart counter's height with and without the spade counter above it.
    float heartHolderYPosOnSpadeShow = -95;
    float heartHolderYNormalYPos = 0;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Takes the dealt cards as the hand, sorts it and lays it out.
    virtual void SetCards(const Commons::CardVisualList& cardTransforms, const Hand& cards);
    virtual void RepositionCards();
    // Whether the hand holds the two of clubs.
    bool IsPlayerDealer() const;
    // Works out the three cards to offer; a seat answers callback once with them.
    virtual void TradeCards(TradeCallback callback);
    // Receives passed cards from seat prevCardOwnerIndex: added to the hand, sorted, laid out.
    virtual void AddTradedCards(const Commons::CardVisualList& cardTransforms, const Hand& cards,
                                int prevCardOwnerIndex);
    // Asks for a card: lights the seat and works out the legal plays on the trick so far (in
    // playing order). A seat answers callback once with the card it plays.
    virtual void GiveCard(const Hand& trick, GiveCardCallback callback);
    // Clears the counters between rounds.
    virtual void ResetRound();

    std::vector<int> GetCardTypeIndexes(CardType targetCardType) const;
    std::vector<int> GetPointTypeCardIndexes(bool isPointCard) const;
    void SortCardsByColorAndValue();

    // The counters.
    void ShowSpadeCount();
    void SetHeartHolderPos(bool isSpadeCountOpen, float dur);
    void OnHeartReceive();
    void OnSpadeReceive();

protected:
    // Wraps a request's callback so that it runs once.
    template <class... A>
    std::function<void(A...)> Once(std::function<void(A...)> callback);

private:
    engine::SequencePtr _heartPopSequence;
    engine::SequencePtr _spadePopSequence;
    engine::Vec3 _spadeInitScale{1, 1, 1};
};

template <class... A>
std::function<void(A...)> PlayerAndAi::Once(std::function<void(A...)> callback) {
    return _requests.Once(std::move(callback),
                          engine::Cat("__Seat: Player ", playerIndex, " answered a request twice"));
}

}  // namespace Hearts
