// The process-wide state of the shell and the device stand-ins, which outlives a test's runtime:
// every shell fixture resets all of it, through one call, as its test starts and as it ends.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "platform/service_ui.h"
#include "platform/share_sheet.h"
#include "platform/vibration.h"
#include "shell/services/app_settings.h"
#include "shell/services/game_descriptors.h"
#include "shell/ui/animations.h"
#include "tests/support/engine_fixture.h"

namespace shell_testing {

template <class T>
bool InList(const std::vector<T>& list, const std::type_identity_t<T>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// How often the silent backend was asked to play a clip.
inline int PlaysOf(const std::string& clip) {
    int n = 0;
    for (const auto& p : engine::SilentAudio::Plays()) n += p.clip == clip ? 1 : 0;
    return n;
}

inline void ResetShellState() {
    Commons::OverlayPanels::CloseAll = nullptr;
    Commons::Animations::ForgetToastWait();
    Commons::ClearGameDescriptors();
    Commons::AppSettings::Override(std::nullopt);
    platform::ResetServiceArt();
    platform::Haptics::SetTestHook(nullptr);
    platform::ShareSheet::SetTestHook(nullptr);
}

class ShellStateTest : public testing_support::EngineTest {
protected:
    ShellStateTest() { ResetShellState(); }
    ~ShellStateTest() override { ResetShellState(); }
};

// A process-wide hook a test installs, unset when the guard goes however the test ends, so a
// failed assertion cannot leave it pointing into a finished test.
class ScopedHook {
public:
    template <class Hook>
    ScopedHook(void (*set)(Hook), std::type_identity_t<Hook> hook)
        : _unset([set] { set(Hook{}); }) {
        set(std::move(hook));
    }
    template <class Hook>
    ScopedHook(Hook& slot, std::type_identity_t<Hook> hook) : _unset([&slot] { slot = Hook{}; }) {
        slot = std::move(hook);
    }
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;
    ~ScopedHook() { _unset(); }

private:
    std::function<void()> _unset;
};

}  // namespace shell_testing
