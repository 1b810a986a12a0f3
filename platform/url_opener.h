// Opens addresses with the desktop's browser through SDL.
#pragma once

#include <string>

namespace platform {

// Opens url; false, with an error line, when SDL could not.
bool OpenUrlWithSdl(const std::string& url);
// Installs OpenUrlWithSdl as the opener of the running app.
void InstallUrlOpener();

}  // namespace platform
