// The shared table clips (a card dealt, a card played, a trick gathered) as a table plays them:
// only once the sound service and the clip holder are there.
#pragma once

#include "engine/audio.h"
#include "engine/handle.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"

namespace Commons {

// The source playing the clip; none when nothing played it.
inline engine::Handle<engine::AudioSource> PlayTableClip(AudioClip AudioClipsHolder::*clip) {
    AudioManager* audio = AudioManager::Instance.get();
    AudioClipsHolder* clips = AudioClipsHolder::Instance.get();
    if (!audio || !clips) return {};
    return audio->PlayAudioClip(clips->*clip);
}

}  // namespace Commons
