// The human's seat (seat 0): ten cards fanned on an arc, grouped by the best sort into melds and
// one deadwood group marked by colour strips, the deadwood shown as "n/10", knock and gin offered
// by the deadwood, a first turn that may only take the up-card or pass, and a turn timer whose
// expiry plays the turn. It acts only through its handlers, which taps and buttons call.
#pragma once

#include <functional>
#include <map>

#include "engine/math.h"
#include "games/rummy/gin_rummy/player_and_ai.h"
#include "games/rummy/gin_rummy/rules/utilities.h"

namespace GinRummy {

class BoardCardsManager;
class CardComboHighlightManager;
class InputHandler;
class PlayerUIManager;
class UIManager;

class Player : public PlayerAndAi {
public:
    CardComboHighlightManager* mCardComboHighlightManager = nullptr;
    BoardCardsManager* mBoardCardsManager = nullptr;
    std::vector<CardPairs> _groupICardTransToCard;
    InputHandler* mInputHandler = nullptr;
    PlayerUIManager* mPlayerUIManager = nullptr;
    UIManager* mUiManager = nullptr;
    // The top of the fan's arc, in the card layer.
    engine::Vec2 mCenterPos{0, -600};
    engine::Handle<engine::RectTransform> mPointsHolderTrans;
    engine::Vec2 mPointsHolderRoundOverPos{0, 0}, mPointsHolderGameplayPos{0, 0};
    float mCurveRadiusMultiplier = 10;
    float mCurveAngleOffset = 10;
    float mCardSpacing = 250;
    float mInitialCardsYPos = -640;
    bool mIsPlayersTurn = false;
    bool mIsTakingCard = false;
    bool mIsFirstTurn = true;

    void Start() override;
    void SetCards(const CardPairs& pairs) override;
    void TradeCard(std::function<void()> callback) override;
    GroupViews GetGroupICardTransforms() const override;
    bool IsLastGroupValid() const override;
    void OnRoundRestart() override;

    // The handlers.
    void DoBestSort(bool shouldSort);
    void DiscardCard(const CardPair& given);
    void RepositionCards(const engine::RectTransform* ignoreCardTrans);
    void OnGinOrKnockButtonClick(bool isGin);
    void LoseTurn(float delay);
    void OnTimerEnd();
    void OnRoundOver();
    // Before the round is scored: the hand's groups for the board and the deadwood they count.
    void LayDownForRoundEnd(bool isCaller);

    // The discard of the groups shown (the timer's, and the one a call throws).
    CardPtr GetOptimalDiscardingCard() const;
    // The groups the strips show, and what Knock or Gin would lay down from them.
    Arrangement ShownArrangement() const;
    Utilities::ShownCall CallOffer() const;
    // Autoplay: the bot's choice for this seat, made with the table's own controls and cards
    // (player_autoplay.cpp).
    void PlayForHuman();

private:
    void OnInitCardsDistributionEnd();
    void SetCardProps(const Arrangement& groups);
    void SetCardColors(bool isLastGroupValid);
    void ToggleGinOrKnockButton();
    void AutoRemoveCard();
    void AskAutoplay();
    // The pieces of PlayForHuman.
    void PlayScoreboard();
    void PlayDraw();
    void PlayDiscard();
    std::map<const engine::RectTransform*, engine::TweenerPtr> _repositionDelayCardTransToTween;
    // The hand autoplay last pressed Sort for, so that it sorts each hand once.
    std::vector<const GinRummyCard*> _autoplaySortedHand;
};

}  // namespace GinRummy
