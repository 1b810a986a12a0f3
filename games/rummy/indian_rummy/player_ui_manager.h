// The human's action buttons (Group, Show, Discard, Declare, Drop, Revert), the glows around the
// piles, the arrows pointing at them and the score counter. A button can be pressed exactly
// while it is switched on.
#pragma once

#include "engine/math.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace IndianRummy {

class GameManager;
class Player;

class PlayerUIManager : public engine::Component {
public:
    // Empty until Awake runs; a later instance replaces an earlier one.
    static inline engine::Handle<PlayerUIManager> instance;

    // This class neither sets nor deletes these two pointers, and its methods test them for null
    // before use.
    Player* mClientPlayer = nullptr;
    GameManager* mGameManager = nullptr;
    engine::Handle<engine::RectTransform> mGroupButtonTrans, mShowButtonTrans, mDiscardButtonTrans,
        mDeclareButtonTrans, mDropButtonTrans, mRevertButtonTrans;
    engine::Handle<engine::RectTransform> mArrowsHolderTrans;
    engine::Handle<engine::CanvasGroup> mArrowsHolderCg;
    engine::Handle<engine::CanvasGroup> mHiddenDeckGlowCg, mDiscardedDeckGlowCg;
    engine::Handle<engine::Text> mClientScoreCountText;
    // Added to the arrows' rest position to get the far end of their loop: from (100, 50) they go
    // to (100, 80) and back. It is read once, in Start, so a later change does not alter the loop.
    engine::Vec2 mArrowOffsetPos{0, 30};
    // Holds what was really switched on, not what was asked for: it stays false when no rewarded
    // ad can be shown.
    bool mIsRevertButtonActive = false;

    void Awake() override { instance = this; }
    void Start() override;

    void ToggleDiscardButton(bool isActive, bool isInitial);
    void ToggleGroupButton(bool isActive, bool isInitial);
    void ToggleShowButton(bool isActive, bool isInitial);
    void ToggleDropButton(bool isActive, bool isInitial);
    void ToggleDeclareButton(bool isActive, bool isInitial);
    void ToggleRevertButton(bool isActive, bool isInitial);
    void HideAllButtons(bool isInitial);
    void OnPlayerTurn();
    void ToggleGlows(bool isHiddenDeckGlowActive, bool isDiscardedDeckGlowActive);
    void ToggleArrows(bool isActive);
    void ScoreTextUpdate(int score);

    void OnGroupButtonClick();
    void OnShowButtonClick();
    void OnDiscardButtonClick();
    void OnDeclareButtonClick();
    void OnDropButtonClick();
    void OnRevertButtonClick();

    bool IsOn(const engine::RectTransform* button) const;

private:
    // A null button is accepted and ignored, so the public toggles can pass on an unassigned one
    // unchecked.
    void ToggleButton(engine::RectTransform* buttonTrans, bool isActive, bool isInitial);

    // The Declare button's pulse; null from each ToggleDeclareButton call until the delayed
    // callback builds a new one.
    engine::SequencePtr _buttonAnimSeq;
    // Stays null if no arrows holder was set when Start ran, and ToggleArrows then does nothing.
    engine::SequencePtr _arrowsMoveSeq;
    engine::Vec2 _arrowsInitPos{0, 0};
    // Group's place as laid out, before Start moves the button onto Drop.
    engine::Vec2 _groupButtonPos{0, 0};
    bool _isStarted = false;
};

}  // namespace IndianRummy
