// What the profile store knows of a seat: whose seat it is, and what its widget shows.
#pragma once

#include <string>

#include "engine/ui/sprite.h"

namespace Commons {

enum class ProfileType : int { Client = 0, OtherPlayer = 1, Bot = 2 };

const char* ProfileTypeName(ProfileType type);

// What a seat widget shows.
struct ProfileUIData {
    engine::SpritePtr AvatarSprite;
    engine::SpritePtr FrameSprite;  // may be none
    std::string Name;
};

}  // namespace Commons
