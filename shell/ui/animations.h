// Ready-made interface tweens: the toast, the pop, the scene-transition swoosh, the popup
// open and close, and the canvas-group fade toggle.
#pragma once

#include <functional>
#include <string>

#include "engine/math.h"
#include "engine/sequence.h"
#include "engine/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Commons {

// The overlay scene's "close every open overlay popup", set by its manager while it lives, so
// that a popup about to open can close the others. Unset: nothing to close.
struct OverlayPanels {
    static inline std::function<void()> CloseAll;
};

class Animations {
public:
    static inline float PanelMoveDur = 0.35f;

    // Pops the holder in with the text and hides it after 1 s; a new toast restarts the wait.
    static void ShowToast(engine::CanvasGroup* toastHolderCg, engine::Text* text,
                          const std::string& textStr);
    // A scale shake.
    static void DoPopAnimation(engine::RectTransform* clickedObjTrans, float dur, float power);
    // Swooshes a page in past the centre and back; callback at dur.
    static void DoSceneTransitionAnimation(engine::CanvasGroup* panelCg,
                                           engine::RectTransform* panelTrans, float dur,
                                           std::function<void()> callback, bool isMovingLeft);
    // Opens a closed popup from below with an overshoot, or closes an open one downwards.
    static void DoPanelAnimation(engine::CanvasGroup* panelCg,
                                 engine::CanvasGroup* panelBackgroundCg, engine::Vec2 initPos,
                                 float dur, float panelScale);
    // Fades a group in (activating it) or out (deactivating it at the end); no change when it
    // already is where it is asked to go.
    static void ToggleCanvasGroup(engine::CanvasGroup* canvasGroup, bool isActive, float dur);

    // Drops the wait of the last toast without touching it: its runtime may be gone.
    static void ForgetToastWait() { _toastHideWaitTween.reset(); }

private:
    static inline engine::SequencePtr _toastHideWaitTween;
};

}  // namespace Commons
