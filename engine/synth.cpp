/*
 * Makes sounds by calculation, as buffers of float samples, and turns them into clips. Sources
 * fill a buffer, then envelopes, filters and mixing change it in place, while echo and reverb
 * return a new result. Times are given in seconds and become sample counts through one rounding
 * function. Where a wrap flag is offered, the buffer is treated as a loop: its length stays fixed
 * and whatever rings past the end is carried into the start. Level functions come last, as
 * trimming and normalizing measure the finished peak.
 */
#include "engine/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

namespace engine::synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The step correction that takes the aliasing out of a jump in a wave.
double PolyBlep(double t, double dt) {
    // t is the phase from 0 to 1 and dt the phase step per sample; only the sample on either side
    // of the jump is changed. With dt 0.01, t 0.005 gives -0.25 and t 0.995 gives 0.25. With dt 0
    // neither branch is taken, so nothing is divided by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

double WaveAt(Wave wave, double phase, double dt) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            // Climbs from -1 at phase 0 to 1 at the half and back again. It has corners but no
            // jumps, so it takes no step correction.
            return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
        case Wave::Square: {
            // The wave jumps up at phase 0 and down at the half, so the second correction is read
            // half a turn later with the opposite sign. At phase 0 the sum is 1 - 1 - 0 = 0, the
            // middle of the jump.
            double v = phase < 0.5 ? 1 : -1;
            v += PolyBlep(phase, dt);
            v -= PolyBlep(std::fmod(phase + 0.5, 1.0), dt);
            return v;
        }
        case Wave::Saw:
            // The saw drops by 2 where the phase wraps, hence the correction is subtracted: at
            // phase 0 it gives -1 + 1 = 0.
            return 2 * phase - 1 - PolyBlep(phase, dt);
    }
    return 0;
}

// A second-order filter that keeps its last two inputs (x1, x2) and outputs (y1, y2). Untouched
// coefficients pass the sound through unchanged. Set replaces the coefficients but not this
// history, so a filter can be retuned between blocks while it keeps ringing.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    void Set(Pass pass, double hz, double q) {
        // Staying under half the sample rate keeps sin(w) above zero, and the floor on q keeps the
        // division finite, so alpha is positive and a0 is always above 1.
        hz = std::clamp(hz, 10.0, 0.45 * kRate);
        q = std::max(q, 0.05);
        const double w = kTwoPi * hz / kRate;
        const double cw = std::cos(w);
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        switch (pass) {
            case Pass::Low:
                b0 = (1 - cw) / 2;
                b1 = 1 - cw;
                b2 = (1 - cw) / 2;
                break;
            case Pass::High:
                b0 = (1 + cw) / 2;
                b1 = -(1 + cw);
                b2 = (1 + cw) / 2;
                break;
            case Pass::Band:
                // In this form the band's centre passes at a gain of 1 whatever q is; q sets only
                // the width.
                b0 = alpha;
                b1 = 0;
                b2 = -alpha;
                break;
        }
        // Dividing by a0 once here spares Process a division per sample.
        b0 /= a0;
        b1 /= a0;
        b2 /= a0;
        a1 = -2 * cw / a0;
        a2 = (1 - alpha) / a0;
    }

    // In place over n samples; one loop, as debug builds call nothing per sample.
    void Process(float* s, std::size_t n) {
        double px1 = x1, px2 = x2, py1 = y1, py2 = y2;
        for (std::size_t i = 0; i < n; ++i) {
            const double x = s[i];
            const double y = b0 * x + b1 * px1 + b2 * px2 - a1 * py1 - a2 * py2;
            px2 = px1;
            px1 = x;
            py2 = py1;
            py1 = y;
            s[i] = static_cast<float>(y);
        }
        x1 = px1;
        x2 = px2;
        y1 = py1;
        y2 = py2;
    }
};

