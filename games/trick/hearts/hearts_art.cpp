#include "games/trick/hearts/hearts_art.h"

#include "engine/paint.h"
#include "shell/art/tile_art.h"

namespace Hearts {
namespace {

using engine::Color;
namespace paint = engine::paint;
using paint::Hex;

// The card kit's cards are 150 x 210; the slot art is drawn at that size with room for a rim.
engine::SpritePtr Slot() {
    constexpr int W = 166, H = 226;
    auto t = paint::NewTexture(W, H, "HeartsSlot");
    paint::Painter p(*t);
    const paint::Shape card = paint::RoundRect({8, 8, W - 16.0f, H - 16.0f}, 16);
    p.Fill(card, Color{0, 0, 0, 0.22f});
    p.Fill(paint::Outline(card, 4), Color{1, 1, 1, 0.55f});
    return paint::ToSlicedSprite("HeartsSlot", t, 28);
}

engine::SpritePtr SlotMark() {
    constexpr int W = 186, H = 246;
    auto t = paint::NewTexture(W, H, "HeartsSlotMark");
    paint::Painter p(*t);
    const paint::Shape rim = paint::RoundRect({10, 10, W - 20.0f, H - 20.0f}, 20);
    p.Shadow(rim, Hex(0xffd54f, 0.9f), 8);
    p.Fill(paint::Outline(rim, 7), Hex(0xffc83d));
    return paint::ToSlicedSprite("HeartsSlotMark", t, 36);
}

engine::SpritePtr Counter(const char* key, Color fill) {
    constexpr int W = 96, H = 64;
    auto t = paint::NewTexture(W, H, key);
    paint::Painter p(*t);
    const paint::Shape plate = paint::RoundRect({2, 2, W - 4.0f, H - 4.0f}, 28);
    p.Fill(plate, fill);
    p.Fill(paint::Outline(plate, 2.5f), Hex(0xf2c14e, 0.8f));
    return paint::ToSlicedSprite(key, t, 30);
}

HeartsArt Build() {
    HeartsArt a;
    a.slot = Slot();
    a.slotMark = SlotMark();
    a.counter = Counter("HeartsCounter", Color{0.05f, 0.07f, 0.1f, 0.82f});
    a.lightCounter = Counter("HeartsLightCounter", Hex(0xfff6e3, 0.95f));
    return a;
}

}  // namespace

engine::SpritePtr HeartsLogo() {
    return Commons::MakeGameLogo("Hearts", Hex(0xb3243b), Commons::CardType::Heart);
}

const HeartsArt& HeartsArt::Get() {
    static const HeartsArt art = Build();
    return art;
}

}  // namespace Hearts
