// The human's seat, seat 0: the hand fanned along an arc at the bottom of the table, the cards
// that may not be played darkened, a tap on a playable card as the move, the last card of a
// round played by itself, and the bid asked of the bid panel.
#pragma once

#include <vector>

#include "card_kit/card_builder.h"
#include "engine/event.h"
#include "engine/math.h"
#include "games/trick/call_break/player_and_ai.h"

namespace CallBreak {

class Player : public PlayerAndAI {
public:
    // Raised when the human must bid; the bid panel listens.
    static inline engine::Event<> ShowBidPanelEvent;

    engine::Handle<Commons::CardBuilder> cardBuilder;
    // The anchor of the fan, in the hand holder's space.
    engine::Handle<engine::RectTransform> centerTrans;
    engine::Vec3 playerCardLocalScale{1, 1, 1};
    float cardSpacing = 100;
    float curveAngleOffset = 9;
    float curveRadiusMultiplier = 25;
    // How long the last card of a round waits before it plays itself.
    float lastCardDelay = 0.25f;

    void SetCards(const Hand& cards, const Commons::CardVisualList& cardTransList) override;
    void SetPlayerCallCount(int index, CallCountCallback callback) override;
    void GiveCard(const Hand& playedCards, int index, GiveCardCallback getCardFromPlayers) override;

    // The bid panels' answer: stores the bid and lets the flow go on when a bid was asked.
    void SetPlayerCallCount(int count);
    // The bots' estimate of the human's hand, 1 to 13.
    int PlayerHintBidCall(const RuleLog& log = {}) const;
    // A tap on a card view.
    void OnPlayingCardSelect(engine::RectTransform* cardTrans);
    void RepositionCards();

    // What the seat waits for: a bid, or a tap on a card.
    bool IsAwaitingBid() const { return static_cast<bool>(_callCountCallback); }
    bool IsAwaitingCard() const { return static_cast<bool>(_giveCardCallback); }

private:
    void SendPlayingCard(engine::RectTransform* cardTrans);
    void SetCardPositions(int cardCount);
    void ColorPlayerCards(bool hasSelectedCard);
    void ToggleCardDarkOverlay(engine::RectTransform& cardTrans, bool isActive);
    void AskAutoplay();

    GiveCardCallback _giveCardCallback;
    int _playedCardsSeqIndex = 0;
    CallCountCallback _callCountCallback;
    int _callCountIndex = 0;
    // Views whose button already calls OnPlayingCardSelect: a view is dealt again every round.
    std::vector<const engine::RectTransform*> _boundViews;
};

}  // namespace CallBreak
