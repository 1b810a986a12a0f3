// The shared table clips, played when the audio manager and the clip holder exist.
#pragma once

#include "engine/audio.h"
#include "engine/handle.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"

namespace Hearts {

inline engine::Handle<engine::AudioSource> PlayTableClip(
    Commons::AudioClip Commons::AudioClipsHolder::*clip) {
    Commons::AudioManager* audio = Commons::AudioManager::Instance.get();
    Commons::AudioClipsHolder* clips = Commons::AudioClipsHolder::Instance.get();
    if (!audio || !clips) return {};
    return audio->PlayAudioClip(clips->*clip);
}

}  // namespace Hearts
