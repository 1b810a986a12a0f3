#include "games/trick/hearts/hearts_art.h"

#include "card_kit/card_art.h"
#include "shell/art/art_kit.h"
#include "shell/art/art_sheet.h"

namespace Hearts {
namespace {

using namespace Commons::ArtKit;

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

engine::SpritePtr CounterSprite(const char* key, Color fill) {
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
    a.counter = CounterSprite("HeartsCounter", Color{0.05f, 0.07f, 0.1f, 0.82f});
    a.lightCounter = CounterSprite("HeartsLightCounter", Hex(0xfff6e3, 0.95f));
    return a;
}

}  // namespace

// The two hearts either side of the queen of spades, the cards every trick is about.
engine::SpritePtr HeartsLogo() {
    Commons::ArtSheet x(logo::kLogoSize, logo::kLogoSize, "HeartsLogo");
    logo::DrawBadge(x.p, Hex(0xd23b4e), Hex(0x5a0d1c));
    const Commons::CardArt& art = Commons::CardArt::Get();
    auto heart = [&](float angle, Vec2 c, const char* rank) {
        logo::DrawCard(x.p, logo::SuitCard(c, {46, 66}, angle, 1, 50).Corner(rank));
    };
    // Fanned from the left, each card over the one before, so every corner shows.
    heart(-18, {84, 112}, "A");
    logo::DrawCard(x.p, logo::LogoCard({128, 100}, {46, 66}, 0, logo::SuitInk(0))
                            .Picture(art.queens[0], 64, Vec2{128, 106})
                            .Corner("Q"));
    heart(18, {172, 112}, "K");
    logo::DrawWord(x.p, {28, 178, 200, 62}, 28, 0.5f, "HEARTS", {44, 182, 168, 54});
    return paint::ToSprite("HeartsLogo", x.t);
}

const HeartsArt& HeartsArt::Get() {
    static const HeartsArt art = Build();
    return art;
}

}  // namespace Hearts
