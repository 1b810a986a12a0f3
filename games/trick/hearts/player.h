// The human's seat, seat 0: the hand fanned face up at the bottom of the table; the pass chosen
// by tapping three cards into the pass panel's slots (the seat's suggestion raised a little, a
// card in a slot tapped again to take it back); the play by tapping a card, the cards that may
// not be played darkened.
#pragma once

#include <vector>

#include "card_kit/card_builder.h"
#include "engine/math.h"
#include "games/trick/hearts/player_and_ai.h"

namespace Hearts {

class UIManager;

class Player : public PlayerAndAi {
public:
    engine::Handle<Commons::CardBuilder> cardBuilder;
    UIManager* uiManager = nullptr;
    // The centre of the fan, in the seat's space.
    engine::Handle<engine::RectTransform> centerPositionTrans;
    // How far the suggested pass cards rise, a passed card's scale in its slot and its flight.
    float highlightedCardYPosMove = 30;
    engine::Vec3 tradedCardScale{2, 2, 2};
    float tradeCardMoveDur = 0.45f;
    int cardTradeCount = 0;

    void RemapReferences(const engine::CloneMap& map) override;

    void SetCards(const Commons::CardVisualList& cardTransforms, const Hand& cards) override;
    void RepositionCards() override;
    void TradeCards(TradeCallback callback) override;
    void AddTradedCards(const Commons::CardVisualList& cardTransforms, const Hand& cards,
                        int prevCardOwnerIndex) override;
    void GiveCard(const Hand& trick, GiveCardCallback callback) override;
    void ResetRound() override;

    // A tap on a card view: while taps count, TogglePassCard during the pass, else PlayCard.
    void OnCardClick(engine::RectTransform* cardTrans);
    // Puts a hand card into a free pass slot, or takes a card in a slot back to the hand.
    void TogglePassCard(engine::RectTransform* cardTrans);
    // Plays the card when it is one of the turn's legal plays.
    void PlayCard(engine::RectTransform* cardTrans);
    // Hands the three cards in the slots to the flow.
    void OnTradingCardsSelectComplete();
    void HighlightCards();

    // What the seat waits for: its pass, or a card.
    bool IsAwaitingPass() const {
        return _isTrading && static_cast<bool>(_cardTradeCompleteAction);
    }
    bool IsAwaitingCard() const { return static_cast<bool>(_giveCardCallback); }
    // Taps on cards count now (not while a card flies to its slot).
    bool isClickable() const { return _isClickable; }
    const Commons::CardVisualList& tradingCardTransforms() const { return _tradingCardTransforms; }
    const Hand& tradingCards() const { return _tradingCards; }

private:
    void BindTaps(const Commons::CardVisualList& views);
    void MoveTradedCard(engine::RectTransform& cardTrans);
    void SetCardPositions(int cardCount);
    void ToggleCardDarkOverlay(engine::RectTransform& cardTrans, bool isActive);
    void AskAutoplay();

    // Which slot holds each selected card, in the order they went.
    struct SlotOf {
        engine::Handle<engine::RectTransform> card;
        engine::Handle<engine::RectTransform> slot;
    };
    std::vector<SlotOf> _tradingCardTransToHolderTrans;
    Commons::CardVisualList _tradingCardTransforms;
    Hand _tradingCards;
    TradeCallback _cardTradeCompleteAction;
    GiveCardCallback _giveCardCallback;
    bool _isTrading = false;
    bool _isClickable = false;
};

}  // namespace Hearts
