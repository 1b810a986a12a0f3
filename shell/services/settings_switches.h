// The sound, music and vibration switches kept in the settings store, as the services read them.
// The settings panel above holds them; with no panel alive the services know no switch.
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

namespace Commons {

enum class Settings : int { SOUND = 0, MUSIC = 1, VIBRATION = 2 };

class SettingsSwitches : public engine::Component {
public:
    // The most recently created.
    static inline engine::Handle<SettingsSwitches> Current;

    SettingsSwitches();
    SettingsSwitches(const SettingsSwitches&) = default;

    // Indexed by Settings.
    std::vector<std::string> mSettingIPlayerPrefKeys;

    // On unless stored off; a missing key reads on.
    bool IsSettingIOn(Settings settingIndex) const;
};

}  // namespace Commons
