// The table sounds every game shares, filled in by the scene that carries the holder.
#pragma once

#include "engine/handle.h"
#include "engine/object.h"
#include "shell/services/audio_clip.h"

namespace Commons {

class AudioClipsHolder : public engine::Component {
public:
    // The first holder alive keeps it while it exists.
    static inline engine::Handle<AudioClipsHolder> Instance;

    AudioClip mClientTurnAudioClip;
    AudioClip mButtonClickAudioClip;
    AudioClip mShuffleAudioClip;
    AudioClip mCardPlayingSoundAudioClip;
    AudioClip mCardGoingOffBoardAudioClip;
    AudioClip mHandWinAudioClip;
    AudioClip mCardPickAudioClip;
    AudioClip mCardDiscardAudioClip;
    AudioClip mCoinGiveAudioClip;

    void Awake() override;
};

}  // namespace Commons
