// A two-mode picker (against the computer or against another player) a game may place in its
// scene; the back panel and the game-over panels ask it whether the pick is done.
#pragma once

#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace Commons {

class PlayerProfile;

enum class GameType : int { PVC = 0, PVP = 1 };

class ModeSelectionManager : public engine::Component {
public:
    static inline engine::Handle<ModeSelectionManager> Instance;

    static constexpr const char* PreviousSelectedModeIndexKey = "PreviousSelectedModeIndex";

    std::vector<engine::Handle<engine::SceneObject>> mModeITickMarks;
    std::vector<engine::Handle<engine::Image>> mModeIButtonImage;
    std::vector<engine::SpritePtr> mModeIButtonSprites;
    std::vector<engine::Handle<engine::CanvasGroup>> mModeIDarkOverlayCg;
    engine::Handle<PlayerProfile> mClientPlayerProfile;
    engine::Handle<PlayerProfile> mOtherPlayerProfile;
    engine::Handle<engine::CanvasGroup> mModeSelectionCg;
    engine::Handle<engine::CanvasGroup> mContentHolderCg;
    engine::Handle<engine::RectTransform> mContentHolderTrans;
    engine::Handle<engine::Text> mGameNameText;
    GameType mGameType = GameType::PVC;
    std::function<void()> onVsComputerModePlayClick;
    std::function<void()> onVsPlayerModePlayClick;
    float mPanelFadeDur = 0.3f;
    int mSelectedModeIndex = 0;
    bool mIsModeSelectionComplete = false;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void OnModeClick(int modeIndex);
    // Once only.
    void OnPlayClick();
    void SavePreviousSelectedModeIndex();
};

}  // namespace Commons
