// The arranging phase's controls and the deal animation that opens it. CardStartAnim brings the
// human's dealt cards into the row and turns them face up, then opens arranging; UserInputs
// offers sort (by value, then by suit), group, undo and the play button, which ends arranging
// and starts the deal's hands.
#pragma once

#include <functional>
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "games/arranging/shared/rules/hand_arranging.h"

namespace Arranging {

class PlayerCards;

class CardStartAnim : public engine::Component {
public:
    static inline engine::Handle<CardStartAnim> instance;
    // Pause between the face-up turns of two cards.
    float cardFlipWaitTime = 0.07f;

    void Awake() override {
        if (!instance) instance = this;
    }
    void OnDestroy() override {
        if (instance.get() == this) instance = {};
    }
    // The human's dealt cards fly into the row one after another, then turn face up.
    void MoveCardsToPosition(PlayerCards& player);
    void FlipPlayerCards(PlayerCards& player);
};

class UserInputs : public engine::Component {
public:
    static inline engine::Handle<UserInputs> instance;
    Game game = Game::Hazari;
    engine::Handle<PlayerCards> player;
    // Shown only while arranging.
    engine::Handle<engine::SceneObject> buttonsHolder;
    engine::Handle<engine::SceneObject> playButtonHolder;
    engine::Handle<engine::Button> sortButton, groupButton, undoButton, playButton;
    engine::Handle<engine::SceneObject> sortButtonDarkOverlayGo, groupButtonDarkOverlayGo,
        undoButtonDarkOverlayGo;
    engine::Handle<engine::Text> sortButtonText;
    bool isSortButtonOn = false, isGroupButtonOn = false, isUndoButtonOn = false;
    bool isValueSort = true;
    // The streak that sweeps the play button.
    engine::Handle<engine::RectTransform> playButtonShineTrans;
    engine::Vec2 initPlayButtonShinePos{-157, 66};
    engine::Vec2 targetPlayButtonPos{170, -73};
    float shineMoveDur = 1.5f;
    // Starts the deal's hands once the human pressed play.
    std::function<void()> startPlay;

    void Awake() override;
    void OnDestroy() override;

    void ToggleSortButton(bool isAvailable);
    void ToggleGroupButton(bool isAvailable);
    void ToggleUndoButton(bool isAvailable);
    void ShowAllButton();
    void HideAllButtons();

    void OnSortButtonClicked();
    void OnGroupButtonClicked();
    void OnUndoButtonClick();
    void ReverseSortButtonTask();
    // Once per deal, and only while arranging is open: a second tap, or a tap while the cards
    // still fly in, starts nothing.
    void OnReadyButtonClicked();
    bool isPlayerReady() const { return _isPlayerReady; }

private:
    void PlayClick();
    engine::SequencePtr _playButtonShineSeq;
    bool _isPlayerReady = false;
};

}  // namespace Arranging
