// A bot seat: on its turn it waits a little, takes the open card or the stock's top, waits
// again, discards, regroups its hand and declares when its 13 cards score 0. Its hand stays
// hidden at its seat.
#pragma once

#include "engine/math.h"
#include "games/rummy/indian_rummy/player_and_ai.h"

namespace IndianRummy {

class BoardCardsManager;

class Ai : public PlayerAndAi {
public:
    BoardCardsManager* mBoardCardsManager = nullptr;
    CardGroups mGroupICards;
    CardPairs mSelectedCards;
    CardPtr _lastAddedCard;
    engine::Vec3 mCardRot{0, 0, 90};
    engine::Vec2 mMinMaxTakingCardDelay{0.3f, 1.0f};
    engine::Vec2 mMinMaxDiscardingCardDelay{0.3f, 1.0f};
    bool mIsShowingCards = false;

    void Start() override;
    void SetCards(const CardPairs& cards) override;
    void TradeCard(std::function<void()> onTurnEnd) override;
    CardGroups FinalGroups() const override { return mGroupICards; }
    void OnGameEnding() override;

    void TakeCard();
    void DiscardCard();
    void CreateGroups();
    void EvaluateCards();

private:
    void CardPositionUpdate();
};

}  // namespace IndianRummy
