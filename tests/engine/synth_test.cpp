/*
 * Measures generated sound by its peak, its RMS level and its zero crossings instead of comparing
 * it with stored samples. Tones with known pitch and level go through the filters, the mixer and
 * the reverb, and the tolerances leave room for settling and rounding.
 */
#include "engine/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/random.h"

using namespace engine;
using namespace engine::synth;

namespace {

// Counts about one per cycle, so one second of a tone gives its pitch in hertz. Zero counts as not
// negative, so a wave that starts at 0 adds nothing there.
int RisingZeroCrossings(const Samples& s) {
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i) n += s[i - 1] < 0 && s[i] >= 0;
    return n;
}

TEST(SynthTest, NoiseDependsOnItsSeedOnlyNotOnTheRunsRandomRoot) {
    Random::Seed(1);
    const Samples a = WhiteNoise(0.1, 42);
    Random::Seed(2);
    const Samples b = WhiteNoise(0.1, 42);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, WhiteNoise(0.1, 43));
    EXPECT_LE(Peak(a), 1.0f);
    EXPECT_NEAR(Rms(a), 1 / std::sqrt(3.0f), 0.02f) << "uniform in [-1, 1)";
}

TEST(SynthTest, OscillatorsRunAtTheirPitchAndBandLimitedWavesStayInRange) {
    for (Wave w : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw}) {
        SCOPED_TRACE(static_cast<int>(w));
        const Samples s = Tone(w, 441, 1.0, 0.25);
        EXPECT_NEAR(RisingZeroCrossings(s), 441, 1);
        EXPECT_LT(Peak(s), 1.15f);
    }
    const Samples up = Sweep(Wave::Sine, 200, 800, 1.0);
    // A tenth of a second near 200 Hz has about 20 crossings and one near 800 Hz about 80.
    const Samples first(up.begin(), up.begin() + kRate / 10);
    const Samples last(up.end() - kRate / 10, up.end());
    EXPECT_LT(RisingZeroCrossings(first), RisingZeroCrossings(last) / 3);
}

TEST(SynthTest, FiltersPassTheirBandAndCutTheRest) {
    auto level = [](Pass p, double cutoff, double hz) {
        Samples s = Tone(Wave::Sine, hz, 0.5);
        Filter(s, p, cutoff);
        // The first tenth of a second is left out while the filter settles. An RMS times the root
        // of 2 is a sine's peak, so 1 means it passed unchanged.
        return Rms(Samples(s.begin() + kRate / 10, s.end())) * std::sqrt(2.0f);
    };
    EXPECT_NEAR(level(Pass::Low, 1000, 100), 1, 0.02);
    EXPECT_LT(level(Pass::Low, 1000, 8000), 0.02f);
    EXPECT_NEAR(level(Pass::High, 1000, 8000), 1, 0.02);
    EXPECT_LT(level(Pass::High, 1000, 100), 0.02f);
    EXPECT_NEAR(level(Pass::Band, 1000, 1000), 1, 0.02);
}

TEST(SynthTest, WrappedMixingAndRoomFoldTheTailIntoTheStart) {
    Samples loop = Silence(1.0);
    // Half a second placed at 0.75 runs 0.25 s past the end, and that part must land in the silent
    // first quarter.
    MixInto(loop, Tone(Wave::Sine, 100, 0.5), 0.75, 1, true);
    EXPECT_EQ(loop.size(), Frames(1.0));
    EXPECT_GT(Peak(Samples(loop.begin(), loop.begin() + kRate / 4)), 0.9f);

    Stereo click;
    click.left = click.right = Silence(1.0);
    click.left.back() = click.right.back() = 1;
    const Stereo wet = Reverb(click, {0.5f, 0.5f, 0.3f, 0}, true);
    EXPECT_EQ(wet.size(), Frames(1.0));
    EXPECT_GT(Peak(Samples(wet.left.begin(), wet.left.begin() + kRate / 2)), 0.001f)
        << "the ring of the last sample sounds at the start";
}

TEST(SynthTest, LevelsAndClips) {
    Samples s = Tone(Wave::Sine, 440, 0.2);
    Normalize(s, -6);
    EXPECT_NEAR(GainToDb(Peak(s)), -6, 0.01);
    FadeOut(s, 0.05);
    Samples padded = s;
    padded.resize(s.size() + kRate, 0.0f);
    TrimTail(padded);
    EXPECT_LE(padded.size(), s.size() + Frames(0.011));

    const SoundPtr clip = ToSound("c", Stereo{{0.5f, 2.0f}, {-0.5f}});
    EXPECT_EQ(clip->channels, 2);
    // Left and right alternate: 2.0 is clamped to 32767, and the shorter right channel is filled
    // with 0.
    EXPECT_EQ(clip->pcm, (std::vector<std::int16_t>{16384, -16384, 32767, 0}));
    EXPECT_DOUBLE_EQ(clip->length(), 2.0 / kRate);
}

}  // namespace
