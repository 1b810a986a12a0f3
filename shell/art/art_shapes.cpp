/*
 * Paints three stock pictures: each call makes its own ArtSheet, fills shapes through the sheet's
 * painter and turns the texture into a sprite, keeping nothing between calls.
 */
#include "shell/art/art_shapes.h"

#include "shell/art/art_sheet.h"

namespace Commons::ArtShapes {

using engine::Color;
namespace paint = engine::paint;

engine::SpritePtr Pill(const std::string& name, const paint::Paint& fill) {
    ArtSheet x(96, 64, name);
    x.p.Fill(paint::RoundRect({2, 2, 92, 60}, 30), fill);
    // The pill starts 2 pixels in and its radius is 30, so a border of 32 holds a whole round end
    // and stretching touches only the straight part.
    return paint::ToSlicedSprite(name, x.t, 32);
}

engine::SpritePtr DownArrow(const std::string& name) {
    ArtSheet x(96, 96, name);
    const paint::Shape arrow =
        paint::Polygon({{34, 6}, {62, 6}, {62, 46}, {84, 46}, {48, 90}, {12, 46}, {34, 46}});
    // The shadow goes down first so that the arrow covers it.
    x.p.Shadow(arrow, Color::Black().WithAlpha(0.4f), 4, {0, 3});
    x.p.Fill(arrow, Color::White());
    return paint::ToSprite(name, x.t);
}

engine::SpritePtr CardSlot(const std::string& name, int width, int height, float inset, Color fill,
                           Color rim, float rimWidth) {
    ArtSheet x(width, height, name);
    const engine::Rect body{inset, inset, static_cast<float>(width) - 2 * inset,
                            static_cast<float>(height) - 2 * inset};
    x.p.Fill(paint::RoundRect(body, 14), fill);
    x.p.Fill(paint::Outline(paint::RoundRect(body, 14), rimWidth), rim);
    return paint::ToSprite(name, x.t);
}

}  // namespace Commons::ArtShapes
