// The human's controls: call with its doubling plus and minus, pack, show, side show, see
// cards, his strength bar, the side-show question and the chip refill panel.
#pragma once

#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/betting/shared/chip_refill.h"
#include "games/betting/teen_patti/rules/teen_patti_card.h"
#include "games/betting/teen_patti/rules/teen_patti_rules.h"

namespace TeenPatti {

class GameChipManager;
class ClientChipManager;
class GameManager;
class Player;

class ClientUIManager : public engine::Component {
public:
    GameChipManager* mGameChipManager = nullptr;
    ClientChipManager* mClientChipManager = nullptr;
    GameManager* mGameManager = nullptr;
    Player* mPlayer = nullptr;
    std::vector<engine::Handle<engine::SceneObject>> mBarSegments;
    engine::Handle<engine::CanvasGroup> mWatchAdForCoinsPanelCg;
    engine::Handle<engine::CanvasGroup> mSideShowChallengePanelCg;
    engine::Handle<engine::CanvasGroup> mAllButtonsHolderCg;
    engine::Handle<engine::CanvasGroup> mShowCardsButtonCg;
    engine::Handle<engine::CanvasGroup> mSideShowButtonCg;
    engine::Handle<engine::CanvasGroup> mShowButtonCg;
    engine::Handle<engine::Image> mStrengthBarBackgroundImage;
    engine::Handle<engine::Image> mCallPlusBackgroundImage;
    engine::Handle<engine::Image> mCallMinusBackgroundImage;
    engine::Handle<engine::SceneObject> mCardStrengthSliderHolderGo;
    engine::Handle<engine::SceneObject> mClickBlockerGo;
    engine::Handle<engine::Text> mSideShowChallengerNameText;
    engine::Handle<engine::Text> mCallChipCountText;
    engine::Handle<engine::Text> mStrengthText;
    // The controls themselves, which autoplay presses as a player would.
    engine::Handle<engine::Button> mCallButton, mPackButton, mPlusButton, mSideShowButton,
        mShowButton, mSeeCardsButton, mSideShowAcceptButton, mSideShowDenyButton, mWatchAdButton;
    engine::Color mActiveStrengthBarBackgroundColor{0.1f, 0.1f, 0.1f, 0.85f};
    engine::Color mInactiveStrengthBarBackgroundColor{0.1f, 0.1f, 0.1f, 0.4f};
    static constexpr int MaxChipAmountMultiplier = kMaxChipAmountMultiplier;
    int mPlayerChipAmountMultiplier = 1;

    void Awake() override;

    // For the seats.
    void OnTurnGet();
    void OnTurnLost();
    void OnSideShowChallenged(int challengerIndex);
    void HideCardVisibilityButton();
    void SetStrengthBar(const Hand& cards);
    void ResetStrengthBar();
    void HideAllButtons();
    void UpdatePlayerButtonsUI();
    // For the match manager.
    void ShowWatchAdForCoinsPanel(std::function<void()> callback);
    void ShowCardShowButton();

    // Button handlers.
    void OnCallButtonClick();
    void OnPackButtonClick();
    void OnSideShowButtonClick();
    void OnShowButtonClick();
    void OnShowCardsButtonClick();
    void OnChipAmountPlusButtonClick();
    void OnChipAmountMinusButtonClick();
    void OnSideShowPanelOptionClick(bool isAccepted);
    void OnWatchAdForCoinsButtonClick(bool isPositive);

    bool IsClientMaxChipAmountReached() const;
    // The call label and the plus and minus buttons as they stand.
    CallControls Controls() const;
    bool IsSideShowButtonAvailable() const;
    // The payment due at multiplier 1: the stake, twice it once he has seen.
    int PaymentDue() const;

    bool isPlayersTurn() const { return _isPlayersTurn; }
    const Betting::ChipRefill& chipRefill() const { return _refill; }
    bool isRefillPanelOpen() const { return _refill.isOpen(); }
    bool isAwaitingReward() const { return _refill.isAwaitingReward(); }
    int refillOpenings() const { return _refill.openings(); }
    bool isSideShowPanelOpen() const { return _isSideShowPanelOpen; }
    int litSegments() const { return _litSegments; }

private:
    void UpdateCallButtonUI();
    void ShowButtonAnim(engine::CanvasGroup* group);
    void SetShown(engine::CanvasGroup* group, bool shown);
    void PlayClick();
    void Refill();
    // A move the balance cannot pay opens the refill panel with the move as what follows.
    bool CanPay(int amount, std::function<void()> move);

    Betting::ChipRefill _refill;
    bool _isPlayersTurn = false;
    bool _isSideShowPanelOpen = false;
    int _litSegments = 0;
};

}  // namespace TeenPatti
