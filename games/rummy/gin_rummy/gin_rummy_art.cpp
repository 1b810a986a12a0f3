/*
 * Draws the game's few sprites with the shell's art kit and keeps them: the logo in the art cache,
 * the whole set in a static that the first Get builds.
 */
#include "games/rummy/gin_rummy/gin_rummy_art.h"

#include <string>

#include "engine/art_cache.h"
#include "shell/art/art_kit.h"

namespace GinRummy {
namespace {

using namespace Commons::ArtKit;

// Three sevens of a set fanned out: what a meld looks like.
engine::SpritePtr Logo() {
    return logo::DrawThreeCardLogo("GinRummyLogo", Hex(0x2a6fb0), Hex(0x0d2c52),
                                   {{{0, "7"}, {1, "7"}, {2, "7"}}}, "GIN", {60, 182, 136, 54});
}

GinRummyArt Build() {
    GinRummyArt a;
    // Goes through TileLogo rather than Logo, so the set and the lobby tile share one cache entry.
    a.logo = GinRummyArt::TileLogo();
    a.pill = shapes::Pill("GinPill");
    a.arrow = shapes::DownArrow("GinArrow");
    a.slot = shapes::CardSlot("GinSlot", 150, 210, 3, Color::White().WithAlpha(0.12f),
                              Color::White().WithAlpha(0.5f));
    return a;
}

}  // namespace

engine::SpritePtr GinRummyArt::TileLogo() {
    return engine::ArtCache::Sprite("GinRummyArt.logo", Logo);
}

const GinRummyArt& GinRummyArt::Get() {
    static const GinRummyArt art = Build();
    return art;
}

}  // namespace GinRummy
