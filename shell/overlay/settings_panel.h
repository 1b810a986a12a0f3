// The settings panel as the overlay scene places it: a popup with the sound, music and vibration
// switches, the rating and privacy-policy buttons and the version line.
#pragma once

#include "engine/object.h"
#include "shell/overlay/settings_manager.h"

namespace Commons {

struct SettingsPanelParts {
    SettingsManager* manager = nullptr;
    // The switch buttons in Settings order, then rating and privacy.
    engine::SceneObject* switchButtons[3] = {};
    engine::SceneObject* ratingButton = nullptr;
    engine::SceneObject* privacyButton = nullptr;
};

// Builds the panel under parent (a full-screen canvas object); the popup starts closed.
SettingsPanelParts BuildSettingsPanel(engine::SceneObject* parent);

}  // namespace Commons
