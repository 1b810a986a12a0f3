// The profile pictures, drawn by our code once and shared: the avatars a player may choose (the
// male ones first, then the female ones), the bots' robot faces, the round frames, the disc
// behind an avatar and the name plate under it.
#pragma once

#include <vector>

#include "engine/ui/sprite.h"

namespace Commons {

struct AvatarArt {
    std::vector<engine::SpritePtr> maleAvatars;
    std::vector<engine::SpritePtr> femaleAvatars;
    // maleAvatars then femaleAvatars: the stored avatar index points into this list.
    std::vector<engine::SpritePtr> playerAvatars;
    std::vector<engine::SpritePtr> botAvatars;
    // Frame 0 is the bots' plain silver ring.
    std::vector<engine::SpritePtr> frames;
    engine::SpritePtr disc;       // a white disc, tinted by the seat's colour
    engine::SpritePtr namePlate;  // a dark rounded plate, nine-sliced

    // Built on first use; needs no fonts.
    static const AvatarArt& Get();
};

}  // namespace Commons
