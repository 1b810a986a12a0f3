// The settings panel: the sound, music and vibration switches kept in the settings store, the
// rating and privacy-policy links, and the app's version.
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "shell/services/settings_switches.h"

namespace Commons {

namespace Panels {
class BasicPanel;
}

class SettingsManager : public SettingsSwitches {
public:
    // The most recently created panel.
    static inline engine::Handle<SettingsManager> mInstance;

    SettingsManager() = default;
    SettingsManager(const SettingsManager&) = default;

    engine::Handle<Panels::BasicPanel> mBasicPanel;
    // Indexed by Settings.
    std::vector<engine::Handle<engine::RectTransform>> mSettingIKnobTrans;
    std::vector<engine::Handle<engine::Image>> mSettingIKnobImage;
    std::vector<engine::Handle<engine::Text>> mSettingIKnobText;
    engine::Handle<engine::Text> mVersionText;
    engine::SpritePtr mKnobOnSprite;
    engine::SpritePtr mKnobOffSprite;
    float mSettingKnobOffsetXPos = 40;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void TogglePanel(bool isVisible);
    void OnSettingIClick(Settings settingIndex);
    void OnRatingButtonClick();
    void OnPrivacyPolicyButtonClick();

    // Shows one switch's stored state on its knob, or all three.
    void SetSettingI(Settings settingIndex);
    void SetAllSettings();
};

}  // namespace Commons
