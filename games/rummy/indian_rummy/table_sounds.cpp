/*
 * Plays the clip that a pointer to member picks from the shared holder; if the audio manager or
 * the holder is absent, the call does nothing.
 */
#include "games/rummy/indian_rummy/table_sounds.h"

#include "shell/services/audio_manager.h"

namespace IndianRummy {

void PlayTableClip(Commons::AudioClip Commons::AudioClipsHolder::*clip) {
    Commons::AudioManager* audio = Commons::AudioManager::Instance.get();
    Commons::AudioClipsHolder* clips = Commons::AudioClipsHolder::Instance.get();
    if (audio && clips) audio->PlayAudioClip(clips->*clip);
}

}  // namespace IndianRummy
