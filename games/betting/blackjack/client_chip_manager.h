// The human's stored chip balance ("BlackJackClientChipCount"): loaded when the table wakes,
// written at every change, shown on the balance label with a running count.
#pragma once

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/graphic.h"
#include "games/betting/blackjack/rules/blackjack_rules.h"

namespace Blackjack {

class ClientChipManager : public engine::Component {
public:
    static inline engine::Handle<ClientChipManager> Instance;

    static constexpr const char* ClientChipCountStoreKey = "BlackJackClientChipCount";
    // Where a stored value that was no balance is kept aside.
    static constexpr const char* BadStoreKey = "BlackJackClientChipCount.bad";
    static constexpr Chips ClientChipAmount = 5000;
    // The largest balance: credits stop here, and a larger stored one reads as this.
    static constexpr Chips MaxClientChipAmount = 1'000'000'000'000;

    engine::Handle<engine::Text> mClientChipAmountText;

    void Awake() override;
    void OnDestroy() override;

    void AddChipAmount(Chips chipAmount);
    // Takes the amount, the balance floored at 0; true when the balance was short of it.
    bool DeductChipAmount(Chips chipAmount);
    // The refill: tops the balance up to the refill amount, never lowering it.
    void RestoreChipAmount();
    Chips GetChipAmount() const { return _remainingChipAmount; }
    // Chips the refills added since the table woke.
    Chips RefilledChips() const { return _refilled; }

    // Reads the stored balance: missing gives 5,000 (and stores it); a value that is no
    // balance (text, a negative one, one above the largest) is kept aside under BadStoreKey
    // with an error line, and reads as 5,000 (the largest when it was above it).
    static Chips LoadStoredBalance();

private:
    void SetBalance(Chips balance, float countDur);

    engine::TweenerPtr _totalChipCountTween;
    Chips _remainingChipAmount = 0;
    Chips _refilled = 0;
};

}  // namespace Blackjack
