/*
 * Shows emojis at the seats of the current table. When a table's GameEmojisData starts, it
 * registers itself and has the manager clone each emoji template under each seat's anchor.
 * ShowEmoji then pops up a ready clone, holds it and hides it again, for the player's own clicks
 * as well as for reactions to a win or a loss. When the table's data is destroyed the clones go
 * too, unless a later table has registered since.
 */
#include "shell/overlay/emoji_manager.h"

#include "engine/log.h"
#include "engine/random.h"
#include "engine/tweens.h"
#include "shell/services/audio_manager.h"
#include "shell/ui/basic_panel.h"

namespace Commons::Utilities {
namespace {
constexpr float kPopDur = 0.35f;
}

const char* EmojiName(Emoji emoji) {
    switch (emoji) {
        case Emoji::LAUGH:
            return "LAUGH";
        case Emoji::CRY:
            return "CRY";
        case Emoji::ANGRY:
            return "ANGRY";
        case Emoji::SURPRISED:
            return "SURPRISED";
    }
    // Reached by values outside the enum, such as a bad cast.
    return "NONE";
}

// ---- EmojiManager ----

void EmojiManager::Awake() {
    Instance = this;
}

void EmojiManager::OnDestroy() {
    // A newer manager may have registered already; its entry must stay.
    if (Instance.get() == this) Instance.reset();
}

void EmojiManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mEmojiITransforms);
    map.Remap(mEmojiPanel);
}

void EmojiManager::ShowEmoji(Emoji emoji, int playerIndex, int maxPercentage, bool isFromPlayer) {
    GameEmojisData* data = _currGameEmojisData.get();
    // An index of -1 is GetRandomPlayerIndex saying that no seat qualifies.
    if (!data || playerIndex == -1) return;
    // Seat 0 shows only what was clicked by its player; automatic reactions are dropped there.
    if (playerIndex == 0 && !isFromPlayer) return;
    engine::Log::Info(
        engine::Cat("__ShowEmoji: Emoji ", EmojiName(emoji), " player index ", playerIndex));
    // The upper bound is exclusive, so the roll is 0 to 100 and passes when it is at most
    // maxPercentage. 100 lets every roll through, 30 lets 31 of the 101 values through, and 0
    // still passes on a roll of 0.
    const int randomPercentage = engine::Random::Range(0, 101);
    engine::Log::Info(engine::Cat("__ShowEmoji: randomPercentage ", randomPercentage));
    engine::Log::Info(engine::Cat("__ShowEmoji: maxPercentage ", maxPercentage));
    if (randomPercentage > maxPercentage) return;

    engine::RectTransform* clone = GetEmojiTransform(playerIndex, emoji);
    if (!clone) {
        engine::Log::Error(
            engine::Cat("__ShowEmoji: no ", EmojiName(emoji), " at player index ", playerIndex));
        return;
    }
    engine::tw::Kill(clone);
    clone->gameObject().SetSiblingIndex(999);
    clone->anchoredPosition = data->mEmojiPosition;
    clone->localScale = {0, 0, 0};
    clone->gameObject().SetActive(true);
    engine::tw::Scale(*clone, data->mEmojiScale, kPopDur);

    // The table may be cleared while the emoji is on show, so the delayed steps test a handle to
    // the clone.
    engine::Handle<engine::RectTransform> h(clone);
    engine::tw::DelayedCall(
        EmojiShowTime,
        [h] {
            if (!h) return;
            engine::tw::Scale(*h, 0, kPopDur)->OnComplete([h] {
                if (h) h->gameObject().SetActive(false);
            });
        },
        true)
        ->SetLink(clone->gameObject());

    PlayEmojiSound(emoji);
}

void EmojiManager::PlayEmojiSound(Emoji emoji) {
    // Stays null for a value outside the enum, which then plays nothing.
    const AudioClip* clip = nullptr;
    switch (emoji) {
        case Emoji::LAUGH:
            clip = &mLaughEmojiAudioClip;
            break;
        case Emoji::CRY:
            clip = &mCryEmojiAudioClip;
            break;
        case Emoji::ANGRY:
            clip = &mAngryEmojiAudioClip;
            break;
        case Emoji::SURPRISED:
            clip = &mConfusedEmojiAudioClip;
            break;
    }
    if (clip && clip->mClip && AudioManager::Instance) AudioManager::Instance->PlayAudioClip(*clip);
}

void EmojiManager::ShowEmojiForWinningPlayer(int winningPlayerIndex, int percentage) {
    // A roll of 1 to 100: 1 to 70 laughs, 71 to 100 looks surprised.
    const int r = engine::Random::Range(1, 101);
    const Emoji emoji = r <= 70 ? Emoji::LAUGH : Emoji::SURPRISED;
    ShowEmoji(emoji, winningPlayerIndex, percentage, false);
}

void EmojiManager::ShowEmojiForLosingPlayer(int playerCount, int winningPlayerIndex,
                                            int percentage) {
    const Emoji emoji = GetRandomNegativeEmoji();
    const int playerIndex = GetRandomPlayerIndex(playerCount, winningPlayerIndex);
    ShowEmoji(emoji, playerIndex, percentage, false);
}

