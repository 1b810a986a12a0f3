#include "games/betting/blackjack/client_chip_manager.h"

#include "engine/log.h"
#include "engine/prefs.h"
#include "games/betting/blackjack/blackjack_ui.h"

namespace Blackjack {

namespace {
constexpr float kCountDur = 0.3f;
}

Chips ClientChipManager::LoadStoredBalance() {
    const char* key = ClientChipCountStoreKey;
    std::optional<Chips> stored;
    if (engine::Prefs::HasKey(key)) {
        // Two fallbacks tell a stored integer from a value of another type.
        const Chips a = engine::Prefs::GetInt64(key, 0);
        const Chips b = engine::Prefs::GetInt64(key, 1);
        if (a == b) {
            stored = a;
        } else {
            std::string text = engine::Prefs::GetString(key, "");
            if (text.empty()) text = engine::Cat(engine::Prefs::GetFloat(key, 0));
            engine::Log::Error(engine::Cat("__Blackjack: the stored balance \"", text,
                                           "\" is not a whole number of chips; kept as ",
                                           BadStoreKey, ", the balance starts at ",
                                           ClientChipAmount));
            engine::Prefs::SetString(BadStoreKey, text);
        }
    }
    const StoredBalance b = ClampStoredBalance(stored, ClientChipAmount);
    if (!b.problem.empty()) {
        engine::Log::Error(engine::Cat("__Blackjack: the stored balance ", *stored, " is ",
                                       b.problem, "; it is clamped to ", b.value));
    }
    if (!stored || stored != b.value) engine::Prefs::SetInt64(key, b.value);
    return b.value;
}

void ClientChipManager::Awake() {
    Instance = this;
    _remainingChipAmount = LoadStoredBalance();
    SetBalance(_remainingChipAmount, 0);
}

void ClientChipManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void ClientChipManager::SetBalance(Chips balance, float countDur) {
    const Chips old = _remainingChipAmount;
    _remainingChipAmount = std::max<Chips>(balance, 0);
    engine::Prefs::SetInt64(ClientChipCountStoreKey, _remainingChipAmount);
    if (_totalChipCountTween) _totalChipCountTween->Kill();
    _totalChipCountTween =
        CountChips(mClientChipAmountText.get(), old, _remainingChipAmount, countDur);
}

void ClientChipManager::AddChipAmount(Chips chipAmount) {
    SetBalance(SaturatingAdd(_remainingChipAmount, std::max<Chips>(chipAmount, 0)), kCountDur);
}

bool ClientChipManager::DeductChipAmount(Chips chipAmount) {
    chipAmount = std::max<Chips>(chipAmount, 0);
    const bool isShort = _remainingChipAmount < chipAmount;
    SetBalance(_remainingChipAmount - std::min(chipAmount, _remainingChipAmount), kCountDur);
    return isShort;
}

void ClientChipManager::RestoreChipAmount() {
    const Chips refilled = RefilledBalance(_remainingChipAmount, ClientChipAmount);
    _refilled = SaturatingAdd(_refilled, refilled - _remainingChipAmount);
    engine::Log::Info(
        engine::Cat("__Blackjack: refill from ", _remainingChipAmount, " to ", refilled));
    SetBalance(refilled, kCountDur);
}

}  // namespace Blackjack
