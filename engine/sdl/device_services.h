// The desktop's device services through SDL: the browser for addresses, the clipboard, and
// the rumble of the first haptic device.
#pragma once

#include <string>

namespace engine::sdl {

// Opens url; false, with an error line, when SDL could not.
bool OpenUrl(const std::string& url);
// Installs the opener, the clipboard and the vibration motor in the running app.
void InstallDeviceServices();
// Closes the haptic device (and SDL's haptic part) if it was opened.
void CloseHaptics();

}  // namespace engine::sdl
