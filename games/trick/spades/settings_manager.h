// The Spades table's own settings panel: three on/off switches (sound, music, vibration) stored
// under keys of the game's own, each drawn with its knob, background and on or off marks. The
// panel slides down over a dark background and back up. The app's sound, music and vibration
// follow the shell's switches, not these.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace Spades {

class SettingsManager : public engine::Component {
public:
    std::vector<engine::Handle<engine::RectTransform>> settingIKnobTrans;
    std::vector<engine::Handle<engine::Image>> settingIBackgroundImage;
    std::vector<engine::Handle<engine::Image>> settingIKnobImage;
    std::vector<engine::Handle<engine::SceneObject>> settingIOnGo;
    std::vector<engine::Handle<engine::SceneObject>> settingIOffGo;
    engine::Handle<engine::RectTransform> settingPanelHolder;
    engine::Handle<engine::Image> panelDarkBackgroundImage;
    engine::SpritePtr settingIOnBackgroundSprite, settingIOffBackgroundSprite;
    engine::SpritePtr settingIKnobOnBackgroundSprite, settingIKnobOffBackgroundSprite;
    engine::Vec2 screenOffPosition{0, 1080};
    engine::Vec2 screenOnPosition{0, 0};
    engine::Vec2 knobOnPos{50, 0};
    engine::Vec2 knobOffPos{-50, 0};
    float knobMoveDur = 0.15f;
    bool isPanelOpen = false;

    static constexpr std::array<const char*, 3> kSettingKeys = {
        "SoundPlayerPref", "MusicPlayerPref", "VibrationPlayerPref"};

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void OpenSettingPanel();
    void CloseSettingPanel();
    void OnSettingButtonClick(int index);
    void SetSettingI(int index);
    void ToggleSettingIAnimation(int index, bool isOn);
    // Whether switch index shows on.
    bool IsOn(int index) const;
};

}  // namespace Spades
