// The few fades and pops the Teen Patti table repeats: a group faded in or out (switched off
// at the end), and the pop-in of a control.
#pragma once

#include "engine/handle.h"
#include "engine/tweens.h"
#include "engine/ui/canvas_group.h"

namespace TeenPatti {

inline void FadeGroup(engine::CanvasGroup* group, bool show, float duration) {
    if (!group) return;
    engine::tw::Kill(group);
    if (show) {
        if (!group->gameObject().activeSelf()) {
            group->alpha = 0;
            group->gameObject().SetActive(true);
        }
        engine::tw::Fade(*group, 1, duration);
        return;
    }
    if (!group->gameObject().activeSelf()) return;
    engine::Handle<engine::CanvasGroup> h(group);
    engine::tw::Fade(*group, 0, duration)->OnComplete([h] {
        if (h) h->gameObject().SetActive(false);
    });
}

// At once, without a tween.
inline void SetGroupShown(engine::CanvasGroup* group, bool show) {
    if (!group) return;
    engine::tw::Kill(group);
    engine::tw::Kill(&group->gameObject().transform());
    group->alpha = show ? 1.0f : 0.0f;
    group->gameObject().transform().localScale = {1, 1, 1};
    group->gameObject().SetActive(show);
}

// The group's tweens stopped and the group on from nothing, clear and shrunk to a point, for a
// pop-in; its transform.
inline engine::RectTransform& ShowFromNothing(engine::CanvasGroup& group) {
    engine::RectTransform& t = group.gameObject().transform();
    engine::tw::Kill(&group);
    engine::tw::Kill(&t);
    group.alpha = 0;
    t.localScale = {0, 0, 1};
    group.gameObject().SetActive(true);
    return t;
}

inline bool IsGroupShown(const engine::CanvasGroup* group) {
    return group && group->gameObject().activeSelf();
}

}  // namespace TeenPatti
