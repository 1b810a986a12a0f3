// The human's table controls: the draw button, the pickup button facing a pending draw ("Pickup
// 4"), the one-card button, the arrow that bounces by the draw pile when nothing can be played,
// the draw pile tappable during the human's turns, the suit picker after an eight, and the toast
// that announces a named suit ("Heart Is Wanted") for every seat's eight.
#pragma once

#include <functional>

#include "card_kit/card.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/shedding/crazy_eights/player_turn.h"
#include "shell/ui/toast_panel_manager.h"

namespace CrazyEights {

class GameLoop;
class Player;

class PlayerUIManager : public engine::Component {
public:
    GameLoop* mGameLoop = nullptr;
    Player* mPlayer = nullptr;
    engine::Handle<Commons::ToastPanelManager> mCardTypeSelectedToast;
    engine::Handle<engine::CanvasGroup> mTrumpSelectionBackgroundCg;
    engine::Handle<engine::CanvasGroup> mTrumpSelectionPanelCg;
    engine::Handle<engine::CanvasGroup> mCardDrawArrowCg;
    engine::Handle<engine::RectTransform> mCardDrawArrowTrans;
    engine::Handle<engine::CanvasGroup> mCardDrawButtonCg;
    engine::Handle<engine::CanvasGroup> mLastCardButtonCg;
    engine::Handle<engine::CanvasGroup> mPickupCardsButtonCg;
    engine::Handle<engine::Text> mPickupCardsText;
    engine::Handle<engine::Image> mSelectedCardTypeImage;
    engine::Handle<engine::Button> mFaceDownDeckButton;
    static constexpr float ArrowYGap = 30;
    float mCardTypeSelectedToastShowDur = 1;
    float mTrumpPanelScale = 1.3f;

    void Start() override;

    void OnPlayerTurnGet(PlayerTurnType playerTurnType, int cardCount, int playableCardCount);
    void OnClientTurnLose();
    void OnCardPickupButtonClick();
    void OnLastCardButtonClick();
    void MakeClientSelectTargetCardType(std::function<void(Commons::CardType)> callback);
    void OnCardTypeSelect(int cardTypeIndex);
    void ToggleCardPickup(bool isActive);
    void ShowCardTypeSelectedToast(Commons::CardType cardType, std::function<void()> callback);
    void ToggleButton(engine::CanvasGroup* buttonCg, bool isActive, bool isInitial);
    void OnRoundEnd();

    // The suit picker waits for a tap.
    bool IsAwaitingSuit() const { return static_cast<bool>(_onCardTypeSelectCallback); }
    bool IsArrowShown() const;

private:
    void HideArrow();

    std::function<void(Commons::CardType)> _onCardTypeSelectCallback;
    engine::TweenerPtr _cardPickupArrowTween;
};

}  // namespace CrazyEights
