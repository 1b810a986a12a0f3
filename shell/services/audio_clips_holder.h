// The table sounds every game shares, filled in by the scene that carries the holder.
#pragma once

#include "engine/handle.h"
#include "engine/object.h"
#include "shell/services/audio_clip.h"
#include "shell/services/latest_instance.h"

namespace Commons {

class AudioClipsHolder : public engine::Component {
public:
    // The newest holder alive: a table's own holder serves that table, and the overlay's
    // serves again once the table has gone.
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
    void OnDestroy() override;

private:
    static inline LatestInstance<AudioClipsHolder> _holders;
};

}  // namespace Commons
