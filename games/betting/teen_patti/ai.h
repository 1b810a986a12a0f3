// A bot seat: sets a chip budget from its cards' win percentage when they arrive, plays blind
// for a while, calls (sometimes doubling) until its payments reach the budget, then shows or
// packs; it accepts most side shows and never asks for one.
#pragma once

#include <utility>

#include "games/betting/teen_patti/player_and_ai.h"

namespace TeenPatti {

class GameChipManager;

class AI : public PlayerAndAI {
public:
    GameChipManager* mGameChipManager = nullptr;
    engine::Handle<engine::RectTransform> mRevealCardsParentTrans;
    engine::Vec3 mRevealingCardScale{2, 2, 2};
    engine::Vec2 mCardRevealInitPos{0, 0};
    std::pair<float, float> mCallMinMaxDelay{0.65f, 1.5f};
    std::pair<float, float> mSideShowMinMaxDelay{0.65f, 1.5f};
    engine::Vec2 mCardGapPerRevealingCard{0, 0};
    std::pair<int, int> mMinMaxRandomInitialChipCount{20, 50};
    float mMaxChipCountPlayWhereAICanStayHidden = 60;
    float mExtraCoinBetPercentage = 10;

    void SetCards(const CardViews& cardTransforms, const Hand& cards) override;
    void OnPlayerTurn(TurnCallback callback) override;
    void OnSideShowChallenged(int challengerIndex, AnswerCallback callback) override;
    void ShowCards(float showDur) override;
    void OnRoundRestart() override;

    int possibleWinPercentage() const { return _possibleWinPercentage; }
    int totalBetChipAmount() const { return _totalBetChipAmount; }
    int maxTotalBettingChipAmount() const { return _maxTotalBettingChipAmount; }

private:
    int _possibleWinPercentage = 0;
    int _totalBetChipAmount = 0;
    int _maxTotalBettingChipAmount = 0;
};

}  // namespace TeenPatti
