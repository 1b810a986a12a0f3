#include "shell/services/settings_switches.h"

#include "engine/prefs.h"

namespace Commons {

SettingsSwitches::SettingsSwitches()
    : mSettingIPlayerPrefKeys{"wiodherwo2iw", "2wiro29ru23r", "2w3orjo23ro2"} {}

bool SettingsSwitches::IsSettingIOn(Settings settingIndex) const {
    const int i = static_cast<int>(settingIndex);
    if (i < 0 || i >= static_cast<int>(mSettingIPlayerPrefKeys.size())) return false;
    const std::string& key = mSettingIPlayerPrefKeys[static_cast<std::size_t>(i)];
    return !engine::Prefs::HasKey(key) || engine::Prefs::GetInt(key, 0) == 1;
}

}  // namespace Commons
