/*
 * Paints the table's pictures in code and shares one set of them. Build makes the pill and the two
 * row backgrounds, which differ only in their colours, and Get hands that set out.
 */
#include "games/shedding/satte_pe_satta/satte_pe_satta_art.h"

#include <string>

#include "engine/paint.h"
#include "shell/art/art_shapes.h"
#include "shell/art/tile_art.h"

namespace SattePeSatta {
namespace {

using engine::Color;
namespace paint = engine::paint;
using paint::Hex;
using paint::Vertical;

engine::SpritePtr RowBackground(const std::string& name, Color top, Color bottom, Color edge) {
    constexpr int W = 160, H = 96;
    auto t = paint::NewTexture(W, H, name);
    paint::Painter p(*t);
    const paint::Shape body = paint::RoundRect({3, 3, W - 6.0f, H - 6.0f}, 22);
    p.Fill(body, Vertical(top, bottom, 3, H - 3.0f));
    p.Fill(paint::Outline(body, 3), edge);
    // The border of 30 takes in the inset of 3 and the corner radius of 22, so stretching leaves
    // the corners in shape.
    return paint::ToSlicedSprite(name, t, 30);
}

SattePeSattaArt Build() {
    SattePeSattaArt a;
    a.pill = Commons::ArtShapes::Pill("SattePill");
    a.clientRow = RowBackground("SatteClientRow", Hex(0xffe28a), Hex(0xf2b63c), Hex(0xb07a12));
    a.otherRow = RowBackground("SatteOtherRow", Hex(0xfffaf0), Hex(0xefe4cf), Hex(0xc9b896));
    return a;
}

}  // namespace

engine::SpritePtr SattePeSattaLogo() {
    return Commons::MakeGameLogo("Satte Pe Satta", Hex(0xc0561c), Commons::CardType::Heart);
}

const SattePeSattaArt& SattePeSattaArt::Get() {
    // Built on the first call; later calls return the same sprites.
    static const SattePeSattaArt art = Build();
    return art;
}

}  // namespace SattePeSatta