// Freeverb's comb: a delay line whose feedback passes a one-pole low-pass. Run block after
// block, it adds its output to out.
class Comb {
public:
    // The line holds at least one sample, so the read position is always valid.
    Comb(std::size_t delay, float feedback, float damp)
        : _line(std::max<std::size_t>(delay, 1), 0.0f), _feedback(feedback), _damp(damp) {}
    void Into(const float* in, float* out, std::size_t n) {
        float* buf = _line.data();
        const std::size_t len = _line.size();
        for (std::size_t i = 0; i < n; ++i) {
            // The oldest sample is read before its place is overwritten, which makes the delay
            // exactly the length of the line. A damp of 0 feeds it back unfiltered; a higher one
            // dulls each trip more. The feedback has to stay below 1 for the ringing to die away.
            const float o = buf[_at];
            _store = o * (1 - _damp) + _store * _damp;
            buf[_at] = in[i] + _store * _feedback;
            if (++_at == len) _at = 0;
            out[i] += o;
        }
    }

private:
    std::vector<float> _line;
    std::size_t _at = 0;
    float _store = 0;
    float _feedback, _damp;
};

// Smears the combs' separate echoes into a denser tail. Unlike a comb it replaces its input, so
// several are run one after another on the same buffer.
class AllPass {
public:
    explicit AllPass(std::size_t delay) : _line(std::max<std::size_t>(delay, 1), 0.0f) {}
    void InPlace(float* s, std::size_t n) {
        float* buf = _line.data();
        const std::size_t len = _line.size();
        for (std::size_t i = 0; i < n; ++i) {
            const float b = buf[_at];
            // The input goes into the line before s[i] is overwritten with the output below.
            buf[_at] = s[i] + b * 0.5f;
            if (++_at == len) _at = 0;
            s[i] = b - s[i];
        }
    }

private:
    std::vector<float> _line;
    std::size_t _at = 0;
};

void Grow(Samples& s, std::size_t n) {
    if (s.size() < n) s.resize(n, 0.0f);
}

}  // namespace

std::size_t Frames(double seconds) {
    // Rounds to the nearest sample. Zero and negative times give 0, so a negative count never
    // reaches the unsigned type.
    return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kRate));
}

Samples Silence(double seconds) {
    return Samples(Frames(seconds), 0.0f);
}

double Midi(double note) {
    // Note 69 is 440 Hz and 12 notes make an octave, so 81 gives 880; fractions of a note work as
    // well.
    return 440.0 * std::pow(2.0, (note - 69) / 12);
}

float DbToGain(float db) {
    return std::pow(10.0f, db / 20.0f);
}

float GainToDb(float gain) {
    // Silence has no finite level in decibels, so a gain of zero or less reads as -200.
    return gain <= 0 ? -200.0f : 20.0f * std::log10(gain);
}

// ---- sources ----

Samples Tone(Wave wave, double hz, double seconds, double phase) {
    Samples out(Frames(seconds));
    const double dt = hz / kRate;
    // Brings any starting phase into 0 to 1, negative ones too: -0.25 becomes 0.75.
    double p = phase - std::floor(phase);
    if (wave == Wave::Sine) {
        // A turning phasor instead of a sine per sample, pulled back onto the unit circle now
        // and then so rounding never makes it grow or shrink.
        const double rc = std::cos(kTwoPi * dt), rs = std::sin(kTwoPi * dt);
        double c = std::cos(kTwoPi * p), sn = std::sin(kTwoPi * p);
        float* v = out.data();
        for (std::size_t i = 0; i < out.size(); ++i) {
            v[i] = static_cast<float>(sn);
            // The new cosine waits in nc because the sine's update on the next line still needs
            // the old one.
            const double nc = c * rc - sn * rs;
            sn = sn * rc + c * rs;
            c = nc;
            if ((i & 1023) == 1023) {
                const double norm = 1 / std::sqrt(c * c + sn * sn);
                c *= norm;
                sn *= norm;
            }
        }
        return out;
    }
    for (float& v : out) {
        v = static_cast<float>(WaveAt(wave, p, dt));
        p += dt;
        p -= std::floor(p);
    }
    return out;
}

Samples Osc(Wave wave, const std::function<double(double)>& hz, double seconds) {
    Samples out(Frames(seconds));
    double p = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The phase is summed step by step rather than worked out from the time, so a changing
        // pitch bends the wave without a jump. A negative frequency counts as 0 and holds the
        // phase still.
        const double dt = std::max(0.0, hz(static_cast<double>(i) / kRate)) / kRate;
        out[i] = static_cast<float>(WaveAt(wave, p, dt));
        p += dt;
        p -= std::floor(p);
    }
    return out;
}

