// The human's controls: the turn buttons (Fold, Check or Call, Raise or All in), the strength
// bar drawn from the background win estimate, and the refill panel when the human is out of
// chips. Presses become the human seat's answers.
#pragma once

#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/betting/poker/card_strength.h"
#include "games/betting/poker/rules/betting_rules.h"
#include "games/betting/shared/chip_refill.h"

namespace Poker {

class GameManager;
class Player;
class RaisePanelManager;

// Holds bare pointers to its fellow managers and handles to the scene objects; the handles are
// tested before use, so a table built without some of these parts still runs.
class ClientUIManager : public engine::Component {
public:
    // Set in Awake, so a later table's manager replaces an earlier one.
    static inline engine::Handle<ClientUIManager> Instance;

    GameManager* mGameManager = nullptr;
    Player* mPlayer = nullptr;
    RaisePanelManager* mRaisePanelManager = nullptr;
    // Ordered from the weak end: the first ones light up, and the rest stay off.
    std::vector<engine::Handle<engine::Image>> mBarSegments;
    engine::Handle<engine::CanvasGroup> mWatchAdForCoinsPanelCg;
    // Parent of the turn buttons, faded as a whole; the groups below it are switched one by one.
    engine::Handle<engine::CanvasGroup> mAllButtonsHolderCg;
    engine::Handle<engine::CanvasGroup> mCheckButtonsHolderCg, mCallButtonsHolderCg,
        mRaiseButtonsHolderCg, mAllInButtonsHolderCg;
    engine::Handle<engine::Image> mStrengthBarImage, mStrengthBarBackgroundImage;
    // Up from a press or the end of a turn until OnTurnGet, which takes it down.
    engine::Handle<engine::SceneObject> mClickBlockerGo;
    engine::Color mActiveStrengthBarBackgroundColor{0.1f, 0.12f, 0.16f, 0.9f};
    engine::Color mInactiveStrengthBarBackgroundColor{0.1f, 0.12f, 0.16f, 0.45f};
    engine::Handle<engine::Text> mCallChipCountText;
    // The controls themselves, which autoplay presses as a player would.
    engine::Handle<engine::Button> mFoldButton, mCheckButton, mCallButton, mAllInButton,
        mWatchAdButton;
    // Handed to ButtonsFor along with the bet and the stack when the turn's buttons are chosen.
    static constexpr int kMinRaiseAmount = 100;

    void Awake() override;

    void OnTurnGet();
    void OnTurnLost();
    void HideUI(float dur);

    // These five ignore a press outside the human's turn.
    void OnCheckButtonClick();
    void OnCallButtonClick();
    void OnFoldButtonClick();
    void OnAllInButtonClick();
    void OnRaiseConfirmButtonClick(int raiseAmount);

    void SetStrengthBar();
    void SetWinProbability(bool isPredictingNextRound);
    void ResetStrengthBar();

    void ShowWatchAdForCoinsPanel(std::function<void()> callback);
    void OnWatchAdForCoinsButtonClick(bool isPositive);

    const Betting::ChipRefill& chipRefill() const { return _refill; }
    bool IsRefillPanelOpen() const { return _refill.isOpen(); }
    bool IsAwaitingReward() const { return _refill.isAwaitingReward(); }
    int refillOpenings() const { return _refill.openings(); }
    const TurnButtons& shownButtons() const { return _shown; }
    int winProbability() const { return _winProbability; }
    int shownSegments() const;

private:
    void ToggleButton(engine::CanvasGroup* buttonCg, bool isOn, float dur);
    void PressFeedback();

    CardStrength _cardStrength;
    engine::Rng _estimateSeeds{0};
    Betting::ChipRefill _refill;
    // The last estimate to arrive, or -1 for none. It may already include cards that aren't on the
    // table yet.
    int _winProbability = -1;
    // The bar was asked for before its estimate came; the next result draws it.
    bool _isWaitingOnWinProbability = false;
    // Fixed when the turn opens: tells the All in button whether to raise or to call.
    bool _isAllInWithRaise = false;
    // The choice made at the last OnTurnGet; it isn't cleared when the turn ends.
    TurnButtons _shown;
    engine::Vec2 _allInHome{0, 0};
};

}  // namespace Poker
