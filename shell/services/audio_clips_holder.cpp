#include "shell/services/audio_clips_holder.h"

namespace Commons {

void AudioClipsHolder::Awake() {
    if (!Instance) Instance = this;
}

}  // namespace Commons
