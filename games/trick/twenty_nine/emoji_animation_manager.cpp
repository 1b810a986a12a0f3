#include "games/trick/twenty_nine/emoji_animation_manager.h"

namespace TwentyNine {

void EmojiAnimationManager::ShowEmoji(Emoji, int, int, bool) {}
void EmojiAnimationManager::ShowTeamEmojis(bool, bool, int) {}
void EmojiAnimationManager::ShowTeamEmojis(Emoji, bool, int) {}

}  // namespace TwentyNine
