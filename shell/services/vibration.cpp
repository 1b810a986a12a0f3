/*
 * Sends vibration requests to the platform's haptics and logs the error text when one is refused.
 * The Vibrate calls first consult the player's switch and quietly do nothing when it is off, while
 * Cancel skips that check.
 */
#include "shell/services/vibration.h"

#include <string>

#include "engine/log.h"
#include "platform/vibration.h"
#include "shell/services/settings_switches.h"

namespace Commons {

namespace {

// A refused vibration is not worth stopping a turn for.
void Report(bool ok, const std::string& error) {
    if (!ok) engine::Log::Error(engine::Cat("__Vibrate: error = ", error));
}

}  // namespace

// The handle is tested first because it is empty while no settings panel lives.
bool Vibration::IsAllowed() {
    return SettingsSwitches::Current &&
           SettingsSwitches::Current->IsSettingIOn(Settings::VIBRATION);
}

void Vibration::Vibrate() {
    Vibrate(500);
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    if (!IsAllowed()) return;
    std::string error;
    Report(platform::Haptics::Vibrate(milliseconds, error), error);
}

void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (!IsAllowed()) return;
    std::string error;
    Report(platform::Haptics::VibratePattern(pattern, repeat, error), error);
}

void Vibration::Cancel() {
    std::string error;
    Report(platform::Haptics::Cancel(error), error);
}

}  // namespace Commons
