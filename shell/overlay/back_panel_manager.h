// The way back: the back key and the bar's back button open the back panel ("Lobby?" in a game,
// "Quit Game?" in the lobby); its yes goes to the lobby or quits. The bar's buttons are served
// by NavbarButtonsManager.
#pragma once

#include "engine/handle.h"
#include "engine/object.h"

namespace Commons {

namespace Panels {
class BasicPanel;
}

class BackPanelManager : public engine::Component {
public:
    // The most recently created one.
    static inline engine::Handle<BackPanelManager> instance;

    // The overlay's back panel.
    engine::Handle<Panels::BasicPanel> mBasicPanel;

    void Awake() override;
    // Polls the back key (Escape): acts when it goes down, not while it is held, and not while
    // a scene change runs.
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void ShowPanel();
    // No while a mode pick is pending (which goes back at once) or a result window is open.
    bool ShouldPanelShow();
    // The yes action: an interstitial when leaving a game, then the lobby, or quitting.
    void OnBackButtonPositiveClick();
};

class NavbarButtonsManager : public engine::Component {
public:
    void OnBackButtonClick();
    void OnSettingsButtonClick();
};

}  // namespace Commons