// Picks among seats from 1 up, as ShowEmoji would refuse an automatic emoji at seat 0. With 4
// players and seat 2 excluded the choice is 1 or 3; with 2 players and seat 1 excluded nobody is
// left and the result is -1.
int EmojiManager::GetRandomPlayerIndex(int playerCount, int excludingPlayerIndex) {
    std::vector<int> candidates;
    for (int i = 1; i < playerCount; ++i) {
        if (i != excludingPlayerIndex) candidates.push_back(i);
    }
    if (candidates.empty()) return -1;
    return candidates[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

Emoji EmojiManager::GetRandomNegativeEmoji() {
    // The roll is 1 or 2, so one value for each emoji.
    return engine::Random::Range(1, 3) == 1 ? Emoji::CRY : Emoji::ANGRY;
}

void EmojiManager::OnClientEmojiClick(int emojiIndex) {
    // Checked before the cast, so that ShowEmoji gets only real enum values from a button.
    if (emojiIndex < 0 || emojiIndex >= kEmojiCount) {
        engine::Log::Error(engine::Cat("__OnClientEmojiClick: no emoji ", emojiIndex));
        return;
    }
    ShowEmoji(static_cast<Emoji>(emojiIndex), 0, 100, true);
    // Toggling is the means of closing here, so it must be done only while the panel is open;
    // otherwise a click would open it.
    if (mEmojiPanel && mEmojiPanel->IsPanelOpen()) mEmojiPanel->TogglePanel();
}

void EmojiManager::TogglePanel() {
    if (mEmojiPanel) mEmojiPanel->TogglePanel();
}

// Only stores the table's data; SetGameEmojis has to follow to build the clones.
void EmojiManager::SetGameEmojiData(GameEmojisData* gameEmojisData) {
    _currGameEmojisData = gameEmojisData;
}

void EmojiManager::SetGameEmojis() {
    _emojiITransforms.clear();
    GameEmojisData* data = _currGameEmojisData.get();
    if (!data) return;
    for (size_t i = 0; i < data->mPlayerIEmojiHolderTrans.size(); ++i) {
        // The row is added before the anchor is checked: a seat without an anchor keeps an empty
        // row, and the rows after it still match their seat numbers.
        _emojiITransforms.emplace_back();
        engine::RectTransform* anchor = data->mPlayerIEmojiHolderTrans[i].get();
        if (!anchor) {
            engine::Log::Error(engine::Cat("__SetGameEmojis: no emoji anchor for seat ", i));
            continue;
        }
        for (int e = 0; e < kEmojiCount && e < static_cast<int>(mEmojiITransforms.size()); ++e) {
            engine::RectTransform* templ = mEmojiITransforms[static_cast<size_t>(e)].get();
            if (!templ) {
                // An empty handle fills the gap, so that the position in a row remains the emoji's
                // enum value.
                _emojiITransforms.back().emplace_back();
                continue;
            }
            engine::SceneObject* clone =
                engine::SceneObject::Clone(templ->gameObject(), &anchor->gameObject());
            clone->SetActive(false);
            clone->name = engine::Cat(EmojiName(static_cast<Emoji>(e)), " ", i);
            clone->transform().anchoredPosition = data->mEmojiPosition;
            clone->transform().localScale = {data->mEmojiScale, data->mEmojiScale,
                                             data->mEmojiScale};
            _emojiITransforms.back().emplace_back(&clone->transform());
        }
    }
}

void EmojiManager::ClearGameEmojiData() {
    _currGameEmojisData.reset();
    DestroyGameEmojiData();
    if (mEmojiPanel && mEmojiPanel->IsPanelOpen()) mEmojiPanel->TogglePanel();
}

// Scenes can overlap so that the next table registers before the former is destroyed. The former's
// late call then finds another owner and must leave the new clones alone.
void EmojiManager::ClearGameEmojiData(const GameEmojisData* owner) {
    if (_currGameEmojisData.Raw() != owner) {
        engine::Log::Info("__ClearGameEmojiData: a later table's emojis stay");
        return;
    }
    ClearGameEmojiData();
}

void EmojiManager::DestroyGameEmojiData() {
    for (auto& seat : _emojiITransforms) {
        for (auto& clone : seat) {
            // Clones hang under the seats' anchors and may have gone with them already.
            if (clone) engine::SceneObject::Destroy(&clone->gameObject());
        }
    }
    _emojiITransforms.clear();
}

// Null when the seat or the emoji has no clone; ShowEmoji reports that and stops.
engine::RectTransform* EmojiManager::GetEmojiTransform(int playerIndex, Emoji emoji) const {
    const int e = static_cast<int>(emoji);
    if (playerIndex < 0 || playerIndex >= static_cast<int>(_emojiITransforms.size())) {
        return nullptr;
    }
    const auto& seat = _emojiITransforms[static_cast<size_t>(playerIndex)];
    if (e < 0 || e >= static_cast<int>(seat.size())) return nullptr;
    return seat[static_cast<size_t>(e)].get();
}

// ---- GameEmojisData ----

void GameEmojisData::Start() {
    _emojiManager = EmojiManager::Instance;
    engine::Log::Info(engine::Cat("__GameEmojisData: _emojiManager = ",
                                  _emojiManager ? _emojiManager->gameObject().name : "null"));
    if (!_emojiManager) return;
    // The data goes in first, because SetGameEmojis reads anchors, position and scale from it.
    _emojiManager->SetGameEmojiData(this);
    _emojiManager->SetGameEmojis();
}

void GameEmojisData::OnDestroy() {
    // Passes itself as the owner, so it clears only its own registration.
    if (_emojiManager) _emojiManager->ClearGameEmojiData(this);
}

void GameEmojisData::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mPlayerIEmojiHolderTrans);
}

void GameEmojisData::OnEmojiButtonClick() {
    if (_emojiManager) _emojiManager->TogglePanel();
}

}  // namespace Commons::Utilities
