/*
 * Draws the pill 2 pixels in from the edges, so its 30 pixel round ends finish exactly at the 32
 * pixel slices.
 */
#include "shell/art/pill_art.h"

#include "shell/art/art_sheet.h"

namespace Commons {

engine::SpritePtr DrawPill(const std::string& name) {
    ArtSheet x(96, 64, name);
    x.p.Fill(engine::paint::RoundRect({2, 2, 92, 60}, 30), engine::Color::White());
    return engine::paint::ToSlicedSprite(name, x.t, 32);
}

}  // namespace Commons
