// The bet panel: chip buttons, Clear and Deal, the bet prompt, and the running bet label that
// moves from the bet spot to the play spot and on to the settlement targets. The bet built here
// stays for the next round.
#pragma once

#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/betting/blackjack/rules/blackjack_rules.h"

namespace Blackjack {

class ClientChipManager;

class ChipBetManager : public engine::Component {
public:
    std::vector<engine::Handle<engine::Text>> mChipBetIAmountText;
    std::vector<Chips> mChipBetIChipAmount;
    engine::Handle<engine::RectTransform> mTotalChipBetAmountTrans;
    engine::Vec2 mTotalChipBetAmountBetPosTrans{0, 0};
    engine::Vec2 mTotalChipBetAmountGameplayPosTrans{0, 0};
    engine::Handle<engine::CanvasGroup> mTotalChipBetAmountHolderCg;
    engine::Handle<engine::CanvasGroup> mChipBetButtonsHolderCg;
    engine::Handle<engine::CanvasGroup> mChipBetConfirmHolderCg;
    engine::Handle<engine::CanvasGroup> mPlaceYourBetTextHolderCg;
    engine::Handle<engine::Text> mTotalChipsBetAmountText;
    // The balance a bet may not exceed.
    engine::Handle<ClientChipManager> mClientChipManager;

    void Start() override;

    void GiveBet(std::function<void(Chips)> callback);
    void OnChipBetButtonClick(int chipHolderIndex);
    void OnClearButtonClick();
    void OnDealButtonClick();
    void ResetData();
    // Counts a label (the bet label when none is given) from one amount to another over 0.2 s.
    void UpdateChipAmountText(Chips prevChipCount, Chips targetChipCount,
                              engine::Text* totalChipCountText = nullptr);
    void MoveCallCount(engine::RectTransform* totalChipCountHolderTrans, engine::Vec2 targetPos,
                       std::function<void()> callback);

    bool IsTakingInput() const { return _isTakingInput; }
    Chips TotalBet() const { return _totalChipBetAmount; }

private:
    Chips Balance() const;

    engine::TweenerPtr _totalChipCountTween;
    Chips _totalChipBetAmount = 0;
    bool _isBetConfirmPanelShowing = false;
    std::function<void(Chips)> _betAmountCallback;
    bool _isTakingInput = false;
};

}  // namespace Blackjack
