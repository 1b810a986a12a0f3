/*
 * Paints a game's logo badge: a rounded panel in the accent colour with faint suit symbols, three
 * fanned cards and the game's name. MakeGameLogo turns the inputs into a cache key and passes
 * DrawGameLogo along as the way to make the picture. DrawGameLogo works from back to front, taking
 * its cards from SuitCard and its lettering from DrawName. Card faces and symbols come from the
 * shared CardArt, which is only read here.
 */
#include "shell/art/tile_art.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "card_kit/card_art.h"
#include "engine/art_cache.h"
#include "engine/log.h"
#include "engine/paint.h"
#include "engine/ui/font.h"
#include "shell/art/art_kit.h"

namespace Commons {
namespace {

using namespace ArtKit;

// In pixels, for the badge's outer corners.
constexpr float kRadius = 40;

// A card face with one large suit symbol, as a texture of the card art's pixel size.
engine::TexturePtr SuitCard(int suit) {
    // The suit indexes suitSymbols directly, so it must be a valid index from 0; 1 and 3 are the
    // red suits. The face is copied into a new texture so that the shared card art stays
    // unchanged.
    const CardArt& art = CardArt::Get();
    const engine::Texture& face = *art.faceBackground->texture;
    auto t = paint::NewTexture(face.width(), face.height(), "LogoCard");
    paint::Composite(*t, face, 0, 0);
    const bool red = suit == 1 || suit == 3;
    paint::Stamp border;
    border.center = {t->width() / 2.0f, t->height() / 2.0f};
    border.tint = red ? paint::Hex(0xd0202f) : paint::Hex(0x15151b);
    paint::StampTexture(*t, *art.border->texture, border);
    const engine::Texture& symbol = *art.suitSymbols[static_cast<std::size_t>(suit)]->texture;
    paint::Stamp big;
    big.center = {t->width() / 2.0f, t->height() / 2.0f};
    // Makes the symbol 62% of the card's width whatever its own size: on a 200-pixel card, a
    // 100-pixel symbol gets a scale of 1.24 and comes out 124 wide.
    const float k = 0.62f * static_cast<float>(t->width()) / static_cast<float>(symbol.width());
    big.scale = {k, k};
    paint::StampTexture(*t, symbol, big);
    return t;
}

// The name in bold cream with a dark outline and a soft shadow, as large as fits the band.
void DrawName(engine::Texture& t, const std::string& name, Rect band, Color outlineColour) {
    // Without a name or fonts the badge is simply left unlettered.
    if (name.empty() || !engine::Fonts::Get()) return;
    engine::TextRequest r;
    r.text = name;
    r.bold = true;
    r.pixelSize = band.height * 0.8f;
    const Vec2 size = engine::Fonts::Get()->Measure(r);
    // Shrinks in proportion when the text is too wide. In an 84-pixel band the size starts at
    // 67.2, and a name measuring twice the band's width ends at 33.6.
    if (size.x > band.width) r.pixelSize *= band.width / size.x;
    const Vec2 at{band.x + band.width / 2, band.y + band.height / 2};
    auto outline = paint::NewTexture(t.width(), t.height());
    // The place the letters took up is kept for the gradient below, so its colours run from the
    // top of the letters to their bottom, not over the whole band.
    const Rect ink = paint::DrawText(*outline, r, at, {0.5f, 0.5f}, outlineColour);
    // Thickens the letters into an outline, about 6 pixels at size 67.2 and never under 3. The
    // shadow is copied from it afterwards and so has the thickened shape too.
    paint::Dilate(*outline, std::max(3.0f, r.pixelSize * 0.09f));
    auto shadow = paint::NewTexture(t.width(), t.height());
    paint::Composite(*shadow, *outline, 0, 4);
    // Turns the coloured copy into half-transparent black before it is blurred.
    paint::Multiply(*shadow, Color::Black().WithAlpha(0.5f));
    paint::Blur(*shadow, 4);
    paint::Composite(t, *shadow, 0, 0);
    paint::Composite(t, *outline, 0, 0);
    paint::DrawText(t, r, at, {0.5f, 0.5f},
                    Vertical(paint::Hex(0xffffff), paint::Hex(0xffe9a8), ink.y, ink.yMax()));
}

engine::SpritePtr DrawGameLogo(const std::string& name, Color accent, CardType suit) {
    const int W = static_cast<int>(kGameLogoSize.x), H = static_cast<int>(kGameLogoSize.y);
    auto t = paint::NewTexture(W, H, "GameLogo " + name);
    paint::Painter p(*t);
    const Rect body{4, 4, static_cast<float>(W) - 8, static_cast<float>(H) - 8};
    const Shape shape = paint::RoundRect(body, kRadius);
    p.Fill(shape, Vertical(Shade(accent, 0.22f), Shade(accent, -0.38f), body.y, body.yMax()));

    // Faint suit symbols strewn over the badge, a glow behind the cards and a gloss on top.
    const CardArt& art = CardArt::Get();
    // Odd rows shift by 37, half the 74-pixel column step, like bricks. Taking row plus column
    // modulo 4 gives neighbours in a row or column different suits.
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 6; ++col) {
            const engine::Texture& symbol =
                *art.suitSymbols[static_cast<std::size_t>((row + col) % 4)]->texture;
            paint::Stamp s;
            s.center = {30.0f + 74.0f * static_cast<float>(col) + (row % 2 ? 37.0f : 0.0f),
                        26.0f + 80.0f * static_cast<float>(row)};
            const float k = 30.0f / static_cast<float>(symbol.width());
            s.scale = {k, k};
            // A fixed formula gives a scattered look that is the same on each drawing. Tilts run
            // from -20 to 19 degrees: row 2, column 3 gives 53, then 13, then -7.
            s.rotationDegrees = static_cast<float>((row * 7 + col * 13) % 40) - 20;
            s.tint = Color::White();
            s.opacity = 0.09f;
            // Atop paints only where the badge already has colour, so symbols crossing its edge
            // are cut off there.
            s.blend = paint::Blend::Atop;
            paint::StampTexture(*t, symbol, s);
        }
    }
    const Vec2 glowAt{W / 2.0f, 150};
    p.Fill(paint::Circle(glowAt, 170),
           Paint::Radial(glowAt, 170, Color::White().WithAlpha(0.45f), Color::White().WithAlpha(0)),
           1, paint::Blend::Atop);

