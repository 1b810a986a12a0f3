// The popup with a title, a description and a positive and a negative action.
#pragma once

#include <functional>
#include <string>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Commons::Panels {

class BasicPanel : public engine::Component {
public:
    engine::Handle<engine::Text> mDescriptionText;
    engine::Handle<engine::Text> mTitleText;
    engine::Handle<engine::CanvasGroup> mPopupCanvasGroup;
    // The full-screen background behind the popup; a button on it closes the popup.
    engine::Handle<engine::CanvasGroup> mPopupBgCanvasGroup;
    std::function<void()> mNegativeActionCallback;
    std::function<void()> mPositiveResponseCallback;
    // Told the new visibility at each toggle.
    std::function<void(bool)> OnPanelToggle;

    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Opens the popup when closed, closes it when open.
    void TogglePanel();
    // An empty title or description keeps the text shown; both callbacks are replaced.
    void ShowPanel(const std::string& title, const std::string& description,
                   std::function<void()> positiveActionCallback,
                   std::function<void()> negativeActionCallback);
    // Bound to the popup's buttons; a popup that is closing ignores them.
    void OnPositiveActionClick();
    void OnNegativeActionClick();
    bool IsPanelOpen() const;
    float GetPanelMoveDur() const { return _panelFadeInDur; }

private:
    void RunActionAndClose(const std::function<void()>& action);

    bool _isVisible = false;
    engine::Handle<engine::RectTransform> _popUpTrans;
    engine::Vec2 _initialScenePos{0, 0};
    float _panelFadeInDur = 0.3f;
};

}  // namespace Commons::Panels