Samples Sweep(Wave wave, double fromHz, double toHz, double seconds) {
    // The pitch moves by equal ratios in equal times: from 100 to 400 Hz over 2 seconds, it is at
    // 200 after 1 second. Both frequencies have to be above zero for this.
    const double ratio = toHz / std::max(fromHz, 1e-3);
    return Osc(
        wave, [=](double t) { return fromHz * std::pow(ratio, t / std::max(seconds, 1e-6)); },
        seconds);
}

Noise::Noise(std::uint64_t seed) : _s(seed * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL) {}

// splitmix64: tiny, and good enough that no pattern can be heard.
float Noise::Next() {
    std::uint64_t z = (_s += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result runs from -1 up to just below 1 and never
    // reaches 1.
    return static_cast<float>(static_cast<double>(z >> 40) / 8388608.0 - 1.0);
}

double Noise::Uniform(double lo, double hi) {
    // Shifts the draw from -1..1 to 0..1, then stretches it over the range.
    return lo + (hi - lo) * (static_cast<double>(Next()) + 1.0) * 0.5;
}

int Noise::Pick(int count) {
    if (count <= 0) return 0;
    // A draw of 0.5 with count 4 gives 0.75 * 4 = 3, the last index. The minimum guards that upper
    // edge, and a count of zero or less returns above without using up a draw.
    return std::min(count - 1, static_cast<int>(Uniform(0, count)));
}

Samples WhiteNoise(double seconds, std::uint64_t seed) {
    Noise n(seed);
    Samples out(Frames(seconds));
    for (float& v : out) v = n.Next();
    return out;
}

// ---- envelopes ----

void ApplyAdsr(Samples& s, const Adsr& e, double hold) {
    // The floor of 0.1 ms on each stage keeps the divisions finite when a stage is given as 0.
    const double attack = std::max(e.attack, 1e-4);
    const double decay = std::max(e.decay, 1e-4);
    const double release = std::max(e.release, 1e-4);
    auto held = [&](double t) {
        if (t < attack) return t / attack;
        if (t < attack + decay) return 1 - (1 - e.sustain) * (t - attack) / decay;
        return e.sustain;
    };
    // The release starts from the level reached at hold, which may still be in the attack or
    // decay: with an attack of 0.1 and a hold of 0.05 it falls from 0.5, without a jump.
    const double atRelease = held(hold);
    // The sound's length becomes hold plus release; a longer one is cut and a shorter one is
    // filled with silence.
    s.resize(Frames(hold + release), 0.0f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double g;
        if (t < hold) {
            g = held(t);
        } else {
            const double x = std::min(1.0, (t - hold) / release);
            // The squared fall is quick at first and gentle at the end: halfway through the
            // release a quarter of the level is left.
            g = atRelease * (1 - x) * (1 - x);
        }
        s[i] *= static_cast<float>(g);
    }
}

void ApplyDecay(Samples& s, double tau, double attack) {
    tau = std::max(tau, 1e-5);
    const std::size_t rise = std::min(s.size(), Frames(attack));
    float* v = s.data();
    for (std::size_t i = 0; i < rise; ++i) v[i] *= static_cast<float>(i) / static_cast<float>(rise);
    // exp(-t / tau), one sample at a time.
    const double step = std::exp(-1.0 / (tau * kRate));
    // The decay counts from the end of the rise, where the gain is 1; tau seconds later it is
    // about 0.37.
    double g = 1;
    for (std::size_t i = rise; i < s.size(); ++i, g *= step) v[i] *= static_cast<float>(g);
}

void FadeIn(Samples& s, double seconds) {
    const std::size_t n = std::min(s.size(), Frames(seconds));
    // The first sample becomes 0 and the one after the fade keeps its full level. With n 0 the
    // loop does not run, so nothing is divided by zero.
    for (std::size_t i = 0; i < n; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void FadeOut(Samples& s, double seconds) {
    const std::size_t n = std::min(s.size(), Frames(seconds));
    for (std::size_t i = 0; i < n; ++i) {
        // Counts back from the end, so the very last sample becomes 0.
        s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
    }
}

void Shape(Samples& s, const std::function<float(double)>& env) {
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= env(static_cast<double>(i) / kRate);
}

// ---- filters ----

void Filter(Samples& s, Pass pass, double hz, double q, bool wrap) {
    // The filter's history starts empty on each call, so a sound has to be passed whole; feeding
    // it in pieces would restart the filter at every seam.
    Biquad f;
    f.Set(pass, hz, q);
    // A loop's last second runs through first, so the filter enters the start already ringing
    // from the end.
    if (wrap) {
        Samples warm(s.end() - static_cast<std::ptrdiff_t>(std::min(s.size(), Frames(1.0))),
                     s.end());
        f.Process(warm.data(), warm.size());
    }
    f.Process(s.data(), s.size());
}

void FilterSweep(Samples& s, Pass pass, double fromHz, double toHz, double q) {
    Biquad f;
    const double ratio = toHz / std::max(fromHz, 1e-3);
    const double n = static_cast<double>(std::max<std::size_t>(s.size(), 1));
    // One filter runs through all the blocks and is retuned every 16 samples, which spares the
    // sine, cosine and power per sample while its history carries on across the seams.
    for (std::size_t i = 0; i < s.size(); i += 16) {
        f.Set(pass, fromHz * std::pow(ratio, static_cast<double>(i) / n), q);
        f.Process(s.data() + i, std::min<std::size_t>(16, s.size() - i));
    }
}

// ---- mixing ----

void Gain(Samples& s, float gain) {
    for (float& v : s) v *= gain;
}

void MixInto(Samples& dst, const Samples& src, double at, float gain, bool wrap) {
    const std::size_t start = Frames(at);
    const float* in = src.data();
    const std::size_t count = src.size();
    if (wrap) {
        const std::size_t n = dst.size();
        if (n == 0) return;
        float* out = dst.data();
        // A sound longer than the loop goes round as often as it needs: 4 samples placed at 8 in a
        // loop of 10 land on 8, 9, 0 and 1.
        for (std::size_t i = 0, at = start % n; i < count; ++i) {
            out[at] += gain * in[i];
            if (++at == n) at = 0;
        }
        return;
    }
    // Growing may move the buffer, so the output pointer is taken only afterwards, and src has to
    // be a different buffer from dst.
    Grow(dst, start + count);
    float* out = dst.data() + start;
    for (std::size_t i = 0; i < count; ++i) out[i] += gain * in[i];
}

void MixInto(Stereo& dst, const Samples& src, double at, float gain, float pan, bool wrap) {
    // Equal-power panning: the squares of the two gains add up to 1, so loudness holds as a sound
    // moves across. Pan -1 gives left 1 and right 0; pan 0 gives both about 0.71.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * std::numbers::pi / 4;
    const std::size_t n = dst.size();
    // Both sides get the same length first, because wrapping goes by the length of the side being
    // written.
    Grow(dst.left, n);
    Grow(dst.right, n);
    MixInto(dst.left, src, at, gain * static_cast<float>(std::cos(angle)), wrap);
    MixInto(dst.right, src, at, gain * static_cast<float>(std::sin(angle)), wrap);
}

Stereo ToStereo(const Samples& s, float pan) {
    Stereo out;
    MixInto(out, s, 0, 1, pan);
    return out;
}

// ---- room ----

Samples Echo(const Samples& s, double delay, float feedback, float mix, double tail, bool wrap) {
    Samples wet = wrap ? Samples(s.size(), 0.0f) : Samples(s.size() + Frames(tail), 0.0f);
    float g = mix;
    // Repeats stop once they fall to about -54 dB: a mix and feedback of 0.5 give 8 of them. The
    // limit on k ends the loop when the feedback is 1 or more.
    for (int k = 1; g > 0.002f && k < 64; ++k, g *= feedback) {
        // Mixing without wrap grows the buffer, so a repeat that would start past the end has to
        // be refused here. One that starts before the end is mixed whole and may lengthen the
        // result beyond the tail.
        if (!wrap && Frames(delay * k) >= wet.size()) break;
        MixInto(wet, s, delay * k, g, wrap);
    }
    // Repeats come back duller, as off a soft wall.
    Filter(wet, Pass::Low, 3200, 0.707, wrap);
    // The repeats become the result, the sound added in, so only two buffers are ever held.
    for (std::size_t i = 0; i < s.size() && i < wet.size(); ++i) wet[i] += s[i];
    if (s.size() > wet.size()) wet.insert(wet.end(), s.begin() + wet.size(), s.end());
    return wet;
}

Stereo Reverb(Stereo in, const Room& room, bool wrap) {
    static constexpr std::array<std::size_t, 6> kCombs = {1116, 1188, 1277, 1356, 1422, 1557};
    static constexpr std::array<std::size_t, 3> kAllPasses = {556, 441, 341};
    constexpr std::size_t kSpread = 23;
    // Feedback runs from 0.70 to 0.97 with the room's size and so stays below 1; at 1 the combs
    // would never fall silent.
    const float feedback = 0.70f + 0.27f * std::clamp(room.size, 0.0f, 1.0f);
    const float damp = 0.4f * std::clamp(room.damping, 0.0f, 1.0f);

    const std::size_t n = in.size();
    const std::size_t total = wrap ? n : n + Frames(room.tail);
    // An empty input returns early, as the wrapped index further down takes a remainder by n.
    if (n == 0) {
        Stereo out;
        out.left.assign(total, 0.0f);
        out.right.assign(total, 0.0f);
        return out;
    }

    // The room hears both sides as one. A loop's end is played into it first, for as long as
    // the room takes to die away by 90 dB, so it enters the start ringing as when repeating.
    const double perTripDb = -20 * std::log10(feedback);
    // The longest comb takes the longest per trip and so dies away last. At feedback 0.70 each
    // trip loses about 3.1 dB, so 90 dB takes some 29 trips of 1557 samples. The lead is then held
    // to one pass of the loop.
    const double ringSeconds = 90 / perTripDb * (static_cast<double>(kCombs.back()) / kRate);
    const std::size_t lead = wrap ? std::min(n, Frames(ringSeconds)) : 0;
    // The dry sound becomes the result, the room added to it block by block as it is made, so
    // a long loop is held once with no buffers of its length beside it. A block's dry samples
    // are read before any of them is written, and a loop's end, which the start reads, is
    // written last.
    Stereo out = std::move(in);
    const std::size_t dryLeft = out.left.size(), dryRight = out.right.size();
    out.left.resize(total, 0.0f);
    out.right.resize(total, 0.0f);
    const float wet = room.wet * 3.0f;
    struct Side {
        std::vector<Comb> combs;
        std::vector<AllPass> passes;
        Samples* to;
    };
    auto side = [&](std::size_t spread, Samples& to) {
        Side s{{}, {}, &to};
        // The right side's delays are all 23 samples longer, so the same mono input rings
        // differently on each side and the room sounds wide.
        for (std::size_t d : kCombs) s.combs.emplace_back(d + spread, feedback, damp);
        for (std::size_t d : kAllPasses) s.passes.emplace_back(d + spread);
        return s;
    };
    std::array<Side, 2> sides = {side(0, out.left), side(kSpread, out.right)};
    constexpr std::size_t kBlock = 4096;
    std::vector<float> mono(kBlock), wetSide(kBlock);
    for (std::size_t start = 0; start < lead + total; start += kBlock) {
        const std::size_t m = std::min(kBlock, lead + total - start);
        for (std::size_t j = 0; j < m; ++j) {
            const std::size_t i = start + j;
            // With n 1000 and a lead of 300, i from 0 to 299 reads samples 700 to 999, and i 300
            // then starts the loop at 0.
            const std::size_t k = wrap ? (i + n - lead) % n : i;
            const float l = k < dryLeft ? out.left[k] : 0.0f;
            const float r = k < dryRight ? out.right[k] : 0.0f;
            mono[j] = (l + r) * 0.5f * 0.03f;
        }
        for (Side& s : sides) {
            // The combs add to this buffer side by side, so it has to be cleared for each block;
            // the all-passes then work on their sum in turn. Their delay lines carry over from
            // block to block.
            std::fill_n(wetSide.begin(), m, 0.0f);
            for (Comb& c : s.combs) c.Into(mono.data(), wetSide.data(), m);
            for (AllPass& a : s.passes) a.InPlace(wetSide.data(), m);
            Samples& to = *s.to;
            // The lead only sets the room ringing and is not written out. With a lead of 5000 the
            // first block of 4096 writes nothing, and the second begins at j 904, which is sample
            // 0.
            for (std::size_t j = start < lead ? lead - start : 0; j < m; ++j) {
                to[start + j - lead] += wetSide[j] * wet;
            }
        }
    }
    return out;
}

// ---- levels ----

float Peak(const Samples& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

float Peak(const Stereo& s) {
    return std::max(Peak(s.left), Peak(s.right));
}

float Rms(const Samples& s) {
    if (s.empty()) return 0;
    double sum = 0;
    // Summed as doubles, so small samples still count once the total of a long sound has grown
    // large.
    for (float v : s) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

void Normalize(Samples& s, float peakDb) {
    const float p = Peak(s);
    // A silent sound is left as it is, since no gain could bring it to the peak.
    if (p > 0) Gain(s, DbToGain(peakDb) / p);
}

void Normalize(Stereo& s, float peakDb) {
    // One peak is taken over both sides and one gain applied to both, which keeps the balance
    // between left and right.
    const float p = Peak(s);
    if (p <= 0) return;
    Gain(s.left, DbToGain(peakDb) / p);
    Gain(s.right, DbToGain(peakDb) / p);
}

namespace {
// Gives the position just past the last sample that reaches the threshold, or 0 when none does.
std::size_t AudibleEnd(const Samples& s, float threshold) {
    std::size_t end = s.size();
    while (end > 0 && std::fabs(s[end - 1]) < threshold) --end;
    return end;
}

std::size_t TrimLength(std::size_t audible, std::size_t size) {
    // Leaves 10 ms after the last audible sample, the same length the callers then fade out, so
    // the cut ends at zero without a click.
    return std::min(size, audible + Frames(0.01));
}
}  // namespace

void TrimTail(Samples& s, float thresholdDb) {
    // The threshold is relative to the sound's own peak: -60 dB means a thousandth of it. The
    // floor keeps it above zero for a silent sound, whose samples would otherwise not count as
    // below it and would all be kept.
    const float t = DbToGain(thresholdDb) * std::max(Peak(s), 1e-9f);
    s.resize(TrimLength(AudibleEnd(s, t), s.size()));
    FadeOut(s, 0.01);
}

void TrimTail(Stereo& s, float thresholdDb) {
    const float t = DbToGain(thresholdDb) * std::max(Peak(s), 1e-9f);
    Grow(s.left, s.size());
    Grow(s.right, s.size());
    // Both sides are cut where the later of the two falls quiet, so they stay equally long.
    const std::size_t n =
        TrimLength(std::max(AudibleEnd(s.left, t), AudibleEnd(s.right, t)), s.size());
    s.left.resize(n);
    s.right.resize(n);
    FadeOut(s.left, 0.01);
    FadeOut(s.right, 0.01);
}

// ---- to a clip ----

SoundPtr ToSound(std::string name, const Samples& s) {
    return Sound::FromFloat(std::move(name), 1, s);
}

SoundPtr ToSound(std::string name, const Stereo& s) {
    // Interleaved a block at a time: a long loop is never held twice over as floats.
    constexpr std::size_t kBlock = 4096;
    const std::size_t n = s.size();
    auto out = std::make_shared<Sound>();
    out->name = std::move(name);
    out->channels = 2;
    // Two values per frame are reserved at once, so appending the blocks does not keep moving the
    // clip's data.
    out->pcm.reserve(2 * n);
    std::vector<float> inter;
    for (std::size_t from = 0; from < n; from += kBlock) {
        const std::size_t count = std::min(kBlock, n - from);
        inter.assign(2 * count, 0.0f);
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t i = from + k;
            // If one side is shorter, its missing samples become silence, which keeps left and
            // right in step.
            inter[2 * k] = i < s.left.size() ? s.left[i] : 0.0f;
            inter[2 * k + 1] = i < s.right.size() ? s.right[i] : 0.0f;
        }
        const SoundPtr part = Sound::FromFloat({}, 2, inter);
        out->pcm.insert(out->pcm.end(), part->pcm.begin(), part->pcm.end());
    }
    return out;
}

}  // namespace engine::synth
