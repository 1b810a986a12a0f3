#include "shell/services/settings_switches.h"

#include <cstdint>
#include <limits>

#include "engine/stored_count.h"

namespace Commons {

SettingsSwitches::SettingsSwitches()
    : mSettingIPlayerPrefKeys{"wiodherwo2iw", "2wiro29ru23r", "2w3orjo23ro2"} {}

bool SettingsSwitches::IsSettingIOn(Settings settingIndex) const {
    const int i = static_cast<int>(settingIndex);
    if (i < 0 || i >= static_cast<int>(mSettingIPlayerPrefKeys.size())) return false;
    const std::string& key = mSettingIPlayerPrefKeys[static_cast<std::size_t>(i)];
    // 1 is on and every other whole number off; only a value that is no whole number is damage.
    constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    return engine::ReadStoredNumber({key, 1, kLeast, kMost, "__Settings"}).value == 1;
}

}  // namespace Commons
