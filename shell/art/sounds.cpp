#include "shell/art/sounds.h"

#include <functional>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "engine/synth.h"

namespace Commons {
namespace {

using namespace engine::synth;
using engine::SoundPtr;

// Effects peak here; the music well under them.
constexpr float kEffectPeakDb = -5;
constexpr float kMusicPeakDb = -12;

SoundPtr Finish(std::string name, Samples s, float peakDb = kEffectPeakDb) {
    FadeIn(s, 0.0005);
    Normalize(s, peakDb);
    TrimTail(s);
    return ToSound(std::move(name), s);
}

SoundPtr Finish(std::string name, Stereo s, float peakDb = kEffectPeakDb) {
    FadeIn(s.left, 0.0005);
    FadeIn(s.right, 0.0005);
    Normalize(s, peakDb);
    TrimTail(s);
    return ToSound(std::move(name), s);
}

// ---- card handling ----

// A card's edge meeting the felt: a short paper crack over a soft thump. Brightness moves the
// crack's pitch, weight the thump under it.
Samples Snap(std::uint64_t seed, double brightness, double weight) {
    Samples crack = WhiteNoise(0.05, seed);
    Filter(crack, Pass::Band, 2400 * brightness, 0.8);
    Filter(crack, Pass::High, 500);
    ApplyDecay(crack, 0.0045, 0.0004);
    Samples thump = WhiteNoise(0.08, seed + 7);
    Filter(thump, Pass::Low, 360, 0.8);
    Filter(thump, Pass::Low, 360, 0.7);
    ApplyDecay(thump, 0.013, 0.0008);
    MixInto(crack, thump, 0, static_cast<float>(7 * weight));
    return crack;
}

// A card sliding: noise through a moving band, swelling quickly and trailing off.
Samples Slide(std::uint64_t seed, double seconds, double fromHz, double toHz) {
    Samples s = WhiteNoise(seconds, seed);
    FilterSweep(s, Pass::Band, fromHz, toHz, 1.1);
    Filter(s, Pass::Low, 6000);
    Shape(s, [seconds](double t) {
        const double x = t / seconds;
        const double skew = x < 0.3 ? x / 0.3 * 0.5 : 0.5 + (x - 0.3) / 0.7 * 0.5;
        const double w = std::sin(std::numbers::pi * skew);
        return static_cast<float>(w * w);
    });
    return s;
}

SoundPtr CardDealt() {
    Samples s = Slide(101, 0.10, 1800, 3400);
    Gain(s, 0.5f);
    MixInto(s, Snap(102, 1.0, 0.6), 0.085);
    return Finish("cardDealt", s);
}

SoundPtr CardPlayed() {
    Samples s = Slide(111, 0.05, 2200, 3000);
    Gain(s, 0.35f);
    MixInto(s, Snap(112, 0.85, 1.0), 0.04);
    return Finish("cardPlayed", s, -4.5f);
}

SoundPtr CardPick() {
    Samples s = Snap(121, 1.3, 0.25);
    Gain(s, 0.6f);
    Samples lift = Slide(122, 0.11, 1400, 4000);
    MixInto(s, lift, 0.01, 0.8f);
    return Finish("cardPick", s, -6);
}

SoundPtr CardDiscard() {
    Samples s = Slide(131, 0.13, 3200, 1600);
    Gain(s, 0.55f);
    MixInto(s, Snap(132, 0.7, 0.9), 0.11, 0.9f);
    return Finish("cardDiscard", s);
}

// A riffle: the two halves' corners fall in turn, left and right, fast in the middle and slower
// at the ends, over a soft flutter; then the bridge cascades and two taps square the deck.
SoundPtr Shuffle() {
    Noise rnd(141);
    Stereo s;
    s.left.assign(Frames(1.6), 0.0f);
    s.right.assign(Frames(1.6), 0.0f);

    Samples bend = Slide(142, 0.12, 900, 1500);
    MixInto(s, bend, 0, 0.25f);

    constexpr int kCards = 52;
    constexpr double kStart = 0.12, kLength = 1.0;
    for (int k = 0; k < kCards; ++k) {
        const double x = static_cast<double>(k) / kCards;
        const double t = kStart + kLength * (x - 0.1 * std::sin(2 * std::numbers::pi * x)) +
                         rnd.Uniform(-0.004, 0.004);
        const float side =
            (k % 2 == 0 ? -0.45f : 0.45f) + static_cast<float>(rnd.Uniform(-0.1, 0.1));
        Samples snap = Snap(1000 + static_cast<std::uint64_t>(k), rnd.Uniform(0.9, 1.25), 0.1);
        MixInto(s, snap, t, static_cast<float>(rnd.Uniform(0.35, 0.7)), side);
    }
    Samples flutter = WhiteNoise(kLength, 143);
    Filter(flutter, Pass::Band, 2000, 0.7);
    Shape(flutter, [](double t) {
        const double x = t / kLength;
        return static_cast<float>(std::sin(std::numbers::pi * x) * 0.8 + 0.2 * (x < 0.9));
    });
    FadeOut(flutter, 0.05);
    MixInto(s, flutter, kStart, 0.06f);

    Samples cascade = Slide(144, 0.16, 4000, 1500);
    MixInto(s, cascade, 1.16, 0.5f);
    MixInto(s, Snap(145, 0.6, 1.0), 1.38, 0.6f, -0.05f);
    MixInto(s, Snap(146, 0.6, 1.0), 1.46, 0.45f, 0.05f);
    Filter(s.left, Pass::Low, 7500);
    Filter(s.right, Pass::Low, 7500);
    return Finish("shuffle", s);
}

// ---- tuned voices ----

struct Partial {
    double ratio, gain, decay;  // decay as a share of the note's
};

// A struck note: a few sine partials, the upper ones dying sooner, as a soft mallet.
Samples Struck(double hz, double tau, double seconds, std::initializer_list<Partial> partials,
               double attack = 0.003) {
    Samples out(Frames(seconds), 0.0f);
    for (const Partial& p : partials) {
        if (hz * p.ratio > 0.45 * kRate) continue;
        Samples part = Tone(Wave::Sine, hz * p.ratio, seconds);
        ApplyDecay(part, tau * p.decay, attack);
        MixInto(out, part, 0, static_cast<float>(p.gain));
    }
    // Whatever still rings at the end dies away rather than stopping with a click.
    FadeOut(out, std::min(0.25, seconds * 0.3));
    return out;
}

Samples Mallet(double note, double tau, double seconds) {
    return Struck(Midi(note), tau, seconds, {{1, 1, 1}, {3.99, 0.14, 0.18}, {2, 0.12, 0.45}});
}

Samples Chime(double note, double tau, double seconds) {
    return Struck(Midi(note), tau, seconds, {{1, 1, 1}, {2.76, 0.16, 0.4}, {5.4, 0.05, 0.2}},
                  0.002);
}

// A round, breathy tone for the slower phrases: sine and a little triangle with a slight vibrato.
Samples Flute(double note, double hold, double release) {
    const double hz = Midi(note);
    auto pitch = [hz](double t) {
        const double depth = std::min(1.0, t / 0.25) * 0.003;
        return hz * (1 + depth * std::sin(2 * std::numbers::pi * 5 * t));
    };
    Samples s = Osc(Wave::Sine, pitch, hold + release);
    Samples body = Osc(Wave::Triangle, pitch, hold + release);
    MixInto(s, body, 0, 0.25f);
    Filter(s, Pass::Low, 2200);
    ApplyAdsr(s, {0.04, 0.15, 0.8, release}, hold);
    return s;
}

SoundPtr TrickWon() {
    Stereo s;
    Samples gather = Slide(151, 0.22, 1200, 2800);
    MixInto(s, gather, 0, 0.5f, -0.15f);
    MixInto(s, Snap(152, 0.7, 0.8), 0.2, 0.6f);
    MixInto(s, Chime(84, 0.22, 0.8), 0.16, 0.2f, 0.2f);
    MixInto(s, Chime(88, 0.25, 0.8), 0.24, 0.16f, 0.25f);
    return Finish("trickWon", Reverb(s, {0.3f, 0.5f, 0.12f, 0.4}));
}

// Clay chips: each clack a bright knock with two short ringing tones, a little apart in pitch.
SoundPtr Coin() {
    Noise rnd(161);
    Stereo s;
    const double times[] = {0, 0.06, 0.105, 0.165};
    const float gains[] = {1, 0.75f, 0.6f, 0.4f};
    for (int k = 0; k < 4; ++k) {
        const double var = rnd.Uniform(0.92, 1.08);
        Samples clack = WhiteNoise(0.03, 162 + static_cast<std::uint64_t>(k));
        Filter(clack, Pass::Band, 4200 * var, 2.2);
        ApplyDecay(clack, 0.0035, 0.0003);
        Samples ring = Struck(2900 * var, 0.022, 0.12, {{1, 0.3, 1}, {1.62, 0.18, 0.65}}, 0.0005);
        MixInto(clack, ring, 0);
        Samples knock = Snap(170 + static_cast<std::uint64_t>(k), 0.9, 0.3);
        MixInto(clack, knock, 0, 0.3f);
        MixInto(s, clack, times[k], gains[k], k % 2 == 0 ? -0.2f : 0.2f);
    }
    Filter(s.left, Pass::Low, 9000);
    Filter(s.right, Pass::Low, 9000);
    return Finish("coin", Reverb(s, {0.25f, 0.5f, 0.08f, 0.3}));
}

// A rising arpeggio on soft mallets into a held major chord.
SoundPtr Win() {
    Stereo s;
    const double run[] = {67, 72, 76, 79};
    for (int k = 0; k < 4; ++k) {
        MixInto(s, Mallet(run[k], 0.35, 1.0), 0.09 * k, 0.7f, -0.3f + 0.2f * static_cast<float>(k));
    }
    const double chord[] = {72, 76, 79};
    for (int k = 0; k < 3; ++k) {
        MixInto(s, Mallet(chord[k], 0.8, 2.0), 0.40, 0.35f, -0.2f + 0.2f * static_cast<float>(k));
    }
    MixInto(s, Mallet(84, 0.9, 2.0), 0.40, 0.75f, 0.1f);
    MixInto(s, Struck(Midi(48), 0.8, 2.0, {{1, 1, 1}, {2, 0.3, 0.5}}, 0.006), 0.40, 0.45f);
    MixInto(s, Chime(91, 0.3, 1.0), 0.52, 0.1f, 0.4f);
    return Finish("win", Reverb(s, {0.55f, 0.5f, 0.22f, 1.2}), -4);
}

// Three notes falling onto a soft low one, over a quiet dyad: sorry, not sad.
SoundPtr Lose() {
    Stereo s;
    const double notes[] = {76, 74, 72};
    for (int k = 0; k < 3; ++k) {
        MixInto(s, Flute(notes[k], 0.22, 0.2), 0.3 * k, 0.8f, 0.1f);
    }
    MixInto(s, Flute(69, 0.55, 0.6), 0.9, 0.85f, 0.1f);
    MixInto(s, Flute(62, 0.5, 0.7), 0.9, 0.3f, -0.3f);
    MixInto(s, Flute(65, 0.5, 0.7), 0.9, 0.25f, -0.2f);
    return Finish("lose", Reverb(s, {0.55f, 0.6f, 0.25f, 1.0}), -6);
}

SoundPtr Turn() {
    Stereo s;
    MixInto(s, Chime(76, 0.32, 1.0), 0, 0.8f, -0.1f);
    MixInto(s, Chime(81, 0.38, 1.0), 0.13, 0.8f, 0.1f);
    return Finish("turn", Reverb(s, {0.4f, 0.5f, 0.18f, 0.6}));
}

SoundPtr Click() {
    Samples s = Sweep(Wave::Sine, 1500, 900, 0.05);
    ApplyDecay(s, 0.007, 0.0008);
    Samples body = Tone(Wave::Sine, 320, 0.05);
    ApplyDecay(body, 0.012, 0.001);
    MixInto(s, body, 0, 0.35f);
    Samples air = WhiteNoise(0.02, 181);
    Filter(air, Pass::Band, 3500, 1.0);
    ApplyDecay(air, 0.002, 0.0003);
    MixInto(s, air, 0, 0.5f);
    Filter(s, Pass::Low, 7000);
    return Finish("click", s, -7);
}

SoundPtr Emoji() {
    Samples s = Sweep(Wave::Sine, 280, 1000, 0.09);
    ApplyDecay(s, 0.022, 0.002);
    Samples tick = WhiteNoise(0.01, 191);
    Filter(tick, Pass::Band, 2000, 1.0);
    ApplyDecay(tick, 0.0015, 0.0002);
    MixInto(s, tick, 0, 0.2f);
    return Finish("emoji", s, -6);
}

// ---- music ----

// Four bars at 80 beats a minute, I-vi-IV-V in C with added notes, under a quiet pentatonic
// tune. Everything that rings past the end is wrapped to the start, the room included, so the
// loop has no seam.
constexpr double kBeat = 0.75;
constexpr double kBar = 4 * kBeat;
constexpr double kLoop = 4 * kBar;

Samples PadNote(double note) {
    const double hz = Midi(note);
    const double seconds = kBar + 1.6;
    Noise rnd(static_cast<std::uint64_t>(note));
    Samples s = Tone(Wave::Saw, hz * std::pow(2.0, 7.0 / 1200), seconds, rnd.Uniform(0, 1));
    MixInto(s, Tone(Wave::Saw, hz * std::pow(2.0, -7.0 / 1200), seconds, rnd.Uniform(0, 1)), 0);
    MixInto(s, Tone(Wave::Sine, hz, seconds), 0, 1.2f);
    Filter(s, Pass::Low, 1000, 0.6);
    Filter(s, Pass::Low, 1400, 0.5);
    ApplyAdsr(s, {0.8, 0.6, 0.75, 1.5}, kBar);
    return s;
}

Samples Bass(double note) {
    Samples s = Struck(Midi(note), 0.9, 2.4, {{1, 1, 1}, {2, 0.6, 0.6}, {3, 0.12, 0.3}}, 0.012);
    Filter(s, Pass::Low, 600);
    return s;
}

Samples Keys(double note) {
    Samples s = Struck(Midi(note), 0.55, 2.2, {{1, 1, 1}, {2, 0.22, 0.45}, {3, 0.06, 0.25}}, 0.006);
    Filter(s, Pass::Low, 2600);
    return s;
}

SoundPtr Music() {
    struct Chord {
        double bass;
        double pad[4];
    };
    const Chord chords[4] = {
        {36, {52, 55, 59, 62}},  // Cmaj9
        {33, {52, 55, 59, 60}},  // Am9
        {41, {52, 55, 57, 60}},  // Fmaj9
        {43, {50, 55, 59, 64}},  // G6
    };
    struct Note {
        double beat, note, velocity;
    };
    const Note tune[] = {
        {0, 76, 0.9},    {1, 79, 0.8},   {2, 81, 1.0},  {4, 79, 0.9},  {5.5, 76, 0.75},
        {6, 72, 0.8},    {7, 74, 0.75},  {8, 72, 0.9},  {9, 69, 0.8},  {10, 72, 0.8},
        {10.5, 74, 0.7}, {11, 76, 0.85}, {12, 74, 1.0}, {14, 71, 0.8}, {15, 74, 0.75},
    };

    // Each pitch is rendered once and mixed in wherever it sounds, then let go before the next
    // is rendered: the loop holds one note at a time.
    auto eachPitch = [](auto pitches, auto render, auto mix) {
        std::set<double> done;
        for (double note : pitches) {
            if (!done.insert(note).second) continue;
            mix(note, render(note));
        }
    };
    // The melody and its echo first, while nothing else is held: the echo takes a second loop's
    // length beside it.
    Samples melody(Frames(kLoop), 0.0f);
    std::vector<double> keyPitches;
    for (const Note& n : tune) keyPitches.push_back(n.note);
    eachPitch(keyPitches, Keys, [&](double note, const Samples& s) {
        for (const Note& n : tune) {
            if (n.note == note) {
                MixInto(melody, s, n.beat * kBeat, 0.45f * static_cast<float>(n.velocity), true);
            }
        }
    });
    melody = Echo(melody, 0.75 * kBeat, 0.35f, 0.25f, 0, true);

    Stereo pads;
    pads.left.assign(Frames(kLoop), 0.0f);
    pads.right.assign(Frames(kLoop), 0.0f);
    std::vector<double> padPitches, bassPitches;
    for (const Chord& c : chords) {
        padPitches.insert(padPitches.end(), std::begin(c.pad), std::end(c.pad));
        bassPitches.push_back(c.bass);
    }
    eachPitch(padPitches, PadNote, [&](double note, const Samples& s) {
        for (int bar = 0; bar < 4; ++bar) {
            for (int k = 0; k < 4; ++k) {
                if (chords[bar].pad[k] != note) continue;
                const float pan = -0.35f + 0.23f * static_cast<float>(k);
                MixInto(pads, s, bar * kBar, 0.16f, pan, true);
            }
        }
    });
    eachPitch(bassPitches, Bass, [&](double note, const Samples& s) {
        for (int bar = 0; bar < 4; ++bar) {
            if (chords[bar].bass != note) continue;
            MixInto(pads, s, bar * kBar, 0.3f, 0, true);
            MixInto(pads, s, bar * kBar + 2 * kBeat, 0.18f, 0, true);
        }
    });
    // A slow swell, three times round the loop so it meets itself at the seam.
    auto swell = [](double t) {
        return static_cast<float>(0.9 + 0.1 * std::sin(2 * std::numbers::pi * 3 * t / kLoop));
    };
    Shape(pads.left, swell);
    Shape(pads.right, swell);

    Stereo mix = std::move(pads);
    MixInto(mix, melody, 0, 1, 0.15f, true);
    melody = Samples();
    Stereo room = Reverb(std::move(mix), {0.75f, 0.6f, 0.3f, 0}, true);
    Normalize(room, kMusicPeakDb);
    return ToSound("music", room);
}

}  // namespace

Sounds::Sounds()
    : click("Sounds.click", Click),
      cardDealt("Sounds.cardDealt", CardDealt),
      cardPlayed("Sounds.cardPlayed", CardPlayed),
      cardPick("Sounds.cardPick", CardPick),
      cardDiscard("Sounds.cardDiscard", CardDiscard),
      shuffle("Sounds.shuffle", Shuffle),
      trickWon("Sounds.trickWon", TrickWon),
      coin("Sounds.coin", Coin),
      win("Sounds.win", Win),
      lose("Sounds.lose", Lose),
      turn("Sounds.turn", Turn),
      emoji("Sounds.emoji", Emoji),
      music("Sounds.music", Music) {}

const Sounds& Sounds::Get() {
    static const Sounds sounds;
    return sounds;
}

void Sounds::Prepare() {
    // One after another on one worker: making a clip takes buffers many times its size, and
    // several at once would add up to the start's peak memory.
    auto all = [] {
        const Sounds& s = Get();
        for (const LazySound* clip : {&s.music, &s.click}) clip->get();
        for (const LazySound* clip :
             {&s.cardDealt, &s.cardPlayed, &s.cardPick, &s.cardDiscard, &s.shuffle, &s.trickWon,
              &s.coin, &s.win, &s.lose, &s.turn, &s.emoji}) {
            clip->StoreInCache();
        }
    };
    const engine::ArtCache::Post post = engine::ArtCache::Workers();
    if (!post || !post(all)) all();
}

}  // namespace Commons
