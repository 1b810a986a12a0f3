// The shared table clips, played when the audio manager and the clip holder exist.
#pragma once

#include "shell/services/audio_clips_holder.h"

namespace IndianRummy {

void PlayTableClip(Commons::AudioClip Commons::AudioClipsHolder::*clip);

}  // namespace IndianRummy
