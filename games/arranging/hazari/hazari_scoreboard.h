// The panel that drops in after every Hazari deal: the four seats ranked by their running
// scores, the human's row highlighted, and the next deal; once a seat has reached 1000 it ends
// the game and offers play again and the lobby instead.
#pragma once

#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "shell/overlay/player_profile.h"

namespace Hazari {

class HazariScoreboardUiManager : public engine::Component {
public:
    std::vector<engine::Handle<Commons::PlayerProfile>> mPlayerProfiles;
    // One row per rank: avatar, name, score box and score.
    std::vector<engine::Handle<engine::Image>> mRowAvatars;
    std::vector<engine::Handle<engine::Text>> mRowNames;
    std::vector<engine::Handle<engine::Image>> mPlayerIScoreHolderImage;
    std::vector<engine::Handle<engine::Text>> mPlayerIScoreText;
    engine::Handle<engine::CanvasGroup> mDarkOverlayCg;
    engine::Handle<engine::RectTransform> mPanelHolderTrans;
    engine::Handle<engine::Text> mTitleText;
    engine::Handle<engine::Button> mNextRoundButton, mPlayAgainButton, mLobbyButton;
    engine::Color mHighlightedScoreHolderColor{1.0f, 0.78f, 0.25f, 1};
    engine::Color mUnHighlightedScoreHolderColor{0.25f, 0.3f, 0.38f, 1};
    engine::Vec2 _initPanelPos{0, 0};
    bool _isPlayerWinner = false;

    void Start() override;
    void LoadScoreboard(const std::vector<int>& playerScores, bool gameOver);
    void ShowScoreboard(const std::vector<int>& playerScore, bool isGameOver);
    void HideScoreboard(std::function<void()> callback);
    void OnNextHandButtonClick();
    void OnHomeButtonClick();
    void OnPlayAgainButtonClick();

    bool isShown() const { return _isShown; }
    bool isGameOverShown() const { return _isShown && _gameOver; }
    bool isHiding() const { return _isHiding; }
    // Play again or the lobby was pressed: the scene is being left.
    bool isLeaving() const { return _isLeaving; }

private:
    bool _isShown = false;
    bool _isHiding = false;
    bool _gameOver = false;
    bool _isLeaving = false;
};

}  // namespace Hazari
