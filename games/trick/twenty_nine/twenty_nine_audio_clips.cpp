#include "games/trick/twenty_nine/twenty_nine_audio_clips.h"

namespace TwentyNine {

void AudioClipsHolder::Awake() {
    _holders.Add(this, instance);
}

void AudioClipsHolder::OnDestroy() {
    _holders.Remove(this, instance);
}

void AudioClipsHolder::LoadDefaultClips() {}

}  // namespace TwentyNine
