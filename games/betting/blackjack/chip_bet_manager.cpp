/*
 * Gathers one bet at a time. GiveBet opens input and stores the callback, chip clicks and Clear
 * change _totalChipBetAmount while input is open, and Deal closes input and hands the amount to
 * that callback. The balance is read here to cap the bet but is not charged. After the round
 * GameManager calls ResetData, which must run before the next GiveBet so that the label again
 * shows the kept bet at the bet spot.
 */
#include "games/betting/blackjack/chip_bet_manager.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/betting/blackjack/blackjack_ui.h"
#include "games/betting/blackjack/client_chip_manager.h"

namespace Blackjack {

namespace {
constexpr float kLabelMoveDur = 0.2f;
constexpr float kBetCountDur = 0.2f;
constexpr float kSettleMoveDur = 0.5f;
}  // namespace

// Runs to the shorter of the two lists, so a chip amount without a label, or the reverse, is
// skipped.
void ChipBetManager::Start() {
    for (std::size_t i = 0; i < mChipBetIAmountText.size() && i < mChipBetIChipAmount.size(); ++i) {
        if (mChipBetIAmountText[i])
            mChipBetIAmountText[i]->text = FormatChips(mChipBetIChipAmount[i]);
    }
}

// With no chip manager linked, kMaxChips stands in for the balance as the cap on a bet.
Chips ChipBetManager::Balance() const {
    return mClientChipManager ? mClientChipManager->GetChipAmount() : kMaxChips;
}

void ChipBetManager::GiveBet(std::function<void(Chips)> callback) {
    // A bet left from the last round may be more than the balance now holds.
    const Chips clamped = ClampBet(_totalChipBetAmount, Balance());
    if (clamped != _totalChipBetAmount) {
        engine::Log::Info(engine::Cat("__Blackjack: the bet of ", _totalChipBetAmount,
                                      " is lowered to the balance, ", clamped));
        // Both ends of the count are the lowered amount, so the label does not count down from the
        // old bet: 500 left over with a balance of 300 goes to 300.
        _totalChipBetAmount = clamped;
        UpdateChipAmountText(clamped, clamped);
    }
    // A bet kept from the last round can be dealt at once, so Clear and Deal are offered straight
    // away; with no bet only the chips and the prompt are.
    if (_totalChipBetAmount != 0) {
        ToggleCanvasGroup(mChipBetConfirmHolderCg.get(), true, false);
        _isBetConfirmPanelShowing = true;
    } else {
        ToggleCanvasGroup(mChipBetButtonsHolderCg.get(), true, false);
        ToggleCanvasGroup(mPlaceYourBetTextHolderCg.get(), true, true);
        ToggleCanvasGroup(mTotalChipBetAmountHolderCg.get(), false, true);
    }
    if (mTotalChipBetAmountTrans) {
        engine::tw::AnchorPos(*mTotalChipBetAmountTrans, mTotalChipBetAmountBetPosTrans,
                              kLabelMoveDur);
    }
    _betAmountCallback = std::move(callback);
    _isTakingInput = true;
}

void ChipBetManager::OnChipBetButtonClick(int chipHolderIndex) {
    if (!_isTakingInput) return;
    if (chipHolderIndex < 0 || chipHolderIndex >= static_cast<int>(mChipBetIChipAmount.size())) {
        return;
    }
    // The first chip after an empty bet swaps the prompt for the bet label and the confirm
    // buttons. Later chips find the flag set and skip this.
    if (!_isBetConfirmPanelShowing) {
        _isBetConfirmPanelShowing = true;
        ToggleCanvasGroup(mTotalChipBetAmountHolderCg.get(), true, false);
        ToggleCanvasGroup(mChipBetConfirmHolderCg.get(), true, false);
        ToggleCanvasGroup(mPlaceYourBetTextHolderCg.get(), false, false);
    }
    const Chips chip = mChipBetIChipAmount[static_cast<std::size_t>(chipHolderIndex)];
    // The bet never exceeds the balance: a chip past it raises the bet to the balance only.
    const Chips next = ClampBet(SaturatingAdd(_totalChipBetAmount, chip), Balance());
    // The count needs the old total, so it starts before the field changes. With 450 bet, a
    // balance of 500 and a chip of 100, it runs from 450 to 500.
    UpdateChipAmountText(_totalChipBetAmount, next);
    _totalChipBetAmount = next;
}

void ChipBetManager::OnClearButtonClick() {
    if (!_isTakingInput) return;
    UpdateChipAmountText(_totalChipBetAmount, 0);
    ToggleCanvasGroup(mTotalChipBetAmountHolderCg.get(), false, false);
    ToggleCanvasGroup(mChipBetConfirmHolderCg.get(), false, false);
    ToggleCanvasGroup(mPlaceYourBetTextHolderCg.get(), true, false);
    ToggleCanvasGroup(mChipBetButtonsHolderCg.get(), true, false);
    // Zeroed after the label count has taken the old amount. Input stays open, and the cleared
    // flag lets the next chip bring the confirm buttons back.
    _totalChipBetAmount = 0;
    _isBetConfirmPanelShowing = false;
}

void ChipBetManager::OnDealButtonClick() {
    if (!_isTakingInput || _totalChipBetAmount <= 0) return;
    ToggleCanvasGroup(mTotalChipBetAmountHolderCg.get(), true, false);
    ToggleCanvasGroup(mChipBetConfirmHolderCg.get(), false, false);
    ToggleCanvasGroup(mChipBetButtonsHolderCg.get(), false, false);
    if (mTotalChipBetAmountTrans) {
        engine::tw::AnchorPos(*mTotalChipBetAmountTrans, mTotalChipBetAmountGameplayPosTrans,
                              kLabelMoveDur);
    }
    // Input closes before the callback runs, so a second click on Deal does nothing until GiveBet
    // opens it again. The callback is called through a copy, which stays alive even if the call
    // leads to GiveBet replacing the stored one.
    _isTakingInput = false;
    auto callback = _betAmountCallback;
    if (callback) callback(_totalChipBetAmount);
}

void ChipBetManager::ResetData() {
    // A count still running would write over the text set next.
    if (_totalChipCountTween) _totalChipCountTween->Kill();
    if (mTotalChipsBetAmountText) mTotalChipsBetAmountText->text = FormatChips(_totalChipBetAmount);
    if (mTotalChipBetAmountTrans) {
        mTotalChipBetAmountTrans->anchoredPosition = mTotalChipBetAmountBetPosTrans;
    }
    if (_totalChipBetAmount != 0) {
        ToggleCanvasGroup(mTotalChipBetAmountHolderCg.get(), true, false);
    }
    _isBetConfirmPanelShowing = false;
}

void ChipBetManager::UpdateChipAmountText(Chips prevChipCount, Chips targetChipCount,
                                          engine::Text* totalChipCountText) {
    // One tween handle serves every label passed in, so a new count first stops the previous one,
    // whichever label that was on.
    if (_totalChipCountTween) _totalChipCountTween->Kill();
    engine::Text* text = totalChipCountText ? totalChipCountText : mTotalChipsBetAmountText.get();
    _totalChipCountTween = CountChips(text, prevChipCount, targetChipCount, kBetCountDur);
}

void ChipBetManager::MoveCallCount(engine::RectTransform* totalChipCountHolderTrans,
                                   engine::Vec2 targetPos, std::function<void()> callback) {
    // With no label to move the callback still runs, at once, because the payout and the next
    // round hang on it.
    if (!totalChipCountHolderTrans) {
        if (callback) callback();
        return;
    }
    auto t = engine::tw::AnchorPos(*totalChipCountHolderTrans, targetPos, kSettleMoveDur);
    t->OnComplete(std::move(callback));
    t->SetLink(*this);
}

}  // namespace Blackjack
