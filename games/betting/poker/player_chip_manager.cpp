/*
 * Keeps one seat's chip count and rolls its label to each new amount. The count changes at once
 * while the label catches up over 0.3 seconds, so rules must read GetChipAmount and not the text.
 * Both adding and deducting treat a negative amount as zero, and a refill goes through the same
 * adding path.
 */
#include "games/betting/poker/player_chip_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/tweens.h"

namespace Poker {

void PlayerChipManager::SetChipAmount(int chipAmount, bool isInitial) {
    _remainingChipAmount = std::max(0, chipAmount);
    // The starting amount is written straight to the label. A roll still running is stopped first,
    // or its next step would overwrite the text.
    if (isInitial) {
        if (_totalChipCountTween) _totalChipCountTween->Kill();
        if (mPlayerChipAmountText)
            mPlayerChipAmountText->text = std::to_string(_remainingChipAmount);
    } else {
        UpdateChipAmountText(0, _remainingChipAmount);
    }
}

void PlayerChipManager::DeductChipAmount(int chipAmount) {
    // The stack stops at zero: 300 less 500 leaves 0, which IsAllIn then reports as all in.
    _remainingChipAmount = std::max(0, _remainingChipAmount - std::max(0, chipAmount));
    engine::Log::Info(
        engine::Cat("__DeductChipAmount ", gameObject().name, ": chipAmount = ", chipAmount));
    UpdateChipAmountText(0, _remainingChipAmount);
}

void PlayerChipManager::AddChipAmount(int chipAmount) {
    _remainingChipAmount += std::max(0, chipAmount);
    engine::Log::Info(
        engine::Cat("__AddChipAmount ", gameObject().name, ": chipAmount = ", chipAmount));
    UpdateChipAmountText(0, _remainingChipAmount);
}

void PlayerChipManager::CheckIfPlayerNeedsRefill(std::function<void()> callback) {
    if (_remainingChipAmount > 0) {
        if (callback) callback();
        return;
    }
    if (mIsAI || !mShowRefillPanel) {
        ++_refills;
        AddChipAmount(PlayerMaxChipAmount);
        if (callback) callback();
        return;
    }
    // The panel answers later, when this seat may be gone; then neither the refill nor the
    // callback happens.
    engine::Handle<PlayerChipManager> self(this);
    mShowRefillPanel([self, callback] {
        if (!self) return;
        ++self->_refills;
        self->AddChipAmount(PlayerMaxChipAmount);
        if (callback) callback();
    });
}

void PlayerChipManager::UpdateChipAmountText(int prevChipCount, int targetChipCount) {
    // Two rolls would write different numbers to one label, so the old one ends first.
    if (_totalChipCountTween) _totalChipCountTween->Kill();
    engine::Handle<engine::Text> label = mPlayerChipAmountText;
    if (!label) return;
    _totalChipCountTween = engine::tw::Int(prevChipCount, targetChipCount, 0.3f, [label](int v) {
                               if (label) label->text = std::to_string(v);
                           })->SetLink(*this);
}

}  // namespace Poker
