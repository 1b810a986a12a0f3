/*
 * Makes the table's outlines, logo and refusal sound in code. The two outlines are built together
 * on the first SolitaireArt::Get and kept from then on, while the sound goes through the shared
 * art cache under its own name. MakeErrorSound mixes its notes and a knock into one buffer before
 * finishing it.
 */
#include "games/patience/solitaire/solitaire_art.h"

#include "engine/art_cache.h"
#include "engine/paint.h"
#include "engine/synth.h"
#include "shell/art/art_shapes.h"
#include "shell/art/tile_art.h"

namespace Solitaire {
namespace {

namespace paint = engine::paint;
namespace synth = engine::synth;
using engine::Color;

SolitaireArt Build() {
    SolitaireArt a;
    a.place = Commons::ArtShapes::CardSlot("SolitairePlace", 150, 210, 4, Color{0, 0, 0, 0.18f},
                                           Color{1, 1, 1, 0.35f});
    a.border = Commons::ArtShapes::CardSlot("SolitaireBorder", 150, 210, 4,
                                            Color{1, 0.85f, 0.3f, 0.12f}, paint::Hex(0xffd24a), 8);
    return a;
}

engine::SoundPtr MakeErrorSound() {
    synth::Samples out = synth::Silence(0.45);
    const double notes[] = {52, 51};  // E3, then E flat 3
    for (int k = 0; k < 2; ++k) {
        synth::Samples note = synth::Tone(synth::Wave::Triangle, synth::Midi(notes[k]), 0.2);
        synth::MixInto(note, synth::Tone(synth::Wave::Sine, synth::Midi(notes[k] - 12), 0.2), 0,
                       0.6f);
        synth::Filter(note, synth::Pass::Low, 800);
        synth::ApplyAdsr(note, {0.006, 0.06, 0.55, 0.07}, 0.09);
        // The second note starts at 0.12 s, while the first still has 0.08 s to run, and ends at
        // 0.32 s, inside the 0.45 s buffer.
        synth::MixInto(out, note, 0.12 * k, k == 0 ? 0.9f : 0.75f);
    }
    synth::Samples knock = synth::WhiteNoise(0.06, 3501);
    synth::Filter(knock, synth::Pass::Low, 420, 0.9);
    synth::ApplyDecay(knock, 0.012, 0.0008);
    synth::MixInto(out, knock, 0, 1.2f);
    synth::FadeIn(out, 0.0005);
    // Levelling comes after the mixing, so the gains 0.9, 0.75 and 1.2 set the balance of the
    // parts rather than the final loudness.
    synth::Normalize(out, -7);
    synth::TrimTail(out);
    return synth::ToSound("solitaireError", out);
}

}  // namespace

const SolitaireArt& SolitaireArt::Get() {
    static const SolitaireArt art = Build();
    return art;
}

engine::SpritePtr SolitaireLogo() {
    return Commons::MakeGameLogo("Solitaire", paint::Hex(0x2e7d4f), Commons::CardType::Heart);
}

engine::SoundPtr ErrorSound() {
    return engine::ArtCache::Sound("solitaireError", MakeErrorSound);
}

}  // namespace Solitaire
