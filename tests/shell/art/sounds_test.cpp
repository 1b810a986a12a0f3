/*
 * Measures the samples of each clip in a table: its length, loudness, share of high frequencies,
 * and how it starts and ends. A clip is split into channels of floats, which the small helpers
 * below turn into single numbers for the test to compare. Effects must begin and end near zero,
 * while the music must join its own end to its start. The loop carries the quietest effect's peak
 * forward to the music row, so the order of the table matters.
 */
#include "shell/art/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/synth.h"

using namespace engine::synth;
using Commons::Sounds;

namespace {

// One row of the table. The pointer to member lets a single loop reach a different field of Sounds
// for each row, and both length limits are inclusive.
struct Expected {
    const char* name;
    Commons::LazySound Sounds::*clip;
    double minSeconds, maxSeconds;
};

// Keep music last: its peak is compared with the quietest effect met so far, so an effect listed
// after it would not count.
const Expected kSounds[] = {
    {"click", &Sounds::click, 0.03, 0.12},
    {"cardDealt", &Sounds::cardDealt, 0.1, 0.35},
    {"cardPlayed", &Sounds::cardPlayed, 0.08, 0.3},
    {"cardPick", &Sounds::cardPick, 0.08, 0.3},
    {"cardDiscard", &Sounds::cardDiscard, 0.12, 0.4},
    {"shuffle", &Sounds::shuffle, 1.3, 1.8},
    {"trickWon", &Sounds::trickWon, 0.4, 1.5},
    {"coin", &Sounds::coin, 0.25, 0.8},
    {"win", &Sounds::win, 1.0, 3.5},
    {"lose", &Sounds::lose, 1.2, 3.0},
    {"turn", &Sounds::turn, 0.5, 2.0},
    {"emoji", &Sounds::emoji, 0.05, 0.25},
    {"music", &Sounds::music, 8, 16},
};

// Samples are interleaved, so frame 3 of channel 1 in a stereo clip sits at 3 * 2 + 1 = 7.
// Dividing by 32768 puts full scale at 1.
Samples Channel(const engine::Sound& s, int c) {
    Samples out(s.frames());
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = s.pcm[i * s.channels + c] / 32768.0f;
    }
    return out;
}

// The share of a channel's energy above hz.
double ShareAbove(Samples s, double hz) {
    double all = 0;
    for (float v : s) all += v * v;
    // The filter works in place, which is why the samples are taken by value; the second pass
    // steepens the cut.
    Filter(s, Pass::High, hz);
    Filter(s, Pass::High, hz);
    double high = 0;
    for (float v : s) high += v * v;
    // A silent channel gives 0 instead of dividing zero by zero, so silence has to be caught by
    // the loudness check.
    return all > 0 ? high / all : 0;
}

double MeanStep(const Samples& s) {
    double sum = 0;
    for (std::size_t i = 1; i < s.size(); ++i) sum += std::fabs(s[i] - s[i - 1]);
    return sum / static_cast<double>(s.size());
}

TEST(SoundsTest, EveryTableSoundIsThereAtItsLengthAudibleSoftAndUnclipped) {
    const Sounds& all = Sounds::Get();
    float quietestEffect = 0;
    for (const Expected& e : kSounds) {
        SCOPED_TRACE(e.name);
        const engine::SoundPtr& clip = all.*e.clip;
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name, e.name);
        EXPECT_GE(clip->length(), e.minSeconds);
        EXPECT_LE(clip->length(), e.maxSeconds);
        const bool music = std::string(e.name) == "music";
        float peak = 0;
        for (int c = 0; c < clip->channels; ++c) {
            const Samples s = Channel(*clip, c);
            peak = std::max(peak, Peak(s));
            EXPECT_GT(GainToDb(Rms(s)), -40) << "not silent";
            EXPECT_LT(ShareAbove(s, 8000), 0.05) << "no harsh top";
            if (music) {
                EXPECT_LT(ShareAbove(s, 4000), 0.02) << "warm";
                // Across the seam the wave bends no more than anywhere else.
                const std::size_t n = s.size();
                // This is zero when the last two samples and the first lie on a straight line:
                // 0.10, 0.12, 0.14 gives 0.14 - 0.24 + 0.10 = 0. A jump at the loop point makes it
                // large against the mean step.
                EXPECT_LT(std::fabs(s[0] - 2 * s[n - 1] + s[n - 2]), MeanStep(s)) << "no seam";
            } else {
                EXPECT_LT(std::fabs(s.front()), 0.01f) << "starts without a click";
                EXPECT_LT(std::fabs(s.back()), 0.01f) << "ends without a click";
            }
        }
        const float peakDb = GainToDb(peak);
        if (music) {
            EXPECT_LT(peakDb, -9);
            // With the quietest effect at -6 dB the music must peak below -9 dB; at -7 dB, below
            // -10 dB.
            EXPECT_LT(peakDb, quietestEffect - 3) << "the music sits under the effects";
        } else {
            EXPECT_GT(peakDb, -7.5);
            EXPECT_LT(peakDb, -3.5) << "headroom under full scale";
            quietestEffect = std::min(quietestEffect, peakDb);
        }
    }
}

}  // namespace
