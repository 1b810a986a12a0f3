// Music and sound effects for the whole run: two growing pools of sources under the manager's
// object, effects played once, music looped, both obeying the settings switches.
#pragma once

#include <vector>

#include "engine/audio.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "shell/services/audio_clip.h"

namespace Commons {

class AudioClipsHolder;

class AudioManager : public engine::Component {
public:
    static inline engine::Handle<AudioManager> Instance;

    AudioManager() = default;
    // A copy starts with empty pools: the sources belong to the original.
    AudioManager(const AudioManager& o) : Component(o) {}

    void Awake() override;

    // Plays the record; none when it is absent, has no clip, or the settings panel is missing.
    engine::Handle<engine::AudioSource> PlayAudioClip(const AudioClip* audioClip);
    engine::Handle<engine::AudioSource> PlayAudioClip(const AudioClip& audioClip) {
        return PlayAudioClip(&audioClip);
    }
    // The same with the record's three parts: effects once, music as a loop (paused while the
    // music switch is off); none when the clip or the settings panel is missing.
    engine::Handle<engine::AudioSource> PlayAudioClip(const engine::SoundPtr& clip, float volume,
                                                      bool isMusic);
    void PlayButtonClickSound();

    // Pauses or resumes a pool after its switch changed.
    void OnAudioToggle(bool isMusic, bool isOn);
    // Stops every music source before the next scene loads.
    void OnSceneChange();

    const std::vector<engine::Handle<engine::AudioSource>>& soundSources() const {
        return _soundAudioSources;
    }
    const std::vector<engine::Handle<engine::AudioSource>>& musicSources() const {
        return _musicAudioSources;
    }

private:
    engine::AudioSource* FreeSource(bool isMusic, int* index);

    std::vector<engine::Handle<engine::AudioSource>> _soundAudioSources;
    std::vector<engine::Handle<engine::AudioSource>> _musicAudioSources;
    // Parallel to the music sources: which ones sound again when music is switched back on.
    std::vector<bool> _wasMusicPlaying;
};

// Plays one of the shared table clips (AudioClipsHolder::Instance's), when the sound service and
// the clips are there: the source that plays it, or none.
engine::Handle<engine::AudioSource> PlaySharedClip(AudioClip AudioClipsHolder::*clip);

}  // namespace Commons
