// The bot of seat 1: after a short wait it takes the open card when that lowers its deadwood or
// seems to complete a group, else draws from the stock (on its first turn it passes instead),
// waits again and discards. It goes gin when its discard leaves no deadwood and never knocks.
#pragma once

#include <functional>

#include "engine/math.h"
#include "games/rummy/gin_rummy/player_and_ai.h"
#include "games/rummy/gin_rummy/rules/utilities.h"

namespace GinRummy {

class UIManager;
class BoardCardsManager;

class Ai : public PlayerAndAi {
public:
    UIManager* mUiManager = nullptr;
    BoardCardsManager* mBoardCardsManager = nullptr;
    Arrangement _groupICards;
    CardPtr _lastRemoveCard;
    engine::Vec2 mMinMaxTakingCardDelay{0.3f, 1.0f};
    engine::Vec2 mMinMaxDiscardingCardDelay{0.3f, 1.0f};
    bool mIsShowingCards = false;
    bool _isFirstTurn = true;
    bool _isPassing = false;

    void SetCards(const CardPairs& pairs) override;
    void TradeCard(std::function<void()> callback) override;
    GroupViews GetGroupICardTransforms() const override;
    bool IsLastGroupValid() const override;
    void OnRoundRestart() override;

    void TakeCard();
    void DiscardCard();

private:
    void CreateGroups();
    void LoseTurn(float delay);
    void HideNewCards(const CardPairs& pairs);
};

}  // namespace GinRummy
