// The human's controls: the Knock, Gin, Best Sort and Skip buttons (switched by a 0.25 s fade
// and scale, and pressable exactly while on), the bobbing pile arrows, the "n/10" deadwood
// label and the toast.
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace GinRummy {

class GameManager;
class Player;

class PlayerUIManager : public engine::Component {
public:
    static inline engine::Handle<PlayerUIManager> Instance;

    GameManager* mGameManager = nullptr;
    Player* mClientPlayer = nullptr;
    engine::Handle<engine::RectTransform> mArrowsHolderTrans;
    engine::Handle<engine::CanvasGroup> mToastHolderCg;
    engine::Handle<engine::CanvasGroup> mHiddenCardsArrowCg, mDiscardCardsArrowCg;
    engine::Handle<engine::Button> mKnockButton, mGinButton, mBestSortButton, mSkipButton;
    engine::Handle<engine::Text> mDeadWoodCountText;
    engine::Handle<engine::Text> mToastText;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ToggleKnockButton(bool isActive, bool isInitial);
    void ToggleGinButton(bool isActive, bool isInitial);
    void ToggleSkipButton(bool isActive, bool isInitial);
    void ToggleBestSortButton(bool isActive, bool isInitial);
    void HideAllButtons(bool isInitial);
    void ActivateCardArrows(bool isPickingCard, bool isFirstTurn);
    void DeactivateCardArrows(float animDur);
    void ScoreTextUpdate(int score);
    void ShowToast(const std::string& toastStr);

    void OnGinButtonClick();
    void OnKnockButtonClick();
    void OnSkipButtonClick();
    void OnBestSortButtonClick();

    // Whether a button is switched on (and so can be pressed).
    static bool IsOn(const engine::Button* button);

private:
    void ToggleButton(engine::Button* button, bool isActive, bool isInitial);
    void ToggleKnockOrGin(engine::Button* button, engine::Button* other, bool isActive,
                          bool isInitial);
    engine::SequencePtr _buttonAnimSeq;
    engine::TweenerPtr _clientScoreChangeTextTween;
    engine::TweenerPtr _arrowsHolderMoveTween;
    float _arrowsHomeY = 0;
};

}  // namespace GinRummy
