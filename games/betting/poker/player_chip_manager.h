// One seat's stack: its chips, the label that counts to each new amount, and the refill of a
// seat that has run out before a match.
#pragma once

#include <functional>
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/graphic.h"

namespace Poker {

class PlayerChipManager : public engine::Component {
public:
    static constexpr int PlayerMaxChipAmount = 100000;

    engine::Handle<engine::Text> mPlayerChipAmountText;
    bool mIsAI = true;
    // The human's refill panel: shown with what follows a granted refill.
    std::function<void(std::function<void()>)> mShowRefillPanel;

    void SetChipAmount(int chipAmount, bool isInitial);
    int GetChipAmount() const { return _remainingChipAmount; }
    bool IsAllIn() const { return _remainingChipAmount <= 0; }
    void DeductChipAmount(int chipAmount);
    void AddChipAmount(int chipAmount);
    // A seat with chips goes on at once; a bot without is refilled at once; the human's refill
    // waits for the panel, then callback.
    void CheckIfPlayerNeedsRefill(std::function<void()> callback);
    void UpdateChipAmountText(int prevChipCount, int targetChipCount);
    int refills() const { return _refills; }

private:
    int _remainingChipAmount = 0;
    int _refills = 0;
    engine::TweenerPtr _totalChipCountTween;
};

}  // namespace Poker
