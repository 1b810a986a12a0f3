/*
 * Starts the tweens for toasts, pops, page entrances, popups and fading groups on objects the
 * callers own. The functions return at once and the tweens run on, so completions that touch a
 * group reach it through a handle that may have gone empty. Objects are activated before they fade
 * in, and popups and toggled groups are deactivated once their fade-out completes. The toast's
 * pending hide is static and therefore shared by all toasts.
 */
#include "shell/ui/animations.h"

#include "engine/log.h"
#include "engine/tweens.h"

namespace Commons {

void Animations::ShowToast(engine::CanvasGroup* toastHolderCg, engine::Text* text,
                           const std::string& textStr) {
    if (!toastHolderCg) return;
    engine::RectTransform& holder = toastHolderCg->transform();
    // Tweens of the previous toast would otherwise keep writing the same alpha and scale as the
    // new ones.
    engine::tw::Kill(toastHolderCg);
    engine::tw::Kill(&holder);
    if (_toastHideWaitTween) _toastHideWaitTween->Kill();
    _toastHideWaitTween.reset();

    // The hide sequence leaves the holder active at alpha 0 and scale 0.5, the same values as set
    // here, so a later toast pops in alike without this branch. A toast still on screen keeps its
    // look and just bounces with the new text.
    if (!toastHolderCg->gameObject().activeSelf()) {
        toastHolderCg->alpha = 0;
        holder.localScale = {0.5f, 0.5f, 0.5f};
        toastHolderCg->gameObject().SetActive(true);
    }
    if (text) text->text = textStr;

    engine::tw::Fade(*toastHolderCg, 1, 0.3f);
    engine::tw::Scale(holder, 1.1f, 0.2f);
    engine::tw::Scale(holder, 1, 0.1f)->SetDelay(0.2f);

    // Counted from the call: wait until 1 s, swell until 1.1 s, then fade until 1.4 s while the
    // joined shrink ends at 1.3 s.
    _toastHideWaitTween = engine::tw::Seq()
                              ->AppendInterval(1)
                              ->Append(engine::tw::Scale(holder, 1.1f, 0.1f))
                              ->Append(engine::tw::Fade(*toastHolderCg, 0, 0.3f))
                              ->Join(engine::tw::Scale(holder, 0.5f, 0.2f))
                              ->SetLink(toastHolderCg->gameObject());
}

void Animations::DoPopAnimation(engine::RectTransform* clickedObjTrans, float dur, float power) {
    engine::Log::Info(engine::Cat("__DoPopAnimation: clickedObjTrans = ",
                                  clickedObjTrans ? clickedObjTrans->gameObject().name : "null"));
    if (!clickedObjTrans) return;
    engine::tw::ShakeScale(*clickedObjTrans, dur, power, 10, 90, true);
}

void Animations::DoSceneTransitionAnimation(engine::CanvasGroup* panelCg,
                                            engine::RectTransform* panelTrans, float dur,
                                            std::function<void()> callback, bool isMovingLeft) {
    // With either pointer null, nothing moves and callback is not run.
    if (!panelCg || !panelTrans) return;
    // Moving left, the page enters from x = 100, overshoots to -100 and settles at 0; otherwise
    // the signs are mirrored.
    const float side = isMovingLeft ? 100.0f : -100.0f;
    panelCg->alpha = 0;
    panelTrans->anchoredPosition = {side, 0};
    panelCg->gameObject().SetActive(true);

    // With dur 1, the first leg ends at 0.425 s, the second runs from 0.415 s to 0.84 s and the
    // fade ends at 0.6 s, so the page is at rest when callback fires at 1 s.
    const float d = 0.425f * dur;
    engine::tw::AnchorPos(*panelTrans, {-side, 0}, d);
    engine::tw::AnchorPos(*panelTrans, {0, 0}, d)->SetDelay(d - 0.01f * dur);
    engine::tw::Fade(*panelCg, 1, 0.6f * dur);
    engine::tw::Seq()
        ->AppendInterval(dur)
        ->AppendCallback([callback = std::move(callback)] {
            if (callback) callback();
        })
        ->SetLink(panelCg->gameObject());
}

void Animations::DoPanelAnimation(engine::CanvasGroup* panelCg,
                                  engine::CanvasGroup* panelBackgroundCg, engine::Vec2 initPos,
                                  float dur, float panelScale) {
    if (!panelCg || !panelBackgroundCg) return;
    engine::RectTransform& popup = panelCg->transform();
    engine::Handle<engine::CanvasGroup> popupH(panelCg), bgH(panelBackgroundCg);

    // The active flag alone picks the direction. It stays set until the fade-out completes, so a
    // closing popup still counts as open here.
    if (panelCg->gameObject().activeSelf()) {
        engine::tw::AnchorPos(popup, {initPos.x, initPos.y - 250}, dur);
        engine::tw::Fade(*panelCg, 0, dur)->OnComplete([popupH] {
            if (popupH) popupH->gameObject().SetActive(false);
        });
        engine::tw::Fade(*panelBackgroundCg, 0, dur)->OnComplete([bgH] {
            if (bgH) bgH->gameObject().SetActive(false);
        });
        return;
    }

    if (OverlayPanels::CloseAll) OverlayPanels::CloseAll();

    popup.localScale = {panelScale, panelScale, panelScale};
    popup.anchoredPosition = {initPos.x, initPos.y - 250};
    panelCg->alpha = 0;
    panelCg->gameObject().SetActive(true);
    engine::tw::Fade(*panelCg, 1, 0.7f * dur);

    panelBackgroundCg->alpha = 0;
    engine::tw::Fade(*panelBackgroundCg, 1, dur);
    panelBackgroundCg->gameObject().SetActive(true);

    // For a resting y of 0 the popup rises from -250 to 40, then sinks to 0. The second leg starts
    // at 0.49 of dur, just before the first ends, so there is no pause at the top.
    engine::tw::AnchorPos(popup, {initPos.x, initPos.y + 40}, 0.5f * dur);
    engine::tw::AnchorPos(popup, initPos, 0.5f * dur)->SetDelay(0.49f * dur);
}

void Animations::ToggleCanvasGroup(engine::CanvasGroup* canvasGroup, bool isActive, float dur) {
    if (!canvasGroup) return;
    if (canvasGroup->gameObject().activeInHierarchy() == isActive) return;
    // A group told to hide during its fade-in drops that tween and fades from the alpha it has
    // reached.
    engine::tw::Kill(canvasGroup);
    if (isActive) {
        canvasGroup->alpha = 0;
        canvasGroup->gameObject().SetActive(true);
        engine::tw::Fade(*canvasGroup, 1, dur);
        return;
    }
    engine::Handle<engine::CanvasGroup> h(canvasGroup);
    engine::tw::Fade(*canvasGroup, 0, dur)->OnComplete([h] {
        if (h) h->gameObject().SetActive(false);
    });
}

}  // namespace Commons
