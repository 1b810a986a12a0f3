/*
 * Gives Application its handlers for opening addresses, writing the clipboard and vibrating, each
 * a thin call into SDL. The haptic device is opened lazily by the first Rumble and kept in one
 * shared Haptic record until CloseHaptics resets it.
 */
#include "engine/sdl/device_services.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/application.h"
#include "engine/log.h"

namespace engine::sdl {

namespace {

struct Haptic {
    bool opened = false;  // an attempt was made
    bool subsystem = false;
    SDL_Haptic* device = nullptr;
};

Haptic& H() {
    static Haptic h;
    return h;
}

// Opens the first haptic device once; without one, says so once.
SDL_Haptic* Device() {
    Haptic& s = H();
    if (s.opened) return s.device;
    // Set before the attempt, so a failure is remembered too: later calls return null without
    // trying or logging again.
    s.opened = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Log::Info(
            Cat("__Vibrate: no haptic support (", SDL_GetError(), "); vibration does nothing"));
        return nullptr;
    }
    s.subsystem = true;
    if (SDL_NumHaptics() < 1) {
        Log::Info("__Vibrate: no vibration device; vibration does nothing");
        return nullptr;
    }
    SDL_Haptic* h = SDL_HapticOpen(0);
    if (!h) {
        Log::Info(Cat("__Vibrate: cannot open the vibration device (", SDL_GetError(),
                      "); vibration does nothing"));
        return nullptr;
    }
    if (SDL_HapticRumbleInit(h) != 0) {
        Log::Info(Cat("__Vibrate: the device cannot rumble (", SDL_GetError(),
                      "); vibration does nothing"));
        SDL_HapticClose(h);
        return nullptr;
    }
    // Stored only once rumble is ready, so a device found here can be played at once.
    s.device = h;
    return h;
}

bool Rumble(std::int64_t ms, std::string& error) {
    SDL_Haptic* h = Device();
    // Having no device counts as success, not as an error for the caller.
    if (!h) return true;
    // A bare cast would wrap: 4294967297 ms would become 1 ms.
    const auto length =
        static_cast<Uint32>(std::min<std::int64_t>(ms, std::numeric_limits<Uint32>::max()));
    if (SDL_HapticRumblePlay(h, 0.75f, length) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

bool StopRumble(std::string& error) {
    // Reads the record instead of calling Device, so a stop never opens the hardware.
    SDL_Haptic* h = H().device;
    if (!h) return true;
    if (SDL_HapticStopAll(h) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

bool WriteClipboard(const std::string& text, std::string& error) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace

bool OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error(Cat("__OpenURL: could not open ", url, ": ", SDL_GetError()));
        return false;
    }
    Log::Info(Cat("__OpenURL: opened ", url));
    return true;
}

// The device must close before its subsystem quits. Clearing opened lets a later Rumble try
// afresh, and a second close does nothing.
void CloseHaptics() {
    Haptic& s = H();
    if (s.device) SDL_HapticClose(s.device);
    s.device = nullptr;
    if (s.subsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    s.subsystem = false;
    s.opened = false;
}

void InstallDeviceServices() {
    Application::SetUrlOpener(&OpenUrl);
    Application::SetClipboardWriter(&WriteClipboard);
    Application::SetHapticMotor({&Rumble, &StopRumble, &CloseHaptics});
}

}  // namespace engine::sdl
