/*
 * Runs a popup whose buttons and background click all end in TogglePanel. That method takes the
 * direction from the popup object's active flag, records it in _isVisible and leaves the movement
 * to Animations::DoPanelAnimation. While the popup closes, _isVisible is already false although
 * the object is still active, and the action buttons rely on that difference. The resting position
 * has to be read before the first movement, since each opening returns to it.
 */
#include "shell/ui/basic_panel.h"

#include "engine/log.h"
#include "engine/ui/button.h"
#include "shell/ui/animations.h"

namespace Commons::Panels {

void BasicPanel::Awake() {
    if (mPopupCanvasGroup) {
        _popUpTrans = &mPopupCanvasGroup->transform();
        _initialScenePos = _popUpTrans->anchoredPosition;
        // A popup authored open counts as shown, so its buttons answer.
        _isVisible = mPopupCanvasGroup->gameObject().activeSelf();
    }
}

void BasicPanel::Start() {
    if (!mPopupBgCanvasGroup) return;
    if (auto* button = mPopupBgCanvasGroup->gameObject().GetComponent<engine::Button>()) {
        // The button sits on another object and may outlive this panel, so the listener holds a
        // handle.
        engine::Handle<BasicPanel> self(this);
        button->onClick.AddListener([self] {
            if (self) self->TogglePanel();
        });
    }
}

void BasicPanel::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mDescriptionText);
    map.Remap(mTitleText);
    map.Remap(mPopupCanvasGroup);
    map.Remap(mPopupBgCanvasGroup);
    // The cached transform is remapped too, so that a copy moves its own popup and not the
    // source's.
    map.Remap(_popUpTrans);
}

void BasicPanel::TogglePanel() {
    engine::Log::Info("TogglePanel(_)");
    if (!mPopupCanvasGroup || !mPopupBgCanvasGroup) return;
    if (!_popUpTrans) {
        // Wired after it woke: the popup has not moved yet, so its place now is its resting one.
        _popUpTrans = &mPopupCanvasGroup->transform();
        _initialScenePos = _popUpTrans->anchoredPosition;
    }
    // Must be read before DoPanelAnimation, which activates the object on opening and would turn
    // the answer around.
    _isVisible = !mPopupCanvasGroup->gameObject().activeSelf();
    if (_isVisible && OverlayPanels::CloseAll) OverlayPanels::CloseAll();
    if (OnPanelToggle) OnPanelToggle(_isVisible);
    Animations::DoPanelAnimation(mPopupCanvasGroup.get(), mPopupBgCanvasGroup.get(),
                                 _initialScenePos, Animations::PanelMoveDur, 1);
}

void BasicPanel::ShowPanel(const std::string& title, const std::string& description,
                           std::function<void()> positiveActionCallback,
                           std::function<void()> negativeActionCallback) {
    if (!title.empty() && mTitleText) mTitleText->text = title;
    if (!description.empty() && mDescriptionText) mDescriptionText->text = description;
    // Stored before the toggle, so both are in place when OnPanelToggle hears of the opening.
    mPositiveResponseCallback = std::move(positiveActionCallback);
    mNegativeActionCallback = std::move(negativeActionCallback);
    TogglePanel();
}

void BasicPanel::OnPositiveActionClick() {
    RunActionAndClose(mPositiveResponseCallback);
}

void BasicPanel::OnNegativeActionClick() {
    RunActionAndClose(mNegativeActionCallback);
}

void BasicPanel::RunActionAndClose(const std::function<void()>& action) {
    // A second click while the popup closes would run the action again.
    if (!_isVisible) return;
    // The action may destroy this panel; the handle tells afterwards whether there is still
    // something to close.
    engine::Handle<BasicPanel> self(this);
    if (action) {
        auto callback = action;  // the action may replace the stored one
        callback();
    }
    if (self) TogglePanel();
}

bool BasicPanel::IsPanelOpen() const {
    // Stays true during the closing fade, and is false while a parent is inactive.
    return mPopupCanvasGroup && mPopupCanvasGroup->gameObject().activeInHierarchy();
}

}  // namespace Commons::Panels
