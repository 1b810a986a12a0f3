/*
 * Shows one tab as open and the rest as closed. Reset and click both go through SetTab, which sets
 * the values at once for the former and tweens them for the latter.
 */
#include "shell/lobby/tab_system.h"

#include "engine/log.h"
#include "engine/tweens.h"

namespace Commons {

void TabSystem::Awake() {
    ResetAllTabs();
}

void TabSystem::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mTabITrans);
    map.Remap(mTabIDarkOverlayCg);
}

void TabSystem::ResetAllTabs() {
    _currTabIndex = 0;
    for (int i = 0; i < static_cast<int>(mTabITrans.size()); ++i) SetTab(i, i == 0, true);
}

void TabSystem::OnTabClick(int tabIndex) {
    if (tabIndex < 0 || tabIndex >= static_cast<int>(mTabITrans.size())) {
        engine::Log::Error(engine::Cat("__OnTabClick: no tab ", tabIndex));
        return;
    }
    const int previous = _currTabIndex;
    // Close first, then open: when the open tab is clicked again, the second call overrides the
    // first and the tab ends up open.
    SetTab(previous, false, false);
    SetTab(tabIndex, true, false);
    // The listener runs before the index is stored, so currentTabIndex() still gives the previous
    // tab inside it.
    if (OnNewTabOpen) OnNewTabOpen(previous, tabIndex);
    _currTabIndex = tabIndex;
}

void TabSystem::SetTab(int tabIndex, bool isActive, bool isInitial) {
    if (tabIndex < 0 || tabIndex >= static_cast<int>(mTabITrans.size())) return;
    const float y = isActive ? mActiveTabYPos : mInactiveTabYPos;
    const float scale = isActive ? mActiveTabScale : mInactiveTabScale;
    const float alpha = isActive ? 0.0f : 1.0f;
    // A cover list shorter than the tab list is allowed; the tabs beyond it have no cover.
    engine::CanvasGroup* cover = tabIndex < static_cast<int>(mTabIDarkOverlayCg.size())
                                     ? mTabIDarkOverlayCg[static_cast<std::size_t>(tabIndex)].get()
                                     : nullptr;
    if (engine::RectTransform* tab = mTabITrans[static_cast<std::size_t>(tabIndex)].get()) {
        // A quick second click would otherwise leave two tweens pulling at the same tab.
        engine::tw::Kill(tab);
        if (isInitial) {
            tab->anchoredPosition.y = y;
            tab->localScale = {scale, scale, scale};
        } else {
            engine::tw::AnchorPosY(*tab, y, kTabAnimDur);
            engine::tw::Scale(*tab, scale, kTabAnimDur);
        }
        tab->gameObject().SetSiblingIndex(isActive ? 999 : 0);
    }
    if (cover) {
        engine::tw::Kill(cover);
        if (isInitial) {
            cover->alpha = alpha;
        } else {
            engine::tw::Fade(*cover, alpha, kTabAnimDur);
        }
    }
}

}  // namespace Commons
