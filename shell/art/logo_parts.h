// What the games' square logos are drawn from: the rounded badge, the cards fanned over it and
// the dark plate with the game's word in gold along the bottom.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/math.h"
#include "engine/paint.h"
#include "engine/ui/sprite.h"

namespace Commons::LogoParts {

// A logo is a square of this many pixels.
inline constexpr int kLogoSize = 256;

// The rounded badge over the whole square, lit from above its middle, top to bottom colour.
void DrawBadge(engine::paint::Painter& p, engine::Color light, engine::Color dark);

// One card of a logo's fan: a cream card with a shadow and an edge of its ink, turned by angle
// (degrees clockwise) round its centre.
struct LogoCard {
    engine::Vec2 centre;
    engine::Vec2 half;  // half its width and height
    float angle;
    engine::Color ink;
    float radius;
    // A picture (a suit symbol, a king), pictureSize pixels wide. At pictureAt, a point of the
    // unturned card that turns with it, or else at the centre.
    engine::SpritePtr picture;
    float pictureSize = 0;
    std::optional<engine::Vec2> pictureAt;
    engine::Color pictureTint = engine::Color::White();
    // The rank in its ink, fitted to cornerBox of a glyph of glyphSize pixels square. The glyph
    // stands at cornerAt from the card's top-left, turning with it, or else at the centre.
    std::string corner;
    std::optional<engine::Vec2> cornerAt;
    engine::Rect cornerBox;
    int glyphSize = 40;

    LogoCard(engine::Vec2 centre_, engine::Vec2 half_, float angle_, engine::Color ink_,
             float radius_ = 10)
        : centre(centre_), half(half_), angle(angle_), ink(ink_), radius(radius_) {}
    LogoCard& Picture(engine::SpritePtr sprite, float size,
                      std::optional<engine::Vec2> at = std::nullopt,
                      engine::Color tint = engine::Color::White());
    LogoCard& Corner(std::string rank, std::optional<engine::Vec2> at = engine::Vec2{16, 20},
                     engine::Rect box = {2, 2, 36, 36}, int glyph = 40);
};
void DrawCard(engine::paint::Painter& p, const LogoCard& card);

// The ink of a card of suit (the card kit's order: spades, hearts, clubs, diamonds): red for
// hearts and diamonds, else black.
engine::Color SuitInk(int suit);
// A card of one suit in that suit's ink, the suit's symbol symbolSize pixels wide and drop pixels
// below the centre; the caller adds its corner.
LogoCard SuitCard(engine::Vec2 centre, engine::Vec2 half, float angle, int suit, float symbolSize,
                  float drop = 8);

// Where one card of a fan stands, and what it shows.
struct FanCard {
    float angle;
    engine::Vec2 centre;
    int suit;
    std::string rank;
};
// Suit cards of one size, each over the one before, the rank in the corner.
void DrawSuitFan(engine::paint::Painter& p, engine::Vec2 half, float symbolSize,
                 std::initializer_list<FanCard> cards);

// The dark plate (its alpha a shade of black) and the word on it in the gold of the titles.
void DrawWord(engine::paint::Painter& p, engine::Rect plate, float radius, float shade,
              const std::string& word, engine::Rect box);

// What one card of a three-card logo shows.
struct FanFace {
    int suit;
    std::string rank;
};
// A whole logo of three suit cards fanned over the badge, the middle one raised, and the word on
// the plate below, fitted to wordBox.
engine::SpritePtr DrawThreeCardLogo(const std::string& name, engine::Color light,
                                    engine::Color dark, const std::array<FanFace, 3>& faces,
                                    const std::string& word, engine::Rect wordBox);

}  // namespace Commons::LogoParts
