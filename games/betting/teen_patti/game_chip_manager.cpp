/*
 * Passes stake and pot changes to mRules and counts the pot label between amounts.
 */
#include "games/betting/teen_patti/game_chip_manager.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/betting/teen_patti/game_status_announcer.h"

namespace TeenPatti {

namespace tw = engine::tw;

void GameChipManager::SetChipAmountOnPlayerCount(int playerCount) {
    mRules.SetChipAmountOnPlayerCount(playerCount);
    UpdateChipAmountText(0, mRules._totalChipAmount);
}

// Changes the pot only; the caller moves the label with UpdateChipAmountText.
void GameChipManager::AddChipAmount(int chipCount) {
    mRules.AddChipAmount(chipCount);
}

void GameChipManager::OnRoundRestart() {
    UpdateChipAmountText(mRules._totalChipAmount, 0);
}

void GameChipManager::UpdateChipAmountText(int prev, int target) {
    // Stops the earlier count, so two tweens never write to the label together and the newest
    // target wins.
    if (_totalChipCountTween) _totalChipCountTween->Kill();
    engine::Handle<engine::Text> label = mTotalChipCountText;
    if (!label) return;
    _totalChipCountTween = tw::Int(prev, target, 0.3f, [label](int v) {
                               if (label) label->text = engine::Cat(v);
                           })->OnComplete([label, target] {
        // Writes the exact target at the end.
        if (label) label->text = engine::Cat(target);
    });
    _totalChipCountTween->SetLink(*this);
}

}  // namespace TeenPatti
