// Card gestures at the Solitaire table: a press on the waste's top card or a face-up pile card
// picks it up with every card above it; a drag carries them under the pointer and a release
// drops them on a foundation or a pile that takes them, else they fly back with the error sound;
// a tap without a drag sends the card to the first foundation that takes it (a single card), else
// to the first other pile that takes it, else shakes it.
#pragma once

#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"
#include "shell/services/audio_clip.h"

namespace Solitaire {

class BoardManager;
class GameManager;
class HintManager;

class InputHandler : public engine::Component {
public:
    static inline engine::Handle<InputHandler> instance;

    engine::Handle<BoardManager> mBoardManager;
    engine::Handle<GameManager> mGameManager;
    engine::Handle<HintManager> mHintManager;
    engine::Handle<engine::RectTransform> mCardsLayer;
    Commons::AudioClip mErrorAudioClip;
    float mPauseAfterGesture = 0.4f;

    void Awake() override;
    void OnDestroy() override;

    // Stays closed while auto-complete runs and once the game is over.
    void ToggleInputTake(bool isTakingInput);
    bool isTakingInput() const { return _isTakingInput; }
    // A gesture is under way on an accepted card.
    bool IsTakingInput() const;

    void OnCardDragStart(int card);
    void OnCardDrag(engine::Vec2 screen);
    void OnCardDragEnd();
    void OnCardClick();
    const std::vector<int>& held() const { return _dragging; }
    // Gestures refused so far: a tap that shook its card, a drop that sent the cards back.
    int refusals() const { return _refusals; }

private:
    void ResetCardData();
    void Refuse();

    std::vector<int> _dragging;
    int _mainCard = -1;
    bool _isTakingInput = false;
    int _refusals = 0;
};

// On every card view: hands its pointer events to the input handler.
class CardManager : public engine::Component,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler,
                    public engine::DragHandler {
public:
    int card = -1;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

private:
    bool _isDragged = false;
};

}  // namespace Solitaire
