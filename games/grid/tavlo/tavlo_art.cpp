/*
 * Draws the table's pictures in code and keeps them while the program runs. Logo, Slot and Pointer
 * each paint on a sheet of their own and turn it into a sprite. Build gathers these with a
 * ready-made pill, and Get runs Build on the first call and hands out the same set afterwards.
 */
#include "games/grid/tavlo/tavlo_art.h"

#include "shell/art/art_kit.h"

namespace Tavlo {
namespace {

using namespace Commons::ArtKit;
using Tex = Commons::ArtSheet;

engine::SpritePtr Logo() {
    Tex x(logo::kLogoSize, logo::kLogoSize, "TavloLogo");
    logo::DrawBadge(x.p, Hex(0x2b6fb0), Hex(0x0f2c4d));
    // A three by three board with a row of three aces lit across its middle.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const Vec2 at{84.0f + 44.0f * static_cast<float>(c),
                          68.0f + 46.0f * static_cast<float>(r)};
            if (r == 1) {
                // Columns 0, 1 and 2 take suits 0, 1 and 3, so the three aces differ in suit.
                const int suit = c == 1 ? 1 : (c == 0 ? 0 : 3);
                logo::DrawCard(x.p, logo::SuitCard(at, {36, 42}, 0, suit, 26, 4).Corner("A"));
            } else {
                x.p.Fill(paint::RoundRect({at.x - 17, at.y - 20, 34, 40}, 6),
                         Color::White().WithAlpha(0.22f));
            }
        }
    }
    logo::DrawWord(x.p, {28, 178, 200, 62}, 28, 0.5f, "TAVLO", {50, 182, 156, 54});
    return paint::ToSprite("TavloLogo", x.t);
}

engine::SpritePtr Slot() {
    Tex x(96, 128, "TavloSlot");
    x.p.Fill(paint::RoundRect({4, 4, 88, 120}, 12), Color::White().WithAlpha(0.28f));
    x.p.Fill(paint::Subtract(paint::RoundRect({4, 4, 88, 120}, 12),
                             {paint::RoundRect({9, 9, 78, 110}, 8)}),
             Color::White());
    // The border of 24 reaches past the rounded corner, which ends 4 + 12 = 16 in, so the corners
    // keep their shape when the sprite is stretched.
    return paint::ToSlicedSprite("TavloSlot", x.t, 24);
}

engine::SpritePtr Pointer() {
    Tex x(96, 96, "TavloPointer");
    const auto arrow =
        paint::Polygon({{10, 86}, {10, 18}, {28, 34}, {42, 8}, {56, 14}, {42, 40}, {66, 42}});
    x.p.Shadow(arrow, Color::Black().WithAlpha(0.4f), 4, {2, -3});
    x.p.Fill(arrow, Color::White(), Hex(0x1d1d24), 4);
    return paint::ToSprite("TavloPointer", x.t);
}

TavloArt Build() {
    TavloArt a;
    a.logo = Logo();
    a.slot = Slot();
    a.pill = shapes::Pill("TavloPill");
    a.pointer = Pointer();
    return a;
}

}  // namespace

const TavloArt& TavloArt::Get() {
    static const TavloArt art = Build();
    return art;
}

}  // namespace Tavlo
