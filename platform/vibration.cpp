#include "platform/vibration.h"

#include <SDL.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/tweens.h"

namespace platform {

namespace {

struct State {
    bool opened = false;  // an attempt was made
    bool subsystem = false;
    SDL_Haptic* haptic = nullptr;
    Haptics::Hook hook;
    // Bumped by Cancel so a pattern's pending steps know they are stale.
    std::uint64_t pattern = 0;
};

State& S() {
    static State s;
    return s;
}

// The pattern's pending step, found by Kill.
const int kPatternTarget = 0;

// Opens the first haptic device once; without one, says so once.
SDL_Haptic* Device() {
    State& s = S();
    if (s.opened) return s.haptic;
    s.opened = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        engine::Log::Info(engine::Cat("__Vibrate: no haptic support (", SDL_GetError(),
                                      "); vibration does nothing"));
        return nullptr;
    }
    s.subsystem = true;
    if (SDL_NumHaptics() < 1) {
        engine::Log::Info("__Vibrate: no vibration device; vibration does nothing");
        return nullptr;
    }
    SDL_Haptic* h = SDL_HapticOpen(0);
    if (!h) {
        engine::Log::Info(engine::Cat("__Vibrate: cannot open the vibration device (",
                                      SDL_GetError(), "); vibration does nothing"));
        return nullptr;
    }
    if (SDL_HapticRumbleInit(h) != 0) {
        engine::Log::Info(engine::Cat("__Vibrate: the device cannot rumble (", SDL_GetError(),
                                      "); vibration does nothing"));
        SDL_HapticClose(h);
        return nullptr;
    }
    s.haptic = h;
    return h;
}

bool Rumble(std::int64_t ms, std::string& error) {
    State& s = S();
    if (s.hook) return s.hook(ms, error);
    SDL_Haptic* h = Device();
    if (!h) return true;
    const auto length =
        static_cast<Uint32>(std::min<std::int64_t>(ms, std::numeric_limits<Uint32>::max()));
    if (SDL_HapticRumblePlay(h, 0.75f, length) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

void PatternStep(std::vector<std::int64_t> pattern, int repeat, std::size_t index,
                 std::uint64_t generation) {
    // Zero-length entries pass at once; a pattern of nothing but zeros waits a frame per round.
    for (std::size_t step = 0; step <= pattern.size(); ++step) {
        if (generation != S().pattern) return;
        if (index >= pattern.size()) {
            if (repeat < 0) return;
            index = static_cast<std::size_t>(repeat);
        }
        const std::int64_t ms = std::max<std::int64_t>(pattern[index], 0);
        // Even entries wait with the motor off, odd ones run it.
        if (index % 2 == 1 && ms > 0) {
            std::string error;
            if (!Rumble(ms, error)) {
                engine::Log::Error(engine::Cat("__Vibrate: error = ", error));
                return;
            }
        }
        ++index;
        if (ms > 0) {
            engine::tw::DelayedCall(
                static_cast<float>(ms) / 1000.0f,
                [pattern = std::move(pattern), repeat, index, generation]() mutable {
                    PatternStep(std::move(pattern), repeat, index, generation);
                },
                /*realTime=*/true)
                ->SetTarget(&kPatternTarget)
                ->KeepAcrossScenes();
            return;
        }
    }
    engine::tw::DelayedCall(
        0,
        [pattern = std::move(pattern), repeat, index, generation]() mutable {
            PatternStep(std::move(pattern), repeat, index, generation);
        },
        /*realTime=*/true)
        ->SetTarget(&kPatternTarget)
        ->KeepAcrossScenes();
}

}  // namespace

bool Haptics::Vibrate(std::int64_t ms, std::string& error) {
    if (ms <= 0) {
        error = engine::Cat("a vibration must last a positive time, not ", ms, " ms");
        return false;
    }
    return Rumble(ms, error);
}

bool Haptics::VibratePattern(const std::vector<std::int64_t>& pattern, int repeat,
                             std::string& error) {
    if (repeat >= static_cast<int>(pattern.size())) {
        error = engine::Cat("repeat index ", repeat, " is outside a pattern of ", pattern.size());
        return false;
    }
    if (pattern.empty()) return true;
    if (!engine::Runtime::TryGet()) {
        error = "no running app to time the pattern";
        return false;
    }
    State& s = S();
    engine::tw::Kill(&kPatternTarget);
    PatternStep(pattern, repeat < 0 ? -1 : repeat, 0, ++s.pattern);
    return true;
}

bool Haptics::Cancel(std::string& error) {
    State& s = S();
    ++s.pattern;
    if (engine::Runtime::TryGet()) engine::tw::Kill(&kPatternTarget);
    if (s.hook || !s.haptic) return true;
    if (SDL_HapticStopAll(s.haptic) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

void Haptics::SetTestHook(Hook hook) {
    S().hook = std::move(hook);
}

void Haptics::Shutdown() {
    State& s = S();
    ++s.pattern;
    if (s.haptic) SDL_HapticClose(s.haptic);
    s.haptic = nullptr;
    if (s.subsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    s.subsystem = false;
    s.opened = false;
}

}  // namespace platform
