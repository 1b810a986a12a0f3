#include "games/patience/solitaire/solitaire_art.h"

#include "engine/paint.h"
#include "shell/art/tile_art.h"

namespace Solitaire {
namespace {

namespace paint = engine::paint;
using engine::Color;

engine::SpritePtr Outline(const char* key, Color fill, Color rim, float width) {
    constexpr int W = 150, H = 210;
    auto t = paint::NewTexture(W, H, key);
    paint::Painter p(*t);
    const engine::Rect body{4, 4, W - 8.0f, H - 8.0f};
    p.Fill(paint::RoundRect(body, 14), fill);
    p.Fill(paint::Outline(paint::RoundRect(body, 14), width), rim);
    return paint::ToSprite(key, t);
}

SolitaireArt Build() {
    SolitaireArt a;
    a.place = Outline("SolitairePlace", Color{0, 0, 0, 0.18f}, Color{1, 1, 1, 0.35f}, 3);
    a.border = Outline("SolitaireBorder", Color{1, 0.85f, 0.3f, 0.12f}, paint::Hex(0xffd24a), 8);
    return a;
}

}  // namespace

const SolitaireArt& SolitaireArt::Get() {
    static const SolitaireArt art = Build();
    return art;
}

engine::SpritePtr SolitaireLogo() {
    return Commons::MakeGameLogo("Solitaire", paint::Hex(0x2e7d4f), Commons::CardType::Heart);
}

}  // namespace Solitaire
