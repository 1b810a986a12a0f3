// A shell test's surroundings: a portrait canvas, the fonts, sounds made of silence, a vibration
// motor that only counts, and a real pointer click on an object.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/sdl/fonts.h"
#include "engine/ui/canvas.h"
#include "platform/vibration.h"
#include "tests/shell/shell_state.h"

namespace shell_testing {

inline engine::SoundPtr Silence(const std::string& name, double seconds = 0.5) {
    const std::vector<float> samples(static_cast<std::size_t>(seconds * engine::Sound::kSampleRate),
                                     0.0f);
    return engine::Sound::FromFloat(name, 1, samples);
}

// The silent backend's voice of a clip, or none.
inline std::optional<engine::VoiceState> VoiceOf(const std::string& clip) {
    for (const auto& v : engine::SilentAudio::Voices()) {
        if (v.clip == clip) return v;
    }
    return std::nullopt;
}

class ShellTest : public shell_testing::ShellStateTest {
protected:
    ShellTest() {
        engine::sdl::InstallFonts();
        platform::Haptics::SetTestHook([this](std::int64_t ms, std::string& error) {
            vibrations.push_back(ms);
            if (!failVibration.empty()) error = failVibration;
            return failVibration.empty();
        });
        canvas = engine::SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        rt->Frame(1.0 / 60);
    }

    // Presses and releases the pointer over the middle of o.
    void Click(engine::SceneObject* o) {
        engine::Vec3 c[4];
        o->transform().GetWorldCorners(c);
        const engine::Vec2 at{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
        engine::Input::InjectPointer(engine::PointerPhase::Down, at);
        rt->Frame(1.0 / 60);
        engine::Input::InjectPointer(engine::PointerPhase::Up, at);
        rt->Frame(1.0 / 60);
    }

    engine::SceneObject* canvas = nullptr;
    std::vector<std::int64_t> vibrations;
    std::string failVibration;  // set: the motor refuses with this message
};

}  // namespace shell_testing
