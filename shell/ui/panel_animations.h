// Slides and fades a scene's registered panels, sharing one dark overlay among the open ones.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Commons::Panels {

class PanelAnimations : public engine::Component {
public:
    // The most recently created one.
    static inline engine::Handle<PanelAnimations> mInstance;

    // The registered panels: each the transform of a panel's canvas-group object.
    std::vector<engine::Handle<engine::RectTransform>> allPanelTransforms;
    engine::Handle<engine::Image> darkOverlayBgImage;
    float darkOverlayMaxOpacity = 0.65f;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void TogglePanel(engine::CanvasGroup* panelCanvasGroup, bool isOn, bool isDarkOverlayActive);
    // The same, after making targetPos the panel's resting position for good.
    void TogglePanel(engine::CanvasGroup* panelCanvasGroup, engine::Vec2 targetPos, bool isOn,
                     bool isDarkOverlayActive);
    // Shows the overlay for one more panel, or releases it for one.
    void SetDarkBackgroundState(bool state);

    int activePanelCount() const { return _activePanelCount; }

private:
    // The panel's index, or -1 with an error line.
    int FindPanel(const engine::CanvasGroup* panelCanvasGroup) const;
    void DoTogglePanel(engine::CanvasGroup& panelCanvasGroup, int index, bool isOn,
                       bool isDarkOverlayActive);

    std::map<const engine::RectTransform*, engine::TweenerPtr> _panelTransToTweenDictionary;
    std::map<const engine::CanvasGroup*, engine::TweenerPtr> _panelCanvasGroupToTweenDictionary;
    std::vector<engine::Vec2> _allPanelInitPositions;
    engine::TweenerPtr _backgroundOverlayFadeTween;
    int _activePanelCount = 0;
    // Panels counted as overlay users, so opening an open panel is not counted twice.
    std::set<const engine::RectTransform*> _overlayUsers;
};

}  // namespace Commons::Panels
