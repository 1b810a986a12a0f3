/*
 * Paints a logo in layers on one square sheet: the badge first, then the cards in list order, then
 * the word on its plate, each over what is already there. LogoCard's chained setters only record
 * what a card shows; DrawCard does the painting. DrawThreeCardLogo runs that whole path and
 * returns a sprite, while the smaller functions draw on whatever painter the caller hands them.
 */
#include "shell/art/logo_parts.h"

#include <algorithm>
#include <utility>

#include "card_kit/card_art.h"
#include "shell/art/art_sheet.h"

namespace Commons::LogoParts {

using engine::Color;
using engine::Rect;
using engine::Vec2;
namespace paint = engine::paint;

void DrawBadge(paint::Painter& p, Color light, Color dark) {
    constexpr float kS = static_cast<float>(kLogoSize);
    p.Fill(paint::RoundRect({4, 4, kS - 8.0f, kS - 8.0f}, 36),
           paint::Paint::Radial({128, 110}, 170, light, dark));
}

LogoCard& LogoCard::Picture(engine::SpritePtr sprite, float size, std::optional<Vec2> at,
                            Color tint) {
    picture = std::move(sprite);
    pictureSize = size;
    pictureAt = at;
    pictureTint = tint;
    return *this;
}

LogoCard& LogoCard::Corner(std::string rank, std::optional<Vec2> at, Rect box, int glyph) {
    corner = std::move(rank);
    cornerAt = at;
    cornerBox = box;
    glyphSize = glyph;
    return *this;
}

void DrawCard(paint::Painter& p, const LogoCard& card) {
    engine::Texture& target = p.texture();
    const Vec2 c = card.centre;
    const Rect r{c.x - card.half.x, c.y - card.half.y, card.half.x * 2, card.half.y * 2};
    // r itself stays unturned. Body, rim, picture and corner are each turned by the same angle
    // about the same c, which keeps them in place on the card.
    const paint::Shape body = paint::Rotated(paint::RoundRect(r, card.radius), c, card.angle);
    p.Shadow(body, Color::Black().WithAlpha(0.4f), 5, {0, 4});
    p.Fill(body, paint::Hex(0xfffdf6));
    p.Fill(paint::Rotated(paint::Outline(paint::RoundRect(r, card.radius), 2.5f), c, card.angle),
           card.ink);
    const paint::Transform2 turn = paint::Transform2::Rotate(c, card.angle);
    if (card.picture && card.picture->texture) {
        const engine::Texture& picture = *card.picture->texture;
        paint::Stamp how;
        how.center = card.pictureAt ? turn.Apply(*card.pictureAt) : c;
        // One factor for both axes keeps the picture's proportions: a symbol 96 pixels wide,
        // wanted at 48, is stamped at 0.5. The max avoids a division by zero for a texture without
        // width.
        const float k = card.pictureSize / static_cast<float>(std::max(picture.width(), 1));
        how.scale = {k, k};
        how.rotationDegrees = card.angle;
        how.tint = card.pictureTint;
        paint::StampTexture(target, picture, how);
    }
    if (!card.corner.empty()) {
        // The rank is set upright on a small sheet of its own, then stamped at the card's angle.
        // An empty rank skips this.
        ArtSheet glyph(card.glyphSize, card.glyphSize, "LogoCorner");
        glyph.p.FitText(card.corner, card.cornerBox, card.ink, true);
        paint::Stamp how;
        // The offset is added before the turn. In a three-card logo the middle card's top-left is
        // {82, 34}, so the default {16, 20} centres the glyph on {98, 54}.
        how.center = card.cornerAt ? turn.Apply(Vec2{r.x, r.y} + *card.cornerAt) : c;
        how.rotationDegrees = card.angle;
        paint::StampTexture(target, *glyph.t, how);
    }
}

Color SuitInk(int suit) {
    return suit == 1 || suit == 3 ? paint::Hex(0xd2232a) : paint::Hex(0x1d1d24);
}

LogoCard SuitCard(Vec2 centre, Vec2 half, float angle, int suit, float symbolSize, float drop) {
    const CardArt& art = CardArt::Get();
    // suit is used as an index here, so it has to be 0 to 3, though SuitInk answers for any
    // number.
    return LogoCard(centre, half, angle, SuitInk(suit))
        .Picture(art.suitSymbols[static_cast<std::size_t>(suit)], symbolSize,
                 Vec2{centre.x, centre.y + drop});
}

void DrawSuitFan(paint::Painter& p, Vec2 half, float symbolSize,
                 std::initializer_list<FanCard> cards) {
    for (const FanCard& card : cards) {
        DrawCard(p,
                 SuitCard(card.centre, half, card.angle, card.suit, symbolSize).Corner(card.rank));
    }
}

void DrawWord(paint::Painter& p, Rect plate, float radius, float shade, const std::string& word,
              Rect box) {
    p.Fill(paint::RoundRect(plate, radius), Color::Black().WithAlpha(shade));
    p.FitText(word, box,
              paint::Vertical(paint::Hex(0xffe27a), paint::Hex(0xe09a1c), box.y, box.yMax()), true);
}

engine::SpritePtr DrawThreeCardLogo(const std::string& name, Color light, Color dark,
                                    const std::array<FanFace, 3>& faces, const std::string& word,
                                    Rect wordBox) {
    ArtSheet x(kLogoSize, kLogoSize, name);
    DrawBadge(x.p, light, dark);
    // The turned side cards reach down to about y 186 and the plate starts at 178, so the plate
    // has to come after them to lie over their lowest corners.
    DrawSuitFan(x.p, {46, 66}, 48,
                {{-18, {84, 112}, faces[0].suit, faces[0].rank},
                 {0, {128, 100}, faces[1].suit, faces[1].rank},
                 {18, {172, 112}, faces[2].suit, faces[2].rank}});
    DrawWord(x.p, {28, 178, 200, 62}, 28, 0.5f, word, wordBox);
    return paint::ToSprite(name, x.t);
}

}  // namespace Commons::LogoParts
