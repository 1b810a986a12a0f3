/*
 * Shows a toast by popping its holder in and scheduling its way out in one tween sequence: wait,
 * run the callback, then shrink and fade together, and switch the holder off. The sequence is
 * linked to this component, and both references are handles that are checked before use.
 */
#include "shell/ui/toast_panel_manager.h"

#include "engine/tweens.h"

namespace Commons {

void ToastPanelManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mToastHolderCg);
    map.Remap(mText);
}

void ToastPanelManager::TogglePanel(const std::string& textStr, float dur,
                                    std::function<void()> callback) {
    if (mText) mText->text = textStr;
    engine::CanvasGroup* cg = mToastHolderCg.get();
    if (!cg) return;
    engine::RectTransform& holder = cg->transform();
    // Only a hidden toast starts small and transparent; one still on screen keeps its current
    // scale and alpha and is tweened on from there.
    if (!cg->gameObject().activeSelf()) {
        holder.localScale = {0.3f, 0.3f, 0.3f};
        cg->alpha = 0;
        cg->gameObject().SetActive(true);
    }
    engine::tw::Scale(holder, 1, 0.25f);
    engine::tw::Fade(*cg, 1, 0.25f);

    // Earlier toasts keep their own timers: each call hides at its own time.
    engine::Handle<engine::CanvasGroup> cgH(cg);
    engine::tw::Seq()
        ->AppendInterval(dur)
        ->AppendCallback([callback = std::move(callback)] {
            if (callback) callback();
        })
        ->Append(engine::tw::Scale(holder, 0.3f, 0.25f))
        ->Join(engine::tw::Fade(*cg, 0, 0.25f)->OnComplete([cgH] {
            if (cgH) cgH->gameObject().SetActive(false);
        }))
        ->SetLink(*this);
}

}  // namespace Commons
