// A row of tabs: the open one sits higher, larger and in front, the others lower, smaller,
// behind and under a dark cover. Listeners hear the previous and the new tab.
#pragma once

#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"

namespace Commons {

class TabSystem : public engine::Component {
public:
    std::vector<engine::Handle<engine::RectTransform>> mTabITrans;
    // One per tab.
    std::vector<engine::Handle<engine::CanvasGroup>> mTabIDarkOverlayCg;
    float mActiveTabYPos = -3;
    float mInactiveTabYPos = -10;
    float mActiveTabScale = 0.9f;
    float mInactiveTabScale = 0.8f;
    // (previous tab, new tab)
    std::function<void(int, int)> OnNewTabOpen;

    static constexpr float kTabAnimDur = 0.2f;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void OnTabClick(int tabIndex);
    // Tab 0 open, at once.
    void ResetAllTabs();
    int currentTabIndex() const { return _currTabIndex; }

private:
    void SetTab(int tabIndex, bool isActive, bool isInitial);

    int _currTabIndex = 0;
};

}  // namespace Commons
