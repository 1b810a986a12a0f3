// The table overlays' pictures, drawn by our code once and shared: the four emoji faces, the
// coin and XP icons, the seat's turn ring and glow, and the human's turn pointer.
#pragma once

#include <array>

#include "engine/ui/sprite.h"

namespace Commons {

struct TableArt {
    // Indexed by Emoji: LAUGH, CRY, ANGRY, SURPRISED.
    std::array<engine::SpritePtr, 4> emojis;
    engine::SpritePtr coin;
    engine::SpritePtr xp;
    engine::SpritePtr turnRing;     // gold ring drawn around an avatar
    engine::SpritePtr turnGlow;     // soft rays that turn behind the ring
    engine::SpritePtr turnPointer;  // a downward arrow over the human's seat

    // Built on first use.
    static const TableArt& Get();
    // Makes sure the art cache holds these pictures (drawing any it lacks) without keeping them
    // in memory: a later Get loads them.
    static void StoreInCache();
};

}  // namespace Commons
