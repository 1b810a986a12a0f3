/*
 * Paints the badge and pill and synthesizes the pick-up sound in code. Both sprites are made
 * together on the first call to BhabhiArt::Get and shared from then on, while ThollaSound gives
 * the art cache a name and a maker function. The sound is a slap and a groan mixed onto one silent
 * track.
 */
#include "games/shedding/bhabhi/bhabhi_art.h"

#include <string>

#include "engine/art_cache.h"
#include "engine/paint.h"
#include "engine/synth.h"
#include "shell/art/art_shapes.h"
#include "shell/art/tile_art.h"

namespace Bhabhi {
namespace {

using engine::Color;
namespace paint = engine::paint;
namespace synth = engine::synth;
using paint::Hex;
using paint::Vertical;

engine::SpritePtr Badge() {
    constexpr int W = 160, H = 96;
    auto t = paint::NewTexture(W, H, "BhabhiBadge");
    paint::Painter p(*t);
    const paint::Shape body = paint::RoundRect({6, 8, W - 12.0f, H - 16.0f}, 26);
    p.Shadow(body, Color::Black().WithAlpha(0.45f), 4, {0, 3});
    p.Fill(body, Vertical(Hex(0xf04a32), Hex(0xa3160e), 8, H - 8.0f));
    p.Fill(paint::Outline(paint::RoundRect({12, 14, W - 24.0f, H - 28.0f}, 20), 3), Hex(0xffd75a));
    p.Fill(paint::RoundRect({18, 18, W - 36.0f, 20}, 10), Color::White().WithAlpha(0.18f));
    // The corner arcs of the body and of the gold line both end 32 pixels across and 34 down (6 +
    // 26 and 8 + 26, 12 + 20 and 14 + 20), so the 38-pixel border holds them whole and stretching
    // keeps them round.
    return paint::ToSlicedSprite("BhabhiBadge", t, 38);
}

BhabhiArt Build() {
    BhabhiArt a;
    a.badge = Badge();
    a.pill = Commons::ArtShapes::Pill("BhabhiPill");
    return a;
}

engine::SoundPtr MakeThollaSound() {
    // The slap: a short burst of filtered noise over a low knock.
    synth::Samples slap = synth::WhiteNoise(0.25, 3301);
    synth::Filter(slap, synth::Pass::Band, 1400, 0.9);
    synth::ApplyDecay(slap, 0.035, 0.0005);
    synth::Samples knock = synth::Sweep(synth::Wave::Sine, 180, 60, 0.25);
    synth::ApplyDecay(knock, 0.07, 0.001);
    synth::MixInto(slap, knock, 0, 0.9f);
    // The groan: a falling, slightly buzzing tone.
    synth::Samples groan = synth::Sweep(synth::Wave::Saw, 330, 150, 0.55);
    synth::Filter(groan, synth::Pass::Low, 1300);
    synth::ApplyAdsr(groan, {0.02, 0.1, 0.7, 0.2}, 0.35);
    synth::Samples out = synth::Silence(0.9);
    synth::MixInto(out, slap, 0);
    // The groan starts at 0.08 s, under the slap's tail, and ends at 0.63 s, inside the 0.9 s
    // track. Normalizing comes after the mix because the sum sets the peak.
    synth::MixInto(out, groan, 0.08, 0.45f);
    synth::Normalize(out, -5);
    synth::TrimTail(out);
    return synth::ToSound("bhabhiTholla", out);
}

}  // namespace

engine::SpritePtr BhabhiLogo() {
    return Commons::MakeGameLogo("Bhabhi", Hex(0x7b2d8e), Commons::CardType::Heart);
}

const BhabhiArt& BhabhiArt::Get() {
    static const BhabhiArt art = Build();
    return art;
}

engine::SoundPtr ThollaSound() {
    return engine::ArtCache::Sound("bhabhiTholla", MakeThollaSound);
}

}  // namespace Bhabhi
