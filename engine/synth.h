// Sounds made by code: oscillators, noise, envelopes, filters, mixing and a small room, ending in
// a clip. Everything is deterministic; noise takes its own seed rather than the run's random root,
// so a sound is the same sample for sample in every run.
//
// Buffers are float samples at 44.1 kHz in [-1, 1]. Functions that take `wrap` treat the buffer
// as a loop: what would ring past the end comes back in at the start, so it repeats seamlessly.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace engine::synth {

inline constexpr int kRate = Sound::kSampleRate;

using Samples = std::vector<float>;

struct Stereo {
    Samples left, right;
    std::size_t size() const { return std::max(left.size(), right.size()); }
};

std::size_t Frames(double seconds);
Samples Silence(double seconds);
// Equal temperament, A4 = 440 Hz; midi 60 is middle C.
double Midi(double note);
float DbToGain(float db);
float GainToDb(float gain);

// ---- sources ----

enum class Wave { Sine, Triangle, Square, Saw };

// Square and saw are band-limited, so high notes stay smooth instead of buzzing.
Samples Tone(Wave wave, double hz, double seconds, double phase = 0);
// An exponential pitch sweep, as a falling drop or a rising pop.
Samples Sweep(Wave wave, double fromHz, double toHz, double seconds);
// Any pitch curve: hz(t) for t in seconds.
Samples Osc(Wave wave, const std::function<double(double)>& hz, double seconds);

// A small seeded generator of its own.
class Noise {
public:
    explicit Noise(std::uint64_t seed);
    float Next();  // white, [-1, 1)
    double Uniform(double lo, double hi);
    int Pick(int count);  // [0, count)

private:
    std::uint64_t _s;
};

Samples WhiteNoise(double seconds, std::uint64_t seed);

// ---- envelopes ----

struct Adsr {
    double attack = 0.01;
    double decay = 0.1;
    double sustain = 0.7;  // level while held
    double release = 0.2;
};
// Held for `hold` seconds from the start, then released; the buffer is cut or grown to fit.
void ApplyAdsr(Samples& s, const Adsr& env, double hold);
// A linear rise over `attack`, then exp(-t / tau): plucks, knocks and bells.
void ApplyDecay(Samples& s, double tau, double attack = 0.001);
void FadeIn(Samples& s, double seconds);
void FadeOut(Samples& s, double seconds);
// Multiplies by env(t).
void Shape(Samples& s, const std::function<float(double)>& env);

// ---- filters (two-pole, 12 dB per octave) ----

enum class Pass { Low, High, Band };
void Filter(Samples& s, Pass pass, double hz, double q = 0.707, bool wrap = false);
// The cutoff moves exponentially from fromHz to toHz over the buffer.
void FilterSweep(Samples& s, Pass pass, double fromHz, double toHz, double q = 0.707);

// ---- mixing ----

void Gain(Samples& s, float gain);
// Adds src into dst from `at` seconds, growing dst, or wrapping around it when wrap.
void MixInto(Samples& dst, const Samples& src, double at, float gain = 1, bool wrap = false);
// Equal-power pan: -1 left, 0 centre, 1 right.
void MixInto(Stereo& dst, const Samples& src, double at, float gain = 1, float pan = 0,
             bool wrap = false);
Stereo ToStereo(const Samples& s, float pan = 0);

// ---- room ----

// Repeats fading by `feedback` each `delay`; `tail` seconds are added for the last repeats.
Samples Echo(const Samples& s, double delay, float feedback, float mix, double tail,
             bool wrap = false);

struct Room {
    float size = 0.5f;     // 0-1: how long it rings
    float damping = 0.5f;  // 0-1: how soon the highs die
    float wet = 0.2f;
    double tail = 1.0;  // seconds added to the end (none when wrapping)
};
// A small stereo room: parallel combs into all-passes, spread between the sides.
Stereo Reverb(Stereo in, const Room& room, bool wrap = false);

// ---- levels ----

float Peak(const Samples& s);
float Peak(const Stereo& s);
float Rms(const Samples& s);
// Scales so the loudest sample sits at peakDb (dBFS, e.g. -4).
void Normalize(Samples& s, float peakDb);
void Normalize(Stereo& s, float peakDb);
// Cuts the end once it stays below thresholdDb, with a short fade so it ends at zero.
void TrimTail(Samples& s, float thresholdDb = -66);
void TrimTail(Stereo& s, float thresholdDb = -66);

// ---- to a clip ----

SoundPtr ToSound(std::string name, const Samples& s);
SoundPtr ToSound(std::string name, const Stereo& s);

}  // namespace engine::synth
