// The overlay's two-player result panel: the featured seat's avatar flies from the table into
// the panel, a crown lands on it on a win, and "Match Draw" or "<name> Won!" shows with the
// buttons.
#pragma once

#include <functional>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "shell/overlay/match_result.h"

namespace Commons {

class ColoredTextManager;
class GameOverPvpDataHolder;
class PlayerProfile;

class AvatarGameOverManager : public engine::Component {
public:
    engine::Handle<ColoredTextManager> mColoredTextManager;
    // Where the featured avatar lands.
    engine::Handle<engine::RectTransform> mPvpGameOverProfileTrans;
    engine::Handle<engine::RectTransform> mPvpGameOverCrownTrans;
    engine::Handle<engine::SceneObject> mPvpGameOverPanelHolderGo;
    engine::Handle<engine::Image> mPanelImage;
    engine::Handle<engine::CanvasGroup> mPvpGameOverDarkOverlayCg;
    engine::Handle<engine::CanvasGroup> mPvpGameOverResultHolderCg;
    engine::Handle<engine::CanvasGroup> mPvpGameOverButtonsHolderCg;
    engine::Handle<engine::Text> mPvpGameOverResultText;
    engine::SpritePtr mWinPanelSprite;
    engine::SpritePtr mLosePanelSprite;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void ShowPanel(GameOverPvpDataHolder& gameOverPvpDataHolder, MatchResult matchResult);
    void HidePanel(std::function<void()> callback);

    // The seat whose avatar is on show, none when the holder had no such seat.
    PlayerProfile* featuredProfile() const { return _featuredProfile.get(); }
    MatchResult matchResult() const { return _matchResult; }

private:
    engine::Handle<GameOverPvpDataHolder> _gameOverPvpDataHolder;
    MatchResult _matchResult = MatchResult::NONE;
    engine::Handle<PlayerProfile> _featuredProfile;
    // The avatar holder taken from the featured seat; destroyed when the panel hides.
    engine::Handle<engine::RectTransform> _featuredAvatarTrans;
    // The crown's resting place in its parent (see the .cpp on why not a world position).
    engine::Vec2 _crownPos{0, 0};
};

}  // namespace Commons
