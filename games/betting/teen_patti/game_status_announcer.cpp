/*
 * Shows a message by popping the banner slightly above full size while it fades in and then
 * arranging for it to hide, and takes it away by the same pop followed by a shrink to nothing.
 */
#include "games/betting/teen_patti/game_status_announcer.h"

#include "engine/log.h"
#include "engine/tweens.h"

namespace TeenPatti {

namespace tw = engine::tw;

void Announce(const std::string& text) {
    if (GameStatusAnnouncer* a = GameStatusAnnouncer::mInstance.get()) a->ShowMessage(text);
}

void GameStatusAnnouncer::Awake() {
    mInstance = this;
}

void GameStatusAnnouncer::OnDestroy() {
    // A banner that has since taken over the instance is left registered.
    if (mInstance.get() == this) mInstance = nullptr;
}

void GameStatusAnnouncer::ShowMessage(const std::string& statusMessageStr) {
    engine::Log::Info(engine::Cat("__ShowMessage: ", statusMessageStr));
    engine::CanvasGroup* group = Restart(statusMessageStr);
    if (!group) return;
    engine::RectTransform& t = group->transform();
    engine::Handle<engine::RectTransform> th(&t);
    // The pop takes 15 percent of the duration and the settling 85, so scaling ends together with
    // the fade.
    const float settle = mStatusAnimDur * 0.85f;
    tw::Scale(t, 1.05f, mStatusAnimDur * 0.15f)->OnComplete([th, settle] {
        if (th) tw::Scale(*th, 1.0f, settle);
    });
    tw::Fade(*group, 1, mStatusAnimDur);
    HideLater();
}

void GameStatusAnnouncer::HideMessage() {
    engine::CanvasGroup* group = mStatusHolderCg.get();
    if (!group) return;
    engine::RectTransform& t = group->transform();
    engine::Handle<engine::RectTransform> th(&t);
    engine::Handle<engine::CanvasGroup> gh(group);
    const float shrink = mStatusAnimDur * 0.85f;
    tw::Scale(t, 1.05f, mStatusAnimDur * 0.15f)->OnComplete([th, gh, shrink] {
        if (!th) return;
        tw::Scale(*th, 0.0f, shrink)->OnComplete([gh] {
            // Switched off only once the shrink has finished, or the animation would not be seen.
            if (gh) gh->gameObject().SetActive(false);
        });
    });
}

}  // namespace TeenPatti
