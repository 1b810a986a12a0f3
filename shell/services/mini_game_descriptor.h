// What a lobby tile stands for: one game's logo, scene, name and how the overlay dresses it.
// Authored with the app; the overlay keeps the running game's one across scene changes.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/sprite.h"

namespace Commons {

struct MiniGameDescriptor {
    // Without it the tile shows the name on a blank tile.
    engine::SpritePtr mGameLogoSprite;
    std::string mSceneName;
    std::string mGameName;
    // Carried with the asset; nothing reads it.
    int mTimerSecondCount = 30;
    // The tile shows the logo alone.
    bool mIsCardGame = false;
    bool mIsNavbarOn = true;
    // Shown only while the bar is on.
    bool mIsNavbarEmojiButtonEnabled = false;
    // False: the game is played in landscape.
    bool mIsPortrait = true;
};

// Shared, so the overlay's copy outlives the lobby that listed it.
using MiniGameDescriptorPtr = std::shared_ptr<const MiniGameDescriptor>;

// How a card table differs from the way most of the games are dressed: portrait, with the
// navigation bar and its emoji button.
struct CardTableDress {
    bool portrait = true;
    bool navbar = true;
    bool emojiButton = true;
};

// The tile of a card table.
MiniGameDescriptor CardTableDescriptor(engine::SpritePtr logo, std::string sceneName,
                                       std::string gameName, CardTableDress dress = {});

// "null" for none, else the game's name: for log lines.
std::string DescribeDescriptor(const MiniGameDescriptor* miniGameDescriptor);

}  // namespace Commons
