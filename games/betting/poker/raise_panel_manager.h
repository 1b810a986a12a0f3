// The raise panel: a slider and quick buttons (half pot, full pot, max, plus and minus) that
// choose a raise between the smallest raise and what the human can afford after calling. The
// Raise button opens it; pressed again it confirms.
#pragma once

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"

namespace Poker {

class GameManager;
class ClientUIManager;

class RaisePanelManager : public engine::Component {
public:
    GameManager* mGameManager = nullptr;
    ClientUIManager* mClientUIManager = nullptr;
    engine::Handle<engine::Slider> mRaiseChipAmountSlider;
    engine::Handle<engine::Button> mRaiseButton, mPlusButton;
    engine::Handle<engine::CanvasGroup> mRaisePanelCg;
    engine::Handle<engine::CanvasGroup> mMinAmountHolderCg, mMaxAmountHolderCg;
    engine::Handle<engine::Image> mCallPlusBackgroundImage, mCallMinusBackgroundImage;
    engine::Handle<engine::Text> mMaxRaiseAmountText, mMinRaiseAmountText, mCurrRaiseAmountText,
        mRaiseButtonText;
    engine::Color mActiveColor = engine::Color::White();
    engine::Color mInactiveColor{0.55f, 0.55f, 0.55f, 1};
    int mMinRaiseAmount = 100;
    int mCurrRaiseValChangePerButtonClick = 100;
    bool mIsRaisePanelOpen = false;

    void OnTurnGet();
    void TogglePanel(bool isActive);
    void OnRaiseButtonClick();
    void OnSliderValueChange(float value);
    void OnHalfPotButtonClick();
    void OnFullPotButtonClick();
    void OnMaxBetButtonClick();
    void OnChipAmountPlusButtonClick();
    void OnChipAmountMinusButtonClick();
    void SetCurrentRaiseAmount(int newRaiseAmount, float dur);
    // The screen point along the slider where a press sets this raise.
    engine::Vec2 SliderPointFor(int raiseAmount) const;

    int currRaiseAmount() const { return _currRaiseAmount; }
    int maxRaiseAmount() const { return _maxRaiseAmount; }

private:
    void SetPanel();
    void UpdatePlusMinusLooks();
    void FadeLabel(engine::CanvasGroup* label, bool shown);

    engine::TweenerPtr _currRaiseAmountTween;
    int _currRaiseAmount = 0;
    int _maxRaiseAmount = 0;
    int _shownAmount = 0;
};

}  // namespace Poker
