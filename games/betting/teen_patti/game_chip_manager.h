// The stake and the pot of the match, and the pot's counting label.
#pragma once

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/graphic.h"
#include "games/betting/teen_patti/rules/teen_patti_rules.h"

namespace TeenPatti {

class GameChipManager : public engine::Component {
public:
    engine::Handle<engine::Text> mTotalChipCountText;
    StakeRules mRules;

    void SetChipAmountOnPlayerCount(int playerCount);
    void RaiseChipBetAmount(int multiplier) { mRules.RaiseChipBetAmount(multiplier); }
    void IncreaseChipBetAmount(int amount) { mRules.IncreaseChipBetAmount(amount); }
    int GetBettingChipAmount(bool isCardsSeen) const {
        return mRules.GetBettingChipAmount(isCardsSeen);
    }
    bool IsMaxChipBetAmountReached() const { return mRules.IsMaxChipBetAmountReached(); }
    bool IsMaxTotalChipAmountReached() const { return mRules.IsMaxTotalChipAmountReached(); }
    int GetTotalChipAmount() const { return mRules._totalChipAmount; }
    int boot() const { return mRules.mInitialChipBetAmount; }
    int stake() const { return mRules._bettingChipAmount; }
    void AddChipAmount(int chipCount);
    // The pot label counts down to 0; the pot is set again at the next match start.
    void OnRoundRestart();
    void UpdateChipAmountText(int prev, int target);

private:
    engine::TweenerPtr _totalChipCountTween;
};

}  // namespace TeenPatti
