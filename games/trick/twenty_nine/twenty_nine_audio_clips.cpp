/*
 * Copies the shared synthesised sounds into the named clip fields that the table plays from,
 * giving each a volume on the way. Waking only makes this holder reachable through the static
 * instance; the clips stay unset until LoadDefaultClips is called, and calling it again simply
 * overwrites them.
 */
#include "games/trick/twenty_nine/twenty_nine_audio_clips.h"

#include <array>

#include "games/trick/twenty_nine/twenty_nine_art.h"

namespace TwentyNine {
namespace {

Commons::AudioClip Clip(const engine::SoundPtr& s, float volume = 1) {
    return {s, volume, false};
}

// Keeps the order of the voice's array, so index = bid - 16 still holds in the result: a bid of 20
// is at index 4.
std::vector<Commons::AudioClip> Bids(const CallSounds& voice) {
    std::vector<Commons::AudioClip> out;
    for (const auto& s : voice.bids) out.push_back(Clip(s, 0.8f));
    return out;
}

}  // namespace

void AudioClipsHolder::Awake() {
    _holders.Add(this, instance);
}

void AudioClipsHolder::OnDestroy() {
    _holders.Remove(this, instance);
}

void AudioClipsHolder::LoadDefaultClips() {
    const TwentyNineSounds& s = TwentyNineSounds::Get();
    mCardDeal = Clip(s.cardDeal, 0.7f);
    mGunshotSound = Clip(s.gunshot, 0.8f);
    mMarriageTeam = Clip(s.marriageTeam);
    mMarriageOpponent = Clip(s.marriageOpponent);
    mScoreUpdatePositive = Clip(s.scoreUpdatePositive);
    mScoreUpdateNegative = Clip(s.scoreUpdateNegative);
    mRoundDismissed = Clip(s.roundDismissed);
    mGirlBidSounds = Bids(s.voices[0]);
    mGirl2BidSounds = Bids(s.voices[1]);
    mBoyBidSounds = Bids(s.voices[2]);
    mBoy2BidSounds = Bids(s.voices[3]);
    // These four tables turn a voice number into the field to fill. Their order must match
    // TwentyNineSounds::voices (girl, girl 2, boy, boy 2) and the bid lists above, or a seat would
    // bid in one voice and pass in another.
    const std::array<Commons::AudioClip*, 4> pass{&mGirlPassClip, &mGirl2PassClip, &mBoyPassClip,
                                                  &mBoy2PassClip};
    const std::array<Commons::AudioClip*, 4> dbl{&mGirlDoubleClip, &mGirl2DoubleClip,
                                                 &mBoyDoubleClip, &mBoy2DoubleClip};
    const std::array<Commons::AudioClip*, 4> redbl{&mGirlRedoubleClip, &mGirl2RedoubleClip,
                                                   &mBoyRedoubleClip, &mBoy2RedoubleClip};
    const std::array<Commons::AudioClip*, 4> single{&mGirlSingleHandClip, &mGirl2SingleHandClip,
                                                    &mBoySingleHandClip, &mBoy2SingleHandClip};
    for (std::size_t v = 0; v < 4; ++v) {
        *pass[v] = Clip(s.voices[v].pass, 0.8f);
        *dbl[v] = Clip(s.voices[v].doubleCall, 0.8f);
        *redbl[v] = Clip(s.voices[v].redoubleCall, 0.8f);
        *single[v] = Clip(s.voices[v].singleHand, 0.8f);
    }
    mGirlTrumpRevealClip = Clip(s.trumpReveal);
    mScoreAdd = Clip(s.scoreAdd, 0.6f);
}

}  // namespace TwentyNine
