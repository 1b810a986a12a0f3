// The lobby: one tile per game in a scrolling grid of two columns ending with a tile that
// promises more games, the player's avatar, frame and name in the header, the bottom advert
// area that follows the banner, one visible tile shining at a time, the lobby music and the
// share button.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "shell/lobby/game_button.h"
#include "shell/services/audio_clip.h"
#include "shell/services/mini_game_descriptor.h"

namespace Commons {

class LobbyUIManager : public engine::Component {
public:
    // One per tile, in display order.
    std::vector<MiniGameDescriptorPtr> mMiniGameDescriptors;
    // The scrolling content that holds the tiles.
    engine::Handle<engine::RectTransform> mGameButtonParent;
    engine::Handle<GameButton> mGameButtonPr;
    std::vector<engine::Handle<GameButton>> mGameButtons;
    std::vector<engine::Handle<engine::Image>> mAvatarImages;
    std::vector<engine::Handle<engine::Image>> mFrameImages;
    std::vector<engine::Handle<engine::Text>> mNameTexts;
    // Their heights are added to the grid's.
    engine::Handle<engine::RectTransform> mFooterTrans;
    engine::Handle<engine::RectTransform> mAdAreaTrans;
    // The filler tile.
    engine::Handle<engine::RectTransform> mMoreGamesComingSoonTrans;
    engine::Handle<engine::Image> mMoreGamesComingSoonImage;
    engine::Handle<engine::RectTransform> mBottomAdHolderTrans;
    engine::Handle<engine::ScrollRect> mScrollRect;
    AudioClip mLobbyAudioClip;
    // The filler's picture when it takes a row of its own.
    engine::SpritePtr mLargeMoreGamesComingSoonSprite;
    float mYGapPerGameButton = 20;
    int mGameButtonsPerRow = 2;

    static constexpr float kFullRowFillerWidth = 935;
    // A tile counts as visible within this distance of the view's place in the list.
    static constexpr float kShineVisibleBand = 0.35f;

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void SetAvatarIndex(int avatarIndex);
    void SetFrameIndex(int frameIndex);
    void SetNameTexts(const std::string& clientName);
    void ToggleAdHolder(bool isBannerOn);
    void OnShareButtonClick();

    void SetGameButtons();
    void ShineRandomButton();

    float xGapPerGameButton() const { return _xGapPerGameButton; }
    // The tile shining now, or none.
    GameButton* shiningButton() const { return _shiningButton.get(); }

private:
    void OnGameButtonClick(const MiniGameDescriptorPtr& miniGameDescriptor);
    engine::Routine ShareAtEndOfFrame();

    float _xGapPerGameButton = 0;
    float _screenWidth = 1080;
    engine::Handle<GameButton> _shiningButton;
    engine::TweenerPtr _shineTimer;
};

}  // namespace Commons
