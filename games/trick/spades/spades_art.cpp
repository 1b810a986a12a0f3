/*
 * Paints the table's own sprites from rounded shapes and vertical gradients. SpadesArt::Get builds
 * the set on its first call and returns that same set from then on, while the logo is made apart
 * from it.
 */
#include "games/trick/spades/spades_art.h"

#include <string>

#include "engine/paint.h"
#include "shell/art/art_shapes.h"
#include "shell/art/tile_art.h"

namespace Spades {
namespace {

using engine::Color;
namespace paint = engine::paint;
using paint::Hex;
using paint::Vertical;

engine::SpritePtr Pill(const std::string& name, Color top, Color bottom) {
    return Commons::ArtShapes::Pill(name, Vertical(top, bottom, 2, 62));
}

// A rounded box with a light rim and a soft top shine, nine-sliced.
engine::SpritePtr Box(const std::string& name, Color top, Color bottom) {
    constexpr int S = 96;
    auto t = paint::NewTexture(S, S, name);
    paint::Painter p(*t);
    // Covers x 3 to 93 and y 5 to 92 of the 96 pixel square, which leaves a margin for the shadow.
    // The gradient below uses the same 5 and 92, so it spans the body exactly.
    const paint::Shape body = paint::RoundRect({3, 5, S - 6.0f, S - 9.0f}, 20);
    p.Shadow(body, Color::Black().WithAlpha(0.4f), 3, {0, 3});
    p.Fill(body, Vertical(top, bottom, 5, S - 4.0f));
    // Lies 3 pixels inside the body on every side, with a radius 3 smaller, so the rim runs
    // parallel to the edge round the corners.
    p.Fill(paint::Outline(paint::RoundRect({6, 8, S - 12.0f, S - 15.0f}, 17), 2),
           Color::White().WithAlpha(0.45f));
    p.Fill(paint::RoundRect({10, 10, S - 20.0f, 26}, 12), Color::White().WithAlpha(0.16f));
    // The rounded corners end 23 pixels in from the side and 25 from the top, inside the 30 pixel
    // border, so they keep their shape when the box is stretched.
    return paint::ToSlicedSprite(name, t, 30);
}

SpadesArt Build() {
    SpadesArt a;
    // White, so the colour set on an Image is the colour that shows.
    a.pill = Pill("SpadesPill", Color::White(), Color::White());
    a.redBox = Box("SpadesRedBox", Hex(0xe5533d), Hex(0xa8261a));
    a.greenBox = Box("SpadesGreenBox", Hex(0x5fd36b), Hex(0x23913a));
    a.bigRedBox = Box("SpadesBigRedBox", Hex(0x9b3bd6), Hex(0x5d1c8f));
    a.bigGreenBox = Box("SpadesBigGreenBox", Hex(0x5fd36b), Hex(0x23913a));
    a.switchOnTrack = Pill("SpadesSwitchOn", Hex(0x5fd36b), Hex(0x23913a));
    a.switchOffTrack = Pill("SpadesSwitchOff", Hex(0x8a8f96), Hex(0x5b6066));
    return a;
}

}  // namespace

engine::SpritePtr SpadesLogo() {
    return Commons::MakeGameLogo("Spades", Hex(0x1f2a44), Commons::CardType::Spade);
}

const SpadesArt& SpadesArt::Get() {
    static const SpadesArt art = Build();
    return art;
}

}  // namespace Spades
