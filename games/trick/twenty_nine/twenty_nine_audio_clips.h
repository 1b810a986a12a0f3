// Twenty-Nine's own sounds: the seats' calls in four voices, the over-trump gunshot, marriage,
// scoring, redeal and trump-reveal cues. The clips are made by our code (twenty_nine_art).
#pragma once

#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "shell/services/audio_clip.h"
#include "shell/services/latest_instance.h"

namespace TwentyNine {

inline constexpr int kBidClipCount = 13;  // bids 16 to 28, index = bid - 16

class AudioClipsHolder : public engine::Component {
public:
    // The newest live holder; a reloaded table's holder replaces the old one's.
    static inline engine::Handle<AudioClipsHolder> instance;

    Commons::AudioClip mCardDeal;
    Commons::AudioClip mGunshotSound;
    Commons::AudioClip mMarriageTeam;
    Commons::AudioClip mMarriageOpponent;
    Commons::AudioClip mScoreUpdatePositive;
    Commons::AudioClip mScoreUpdateNegative;
    Commons::AudioClip mRoundDismissed;
    std::vector<Commons::AudioClip> mGirlBidSounds;
    std::vector<Commons::AudioClip> mGirl2BidSounds;
    std::vector<Commons::AudioClip> mBoyBidSounds;
    std::vector<Commons::AudioClip> mBoy2BidSounds;
    Commons::AudioClip mGirlPassClip, mGirl2PassClip, mBoyPassClip, mBoy2PassClip;
    Commons::AudioClip mGirlDoubleClip, mGirl2DoubleClip, mBoyDoubleClip, mBoy2DoubleClip;
    Commons::AudioClip mGirlRedoubleClip, mGirl2RedoubleClip, mBoyRedoubleClip, mBoy2RedoubleClip;
    Commons::AudioClip mGirlSingleHandClip, mGirl2SingleHandClip, mBoySingleHandClip,
        mBoy2SingleHandClip;
    Commons::AudioClip mGirlTrumpRevealClip;
    Commons::AudioClip mScoreAdd;

    void Awake() override;
    void OnDestroy() override;

    // Fills every clip with the game's synthesised sounds.
    void LoadDefaultClips();

private:
    static inline Commons::LatestInstance<AudioClipsHolder> _holders;
};

}  // namespace TwentyNine
