/*
 * Forwards emoji requests to the overlay's manager, turning a team request into one request per
 * seat.
 */
#include "games/trick/twenty_nine/emoji_animation_manager.h"

namespace TwentyNine {

void EmojiAnimationManager::ShowEmoji(Emoji emoji, int playerIndex, int minPercentage,
                                      bool isFromPlayer) {
    // An empty handle is looked up again on each call, and without a manager the reaction is
    // simply dropped.
    if (!_emojiManager) {
        _emojiManager = Commons::Utilities::EmojiManager::Instance;
        if (!_emojiManager) return;
    }
    _emojiManager->ShowEmoji(emoji, playerIndex, minPercentage, isFromPlayer);
}

void EmojiAnimationManager::ShowTeamEmojis(bool isWon, bool isTeamPlayer, int minPercentage) {
    ShowTeamEmojis(isWon ? Emoji::LAUGH : Emoji::ANGRY, isTeamPlayer, minPercentage);
}

void EmojiAnimationManager::ShowTeamEmojis(Emoji emoji, bool isTeamPlayer, int minPercentage) {
    // Partners sit two apart: first 0 also reaches 2, first 1 also reaches 3.
    const int first = isTeamPlayer ? 0 : 1;
    ShowEmoji(emoji, first, minPercentage, false);
    ShowEmoji(emoji, first + 2, minPercentage, false);
}

}  // namespace TwentyNine
