// A sound as a scene hands it to the audio manager: the clip, its volume and whether it loops as
// music.
#pragma once

#include "engine/audio.h"

namespace Commons {

struct AudioClip {
    engine::SoundPtr mClip;
    float mVolume = 1;
    bool mIsMusic = false;
};

}  // namespace Commons
