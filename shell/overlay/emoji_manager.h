// Emoji reactions over the table's seats: automatic ones with a chance, never over the human,
// and the human's own pick from the emoji panel, always over the human's seat.
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "shell/services/audio_clip.h"

namespace Commons::Panels {
class BasicPanel;
}

namespace Commons::Utilities {

// Also the index of the emoji's template and of its clone at each seat.
enum class Emoji { LAUGH = 0, CRY = 1, ANGRY = 2, SURPRISED = 3 };
inline constexpr int kEmojiCount = 4;
const char* EmojiName(Emoji emoji);

class GameEmojisData;

// Lives in the overlay scene; a game scene registers its seats' anchors through GameEmojisData.
class EmojiManager : public engine::Component {
public:
    static inline engine::Handle<EmojiManager> Instance;
    // Seconds an emoji stays up.
    static constexpr float EmojiShowTime = 2;

    // The emoji templates, in Emoji order.
    std::vector<engine::Handle<engine::RectTransform>> mEmojiITransforms;
    // The panel the human picks from.
    engine::Handle<Panels::BasicPanel> mEmojiPanel;
    AudioClip mLaughEmojiAudioClip;
    AudioClip mCryEmojiAudioClip;
    AudioClip mAngryEmojiAudioClip;
    AudioClip mConfusedEmojiAudioClip;

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Shows emoji over a seat in maxPercentage + 1 of 101 cases; automatic reactions
    // (isFromPlayer false) never show over seat 0.
    void ShowEmoji(Emoji emoji, int playerIndex, int maxPercentage, bool isFromPlayer);
    // A laugh (70 in 100) or surprise over the winner.
    void ShowEmojiForWinningPlayer(int winningPlayerIndex, int percentage);
    // A cry or anger over a random bot other than the winner.
    void ShowEmojiForLosingPlayer(int playerCount, int winningPlayerIndex, int percentage);
    // A random seat from 1 to playerCount - 1 other than excludingPlayerIndex, or -1.
    int GetRandomPlayerIndex(int playerCount, int excludingPlayerIndex);
    Emoji GetRandomNegativeEmoji();

    // The emoji panel's buttons: shows the pick over seat 0 and closes the panel.
    void OnClientEmojiClick(int emojiIndex);
    void TogglePanel();

    void SetGameEmojiData(GameEmojisData* gameEmojisData);
    // Clones every template under each registered anchor.
    void SetGameEmojis();
    void ClearGameEmojiData();
    // A table's registration going with it: a no-op when a later table has registered since,
    // as when a replay's new table starts before the old one's scene is gone.
    void ClearGameEmojiData(const GameEmojisData* owner);
    void DestroyGameEmojiData();

    // The clone of an emoji at a seat, or none.
    engine::RectTransform* GetEmojiTransform(int playerIndex, Emoji emoji) const;

private:
    void PlayEmojiSound(Emoji emoji);

    // Per registered seat, one clone per emoji.
    std::vector<std::vector<engine::Handle<engine::RectTransform>>> _emojiITransforms;
    engine::Handle<GameEmojisData> _currGameEmojisData;
};

// A game scene's emoji anchors, registered with the manager from the scene's start to its end.
class GameEmojisData : public engine::Component {
public:
    // One anchor per seat, in seat order (seat 0 is the human).
    std::vector<engine::Handle<engine::RectTransform>> mPlayerIEmojiHolderTrans;
    engine::Vec2 mEmojiPosition{0, 0};
    float mEmojiScale = 0.2f;

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Bound to an emoji button inside the game scene: toggles the emoji panel.
    void OnEmojiButtonClick();

private:
    engine::Handle<EmojiManager> _emojiManager;
};

}  // namespace Commons::Utilities
