/*
 * Registers each holder while it lives, so Instance follows the newest.
 */
#include "shell/services/audio_clips_holder.h"

namespace Commons {

void AudioClipsHolder::Awake() {
    _holders.Add(this, Instance);
}

void AudioClipsHolder::OnDestroy() {
    _holders.Remove(this, Instance);
}

}  // namespace Commons
