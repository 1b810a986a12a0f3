// The table's front to the overlay's emoji reactions: single seats and whole teams.
#pragma once

#include "engine/handle.h"
#include "engine/object.h"
#include "shell/overlay/emoji_manager.h"

namespace TwentyNine {

class EmojiAnimationManager : public engine::Component {
public:
    using Emoji = Commons::Utilities::Emoji;

    // Shown when the chance (percent) is at least a draw from 0 to 100.
    void ShowEmoji(Emoji emoji, int playerIndex, int minPercentage, bool isFromPlayer);
    // LAUGH when isWon, else ANGRY; over seats 0 and 2 when isTeamPlayer, else 1 and 3.
    void ShowTeamEmojis(bool isWon, bool isTeamPlayer, int minPercentage);
    void ShowTeamEmojis(Emoji emoji, bool isTeamPlayer, int minPercentage);

private:
    // Looked up on first use; a weak handle, since the overlay may go first.
    engine::Handle<Commons::Utilities::EmojiManager> _emojiManager;
};

}  // namespace TwentyNine
