/*
 * Draws the two mode titles and fetches the pill once, on the first call of Get, and returns the
 * same set from then on. The logo functions do not touch that set, so listing a lobby tile does
 * not draw the table's pictures.
 */
#include "games/trick/call_break/call_break_art.h"

#include <string>

#include "card_kit/card_art.h"
#include "engine/paint.h"
#include "shell/art/art_shapes.h"
#include "shell/art/tile_art.h"

namespace CallBreak {
namespace {

using engine::Color;
namespace paint = engine::paint;
using paint::Hex;
using paint::Vertical;

// The mode's name in gold between two spade symbols, on a dark ribbon with a gold rim.
engine::SpritePtr Title(const std::string& key, const std::string& name) {
    constexpr int W = 520, H = 112;
    auto t = paint::NewTexture(W, H, key);
    paint::Painter p(*t);
    // Leaves 6 pixels free on three sides and 10 at the far y end, where the shadow, shifted by 4,
    // needs the room.
    const engine::Rect body{6, 6, W - 12.0f, H - 16.0f};
    const paint::Shape ribbon = paint::RoundRect(body, 44);
    p.Shadow(ribbon, Color::Black().WithAlpha(0.45f), 5, {0, 4});
    p.Fill(ribbon, Vertical(Hex(0x23303f, 0.92f), Hex(0x0e151e, 0.92f), body.y, body.yMax()));
    p.Fill(paint::Outline(
               paint::RoundRect({body.x + 4, body.y + 4, body.width - 8, body.height - 8}, 40), 3),
           Hex(0xf2c14e, 0.85f));
    const engine::SpritePtr& spade = Commons::CardArt::Get().suitSymbols[0];
    const paint::Paint gold = Vertical(Hex(0xffe9a8), Hex(0xe0a032), 30, H - 30.0f);
    if (spade && spade->texture) {
        for (const float x : {46.0f, W - 46.0f}) {
            paint::Stamp s;
            s.center = {x, H / 2.0f - 4};
            // Brings a symbol of whatever size to 44 pixels wide: a texture of 88 is scaled by
            // 0.5.
            const float k = 44.0f / static_cast<float>(spade->texture->width());
            s.scale = {k, k};
            s.paint = &gold;
            paint::StampTexture(*t, *spade->texture, s);
        }
    }
    // The text box runs from x = 84 to 436, clear of the symbols, which end at 46 + 22 = 68 and
    // begin again at 474 - 22 = 452.
    p.FitText(name, {84, 22, W - 168.0f, H - 50.0f},
              Vertical(Hex(0xfff1c4), Hex(0xe8a93a), 22, H - 28.0f), true);
    return paint::ToSprite(key, t);
}

CallBreakArt Build() {
    CallBreakArt a;
    a.callBreakTitle = Title("CallBreakTitle", "CALL BREAK");
    a.callBridgeTitle = Title("CallBridgeTitle", "CALL BRIDGE");
    a.pill = Commons::ArtShapes::Pill("CallBreakPill");
    return a;
}

}  // namespace

engine::SpritePtr CallBreakLogo() {
    return Commons::MakeGameLogo("Call Break", Hex(0x2b5fa8), Commons::CardType::Spade);
}

engine::SpritePtr CallBridgeLogo() {
    return Commons::MakeGameLogo("Call Bridge", Hex(0x8a2d3b), Commons::CardType::None);
}

const CallBreakArt& CallBreakArt::Get() {
    static const CallBreakArt art = Build();
    return art;
}

}  // namespace CallBreak
