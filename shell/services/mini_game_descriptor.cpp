/*
 * Builds the descriptor of a card table from a logo, two names and a dress, and gives log lines a
 * text for a descriptor that may be null.
 */
#include "shell/services/mini_game_descriptor.h"

#include <utility>

namespace Commons {

MiniGameDescriptor CardTableDescriptor(engine::SpritePtr logo, std::string sceneName,
                                       std::string gameName, CardTableDress dress) {
    // Fields not set below, such as mTimerSecondCount, keep the defaults of the struct.
    MiniGameDescriptor d;
    d.mGameLogoSprite = std::move(logo);
    d.mSceneName = std::move(sceneName);
    d.mGameName = std::move(gameName);
    d.mIsCardGame = true;
    d.mIsPortrait = dress.portrait;
    d.mIsNavbarOn = dress.navbar;
    d.mIsNavbarEmojiButtonEnabled = dress.emojiButton;
    return d;
}

std::string DescribeDescriptor(const MiniGameDescriptor* miniGameDescriptor) {
    return miniGameDescriptor ? miniGameDescriptor->mGameName : std::string("null");
}

}  // namespace Commons
