// Lobby tile logos, drawn by our code in the style of the rest of the art: a rounded badge in
// the game's colour with a fan of cards of its suit and the game's name across the bottom.
#pragma once

#include <string>

#include "card_kit/card.h"
#include "engine/math.h"
#include "engine/ui/sprite.h"

namespace Commons {

// The logo's size in pixels; it fills a lobby tile's face.
inline constexpr engine::Vec2 kGameLogoSize{420, 370};

// CardType::None fans three different suits. Needs the fonts (engine::sdl::InstallFonts).
engine::SpritePtr MakeGameLogo(const std::string& name, engine::Color accent, CardType suit);

}  // namespace Commons