    // Three cards fanned from a point below them.
    const int suits[3] = {suit == CardType::None ? 0 : static_cast<int>(suit),
                          suit == CardType::None ? 1 : static_cast<int>(suit),
                          suit == CardType::None ? 3 : static_cast<int>(suit)};
    // The side cards are drawn first and the upright one last, which puts it on top.
    const float angles[3] = {-24, 24, 0};
    const int order[3] = {0, 1, 2};
    const Vec2 pivot{W / 2.0f, 350};
    for (int i : order) {
        const engine::TexturePtr card = SuitCard(suits[i]);
        const float a = angles[i] * engine::kDeg2Rad;
        // Each card's centre lies on a circle of 200 pixels round the pivot. Angle 0 gives a
        // height of 150, the middle of the glow; 24 degrees gives about 81 pixels sideways and a
        // height of 167.
        const Vec2 c{pivot.x + std::sin(a) * 200, pivot.y - std::cos(a) * 200};
        const float k = 128.0f / static_cast<float>(card->width());
        // Each shadow needs its own texture, since the blur must not touch the badge. Laid just
        // before its card, it also falls on the cards already drawn.
        auto shadow = paint::NewTexture(W, H);
        paint::Stamp s;
        s.center = {c.x + 3, c.y + 7};
        s.scale = {k, k};
        s.rotationDegrees = angles[i];
        s.tint = Color::Black().WithAlpha(0.45f);
        paint::StampTexture(*shadow, *card, s);
        paint::Blur(*shadow, 6);
        paint::Composite(*t, *shadow, 0, 0, 1, paint::Blend::Atop);
        s.center = c;
        s.tint = Color::White();
        paint::StampTexture(*t, *card, s);
    }

    // The name band: a darker strip under the name, so it reads over any colour.
    const Rect band{body.x + 16, 262, body.width - 32, 84};
    // Comes after the cards so that it darkens their lower ends as well. It fades in from nothing
    // at 248 to full strength at 300, leaving no hard line.
    p.Fill(paint::Rectangle({0, 248, static_cast<float>(W), static_cast<float>(H) - 248}),
           Vertical(Shade(accent, -0.55f).WithAlpha(0), Shade(accent, -0.6f).WithAlpha(0.75f), 248,
                    300),
           1, paint::Blend::Atop);
    DrawName(*t, name, band, Shade(accent, -0.7f));

    p.Fill(paint::Intersect({shape, paint::Rectangle({0, 0, static_cast<float>(W), 140})}),
           Vertical(Color::White().WithAlpha(0.22f), Color::White().WithAlpha(0), 4, 140), 1,
           paint::Blend::Atop);
    // Inset by 3 with a corner radius also smaller by 3, so this highlight runs parallel to the
    // badge's edge.
    p.Fill(
        paint::Outline(paint::RoundRect({body.x + 3, body.y + 3, body.width - 6, body.height - 6},
                                        kRadius - 3),
                       3),
        Vertical(Color::White().WithAlpha(0.55f), Color::White().WithAlpha(0.08f), body.y,
                 body.yMax()));
    p.Fill(paint::Outline(shape, 2.5f), Shade(accent, -0.6f).WithAlpha(0.9f));
    return paint::ToSprite("GameLogo " + name, t);
}

}  // namespace

engine::SpritePtr MakeGameLogo(const std::string& name, Color accent, CardType suit) {
    // Kept in the art cache under its inputs: the lobby shows it on every start.
    std::string key = "GameLogo.";
    // Anything but a letter or digit becomes an underscore. The cast matters because isalnum is
    // undefined for negative char values.
    for (char c : name) key += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    const auto byte = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    // An accent of (1, 0.5, 0, 1) with a suit of value 2 adds ".255-128-0-255.2". The dashes keep
    // neighbouring numbers from running together.
    key += engine::Cat(".", byte(accent.r), "-", byte(accent.g), "-", byte(accent.b), "-",
                       byte(accent.a), ".", static_cast<int>(suit));
    return engine::ArtCache::Sprite(key, [&] { return DrawGameLogo(name, accent, suit); });
}

}  // namespace Commons
