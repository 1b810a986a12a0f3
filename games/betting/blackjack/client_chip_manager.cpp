/*
 * Keeps the balance in memory, in the preferences and on the label in step. Credits, deductions
 * and refills each work out a new balance and pass it to SetBalance, which bounds, stores and
 * shows it.
 */
#include "games/betting/blackjack/client_chip_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/stored_count.h"
#include "games/betting/blackjack/blackjack_ui.h"

namespace Blackjack {

namespace {
constexpr float kBalanceCountDur = 0.3f;
}

Chips ClientChipManager::LoadStoredBalance() {
    return engine::ReadStoredCount(
               {ClientChipCountStoreKey, ClientChipAmount, MaxClientChipAmount, "__Blackjack"})
        .value;
}

void ClientChipManager::Awake() {
    Instance = this;
    // Set before SetBalance, so old and new amounts match and the label does not count up from 0.
    _remainingChipAmount = LoadStoredBalance();
    SetBalance(_remainingChipAmount, 0);
}

void ClientChipManager::OnDestroy() {
    // A newer manager that has taken over Instance keeps it.
    if (Instance.get() == this) Instance = nullptr;
}

// Stores the new balance before the label starts counting, so the stored value does not wait for
// the display.
void ClientChipManager::SetBalance(Chips balance, float countDur) {
    const Chips old = _remainingChipAmount;
    _remainingChipAmount = std::clamp<Chips>(balance, 0, MaxClientChipAmount);
    engine::Prefs::SetInt64(ClientChipCountStoreKey, _remainingChipAmount);
    if (_totalChipCountTween) _totalChipCountTween->Kill();
    _totalChipCountTween =
        CountChips(mClientChipAmountText.get(), old, _remainingChipAmount, countDur);
}

// A negative amount adds nothing.
void ClientChipManager::AddChipAmount(Chips chipAmount) {
    SetBalance(SaturatingAdd(_remainingChipAmount, std::max<Chips>(chipAmount, 0)), kBalanceCountDur);
}

bool ClientChipManager::DeductChipAmount(Chips chipAmount) {
    chipAmount = std::max<Chips>(chipAmount, 0);
    // Decided before the balance changes. Taking 500 from 300 leaves 0 and returns true.
    const bool isShort = _remainingChipAmount < chipAmount;
    SetBalance(_remainingChipAmount - std::min(chipAmount, _remainingChipAmount), kBalanceCountDur);
    return isShort;
}

void ClientChipManager::RestoreChipAmount() {
    const Chips refilled = RefilledBalance(_remainingChipAmount, ClientChipAmount);
    // Only the chips added are counted: 1,200 refilled to 5,000 adds 3,800.
    _refilled = SaturatingAdd(_refilled, refilled - _remainingChipAmount);
    engine::Log::Info(
        engine::Cat("__Blackjack: refill from ", _remainingChipAmount, " to ", refilled));
    SetBalance(refilled, kBalanceCountDur);
}

}  // namespace Blackjack
