/*
 * Passes addresses to SDL_OpenURL, turning its zero for success into true, and registers that
 * function with the engine as the opener for the app's own requests.
 */
#include "platform/url_opener.h"

#include <SDL.h>

#include "engine/application.h"
#include "engine/log.h"

namespace platform {

bool OpenUrlWithSdl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Error(engine::Cat("__OpenURL: could not open ", url, ": ", SDL_GetError()));
        return false;
    }
    engine::Log::Info(engine::Cat("__OpenURL: opened ", url));
    return true;
}

void InstallUrlOpener() {
    engine::Application::SetUrlOpener(&OpenUrlWithSdl);
}

}  // namespace platform
