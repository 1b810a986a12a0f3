/*
 * Restart prepares the banner for a derived class to animate in, and HideLater then starts the
 * timer that ends in that class's Hide.
 */
#include "games/betting/shared/status_banner.h"

#include "engine/tweens.h"

namespace Betting {

engine::CanvasGroup* StatusBanner::Restart(const std::string& message) {
    _lastMessage = message;
    if (mStatusText) mStatusText->text = message;
    engine::CanvasGroup* group = mStatusHolderCg.get();
    if (!group) return nullptr;
    engine::RectTransform& t = group->transform();
    engine::tw::Kill(group);
    engine::tw::Kill(&t);
    // Without this, the previous message's timer would hide the new message early.
    if (_statusHideDelayTween) _statusHideDelayTween->Kill();
    // A banner still on screen keeps its current alpha and scale.
    if (!group->gameObject().activeSelf()) {
        group->alpha = 0;
        t.localScale = {0, 0, 1};
        group->gameObject().SetActive(true);
    }
    return group;
}

void StatusBanner::HideLater() {
    engine::Handle<StatusBanner> self(this);
    _statusHideDelayTween = engine::tw::DelayedCall(mStatusShowDur, [self] {
                                if (self) self->Hide();
                            })->SetLink(*this);
}

}  // namespace Betting
