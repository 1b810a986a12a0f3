// The human's seat (seat 0): the trump panel with the four suits and Ready, the trading panel in
// which the human takes cards blind from the other seat's hand and gives cards back, taps on
// the hand's cards to play with the cards that may not be played darkened, and the hand laid out
// face up in a straight row. It acts only through its handlers, which taps and buttons call.
#pragma once

#include <functional>
#include <vector>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "engine/math.h"
#include "games/trick/two_three_five/player_and_ai.h"

namespace TwoThreeFive {

class Player : public PlayerAndAI {
public:
    engine::Handle<Commons::CardsAnimation> mCardsAnimation;
    engine::Handle<Commons::CardBuilder> mCardBuilder;
    std::vector<engine::Handle<engine::CanvasGroup>> mTrumpPanelCardIDarkOverlayCg;
    std::vector<engine::Handle<engine::RectTransform>> mOtherPlayerTradingCardHolders;
    std::vector<engine::Handle<engine::SceneObject>> mTrumpPanelTickGo;
    std::vector<engine::Vec3> mOtherPlayerTradingCardPositions;
    std::vector<int> _nonPlayableCardIndexes;
    engine::Handle<engine::CanvasGroup> mTrumpPanelCg;
    engine::Handle<engine::CanvasGroup> mTradingCardHolderCg;
    engine::Handle<engine::RectTransform> mOtherPlayerDummyTrans;
    engine::Handle<engine::Text> mTradeCountLeftText;
    engine::Vec3 _initSelectedTradeCardPos{0, 0, 0};
    int _takingCardsFromPlayerIndex = -1;
    int _selectedTrumpCardTypeIndex = -1;
    int _tradeCountLeft = 0;
    float mCardYPos = 0;
    bool _isTradingCards = false;
    bool _isTakingTradingCard = false;
    bool _isPlayingCard = false;

    void Start() override;

    void SetTrumpCard(TrumpCallback callback) override;
    void OnTrumpCardClick(int cardTypeIndex);
    void OnTrumpCardReadyClick();
    void TradeCards(int takingCardsFromPlayerIndex, int cardTradeCount,
                    std::function<void()> callback) override;
    void OnTradingCardClick(const CardPair& card, bool isClientsCard);
    void OnTradeEnd();
    void SetPlayingCards(const CardPairs& playingCards, std::function<void()> callback) override;
    void SetCardOnClickEvents();
    void GivePlayingCard(PlayingCardCallback callback) override;
    void OnPlayingCardClick(const CardPair& card);
    void SendPlayingCard(int cardIndex) override;
    bool DoesPlayerHaveTrumpCard() const;
    void ToggleCardDarkOverlay(int cardIndex, bool isActive);
    void RepositionCards() override;
    std::vector<engine::Vec2> GetCardPositions(int cardCount) const;

    // What the seat waits for from the human.
    bool IsAwaitingTrump() const { return static_cast<bool>(mSetTrumpCallback); }
    bool IsAwaitingCard() const {
        return _isPlayingCard && static_cast<bool>(mGivePlayingCardCallback);
    }
    // The two hands as the current trade found them, and the trade's size.
    const CardPairs& tradeGiverHandAtStart() const { return _giverHandAtStart; }
    const CardPairs& tradeOwnHandAtStart() const { return _ownHandAtStart; }
    int tradeCount() const { return _tradeCount; }
    PlayerAndAI* TradeGiver() const;
    // Autoplay's picks for the current trade (hand positions), made at its first exchange.
    std::vector<int> autoplayTradePositions;

private:
    void SetTradeTapHandlers(const CardPairs& cards, bool isClientsCard);
    void AskAutoplay();

    std::function<void()> _cardTradingCompleteCallback;
    CardPairs _giverHandAtStart;
    CardPairs _ownHandAtStart;
    int _tradeCount = 0;
};

}  // namespace TwoThreeFive
