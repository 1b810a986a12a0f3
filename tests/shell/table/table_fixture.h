// A table test's surroundings: the settings panel, the audio manager with named clips, a canvas,
// and a vibration motor that only counts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "platform/vibration.h"
#include "shell/overlay/settings_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "tests/shell/shell_state.h"

namespace table_testing {

using shell_testing::PlaysOf;

// The clip is silent, one channel of 4410 zero samples. Its name is what matters, because tests
// find plays by it.
inline engine::SoundPtr TestSound(const std::string& name) {
    const std::vector<float> samples(4410, 0.0f);
    return engine::Sound::FromFloat(name, 1, samples);
}

// Times come back in the order the plays were recorded, and the list is empty if the clip never
// played.
inline std::vector<double> PlayTimesOf(const std::string& clip) {
    std::vector<double> times;
    for (const auto& p : engine::SilentAudio::Plays()) {
        if (p.clip == clip) times.push_back(p.time);
    }
    return times;
}

class TableTest : public shell_testing::ShellStateTest {
protected:
    TableTest() {
        // The hook stands in for the motor: it notes the length asked for, leaves the string alone
        // and returns true.
        platform::Haptics::SetTestHook([this](std::int64_t ms, std::string&) {
            vibrations.push_back(ms);
            return true;
        });
        engine::SceneObject* services = engine::SceneObject::Create("Services");
        settings = services->AddComponent<Commons::SettingsManager>();
        audio = services->AddComponent<Commons::AudioManager>();
        clips = services->AddComponent<Commons::AudioClipsHolder>();
        // The clips are in place before a test body runs, so "turn" and "click" are the names to
        // look for in the recorded plays.
        clips->mClientTurnAudioClip.mClip = TestSound("turn");
        clips->mButtonClickAudioClip.mClip = TestSound("click");
        canvas = engine::SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->transform().sizeDelta = {1080, 1920};
    }

    // A null parent means the canvas. Pass active = false to wire components before they wake:
    // they are added while the object is off, and SetActive(true) then wakes them with their
    // fields filled, as the pointer test does.
    engine::SceneObject* Make(const std::string& name, engine::SceneObject* parent,
                              bool active = true) {
        engine::SceneObject* o = engine::SceneObject::Create(name, parent ? parent : canvas);
        o->SetActive(active);
        return o;
    }

    // Lengths in milliseconds, oldest first. The list is not emptied within a test, so sizes add
    // up over its steps.
    std::vector<std::int64_t> vibrations;
    Commons::SettingsManager* settings = nullptr;
    Commons::AudioManager* audio = nullptr;
    Commons::AudioClipsHolder* clips = nullptr;
    engine::SceneObject* canvas = nullptr;
};

}  // namespace table_testing
