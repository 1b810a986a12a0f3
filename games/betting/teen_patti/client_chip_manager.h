// The human's chip balance: kept in the settings store under "TeenPattiClientChipCount",
// charged with each of his payments, credited with a won pot and refilled to 50,000.
#pragma once

#include <string_view>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/graphic.h"
#include "games/betting/teen_patti/teen_patti_rules.h"

namespace TeenPatti {

class ClientChipManager : public engine::Component {
public:
    static inline engine::Handle<ClientChipManager> mInstance;
    static constexpr std::string_view ClientChipCountStoreKey = "TeenPattiClientChipCount";
    // Where an unusable stored value is kept aside before the key is written again.
    static constexpr std::string_view ClientChipCountBadKey = "TeenPattiClientChipCount.bad";
    static constexpr int ClientChipAmount = kClientChipAmount;

    engine::Handle<engine::Text> mClientChipAmountText;

    void Awake() override;
    void OnDestroy() override;

    // Reads the stored balance, creating it when missing; a value that is no balance is kept
    // aside under ClientChipCountBadKey with an error line, and the balance starts at 50,000
    // (at the cap when the stored one was above it).
    void SetClientChipCount();
    int GetChipAmount() const { return _remainingChipAmount; }
    void AddChipAmount(int chipAmount);
    // Takes what the balance allows; paid says how much went. True when the balance was short.
    bool DeductChipAmount(int chipAmount, int* paid = nullptr);
    void RestoreChipAmount();
    void UpdateChipAmountText(int prevChipCount, int targetChipCount);

private:
    void Store();
    engine::TweenerPtr _totalChipCountTween;
    int _remainingChipAmount = 0;
};

}  // namespace TeenPatti
