#include "shell/services/mini_game_descriptor.h"

#include <utility>

namespace Commons {

MiniGameDescriptor CardTableDescriptor(engine::SpritePtr logo, std::string sceneName,
                                       std::string gameName) {
    MiniGameDescriptor d;
    d.mGameLogoSprite = std::move(logo);
    d.mSceneName = std::move(sceneName);
    d.mGameName = std::move(gameName);
    d.mIsCardGame = true;
    d.mIsPortrait = true;
    d.mIsNavbarOn = true;
    d.mIsNavbarEmojiButtonEnabled = true;
    return d;
}

std::string DescribeDescriptor(const MiniGameDescriptor* miniGameDescriptor) {
    return miniGameDescriptor ? miniGameDescriptor->mGameName : std::string("null");
}

}  // namespace Commons
